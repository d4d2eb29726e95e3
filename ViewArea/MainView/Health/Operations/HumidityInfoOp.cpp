#include "HumidityInfoOp.h"

#include "HealthData.h"

QString CHumidityInfoOp::GetTipText(int nPort, int nPos) const
{
    const double dHumidity = CHealthData::GetInstance()->GetHumidity(nPort, nPos);
    return dHumidity > 0.0 ? tr("Humidity: ") + QStringLiteral("%1%").arg(dHumidity) : QString();
}

int CHumidityInfoOp::GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const
{
    SSensorReading reading;
    if (!CHealthData::GetInstance()->GetHumiditySensor(nPort, nPos, reading))
        return HEALTH_NO_RECORD;
    return ToState(reading, settings.nHumidityLimit);
}
