/*
 * Lists the voltages that are present in the tip and judges them by the settings of the caller.
 */
#include "VoltageInfoOp.h"

#include "HealthData.h"
#include "HealthRules.h"

QString CVoltageInfoOp::GetTipText(int nPort, int nPos) const
{
    SVoltageInfo info;
    CHealthData::GetInstance()->GetVoltageInfo(nPort, nPos, info);
    QString strText;
    if (info.present[0])
        strText += tr("Voltage 1: %1V\n").arg(info.volts[0]);
    if (info.present[1])
        strText += tr("Voltage 2: %1V").arg(info.volts[1]);
    return strText;
}

int CVoltageInfoOp::GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const
{
    SVoltageInfo info;
    if (!CHealthData::GetInstance()->GetVoltageInfo(nPort, nPos, info))
        return HEALTH_NO_RECORD;
    // A single present voltage is judged on its own; with none there is nothing to judge and the
    // state is HEALTH_NO_SENSOR.
    return info.present[0] || info.present[1] ? ToState(JudgeVoltages(info, settings)) : HEALTH_NO_SENSOR;
}
