/*
 * Reads a cabinet's humidity for the tip and judges it against the limit in the settings. The tip
 * stays empty unless the value is above zero.
 */
#include "HumidityInfoOp.h"

#include "HealthData.h"

namespace {

/// Unlike a temperature, a humidity below zero is no measurement.
constexpr double kBelowZero = -0.00001;

} // namespace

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
    // A negative value is a code: from kNoRecord upwards it means no record, below that no sensor.
    // It must not reach the limit check, which would take it for a low humidity.
    if (reading.bPresent && reading.dValue <= kBelowZero)
        return reading.dValue >= CHealthData::kNoRecord ? HEALTH_NO_RECORD : HEALTH_NO_SENSOR;
    return ToState(reading, settings.nHumidityLimit);
}
