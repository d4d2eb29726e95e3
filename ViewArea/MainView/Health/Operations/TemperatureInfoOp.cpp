/*
 * Shows a cabinet's temperature in the preferred unit and judges it against the limit in the
 * settings. The tip is empty in just the cases where the state is HEALTH_NO_RECORD or
 * HEALTH_NO_SENSOR.
 */
#include "TemperatureInfoOp.h"

#include "HealthData.h"
#include "PreferenceControl.h"
#include "Readings.h"

#include <cmath>

QString CTemperatureInfoOp::GetTipText(int nPort, int nPos) const
{
    // The sensor's flag, not the getter's codes, tells frost from a missing sensor.
    SSensorReading reading;
    if (!CHealthData::GetInstance()->GetTemperatureSensor(nPort, nPos, reading) || !reading.bPresent ||
        std::isnan(reading.dValue))
        return {};
    const double dCelsius = reading.dValue;
    if (g_pPreferenceControl->IsFahrenheit())
        return tr("Temperature: ") + QStringLiteral("%1 \u00AD\u00B0F").arg(ToFahrenheit(dCelsius));
    return tr("Temperature: ") + QStringLiteral("%1 \u00AD\u00B0C").arg(dCelsius);
}

int CTemperatureInfoOp::GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const
{
    SSensorReading reading;
    if (!CHealthData::GetInstance()->GetTemperatureSensor(nPort, nPos, reading))
        return HEALTH_NO_RECORD;
    // A value below zero is judged like any other; only an absent or NaN reading turns into
    // HEALTH_NO_SENSOR.
    return ToState(reading, settings.nTemperatureLimit);
}
