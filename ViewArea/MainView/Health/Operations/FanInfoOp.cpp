/*
 * Describes and judges a cabinet's two fans from one record. Without that record the tip is empty
 * and the state is HEALTH_NO_RECORD.
 */
#include "FanInfoOp.h"

#include "HealthData.h"
#include "HealthRules.h"

QString CFanInfoOp::GetTipText(int nPort, int nPos) const
{
    SFanInfo info;
    if (!CHealthData::GetInstance()->GetFanInfo(nPort, nPos, info))
        return {};
    // The dashes keep a fan that does not report apart from one that reports a speed of 0.
    const auto speed = [&](int i) { return info.present[i] ? QString::number(info.speeds[i]) : QStringLiteral("--"); };
    return tr("Fan 1: %1 r/min \n").arg(speed(0)) + tr("Fan 2: %1 r/min").arg(speed(1));
}

int CFanInfoOp::GetStateBy(const SHealthMonitorParam& /*settings*/, int nPort, int nPos) const
{
    SFanInfo info;
    return CHealthData::GetInstance()->GetFanInfo(nPort, nPos, info) ? ToState(JudgeFans(info)) : HEALTH_NO_RECORD;
}
