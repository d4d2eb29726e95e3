/*
 * Gives each present power supply a line in the tip and judges the supplies by the health rules,
 * without the settings.
 */
#include "PowerInfoOp.h"

#include "HealthData.h"
#include "HealthRules.h"

QString CPowerInfoOp::GetTipText(int nPort, int nPos) const
{
    SPowerInfo info;
    CHealthData::GetInstance()->GetPowerInfo(nPort, nPos, info);
    QString strText;
    if (info.present[0])
        strText += tr("Power supply 1: ") + (info.ok[0] ? tr("Normal \n") : tr("Error \n"));
    if (info.present[1])
        strText += tr("Power supply 2: ") + (info.ok[1] ? tr("Normal") : tr("Error"));
    return strText;
}

int CPowerInfoOp::GetStateBy(const SHealthMonitorParam& /*settings*/, int nPort, int nPos) const
{
    SPowerInfo info;
    if (!CHealthData::GetInstance()->GetPowerInfo(nPort, nPos, info))
        return HEALTH_NO_RECORD;
    // One present supply is enough for a judgement. With neither present the state is
    // HEALTH_NO_SENSOR, not an error.
    return info.present[0] || info.present[1] ? ToState(JudgePowerSupplies(info)) : HEALTH_NO_SENSOR;
}
