/*
 * Translates severities and readings into the states of the map. GetState reads the settings anew
 * at each call and leaves the judgement to GetStateBy.
 */
#include "HealthInfoOp.h"

#include "HealthRules.h"

#include <cmath>

int IHealthInfoOp::GetState(int nPort, int nPos) const
{
    return GetStateBy(ReadHealthSettings(), nPort, nPos);
}

EnHealthState IHealthInfoOp::ToState(EnHealthSeverity severity)
{
    if (severity == SEVERITY_ALERT)
        return HEALTH_ERROR;
    return severity == SEVERITY_WARNING ? HEALTH_WARNING : HEALTH_NORMAL;
}

EnHealthState IHealthInfoOp::ToState(const SSensorReading& reading, int nLimit)
{
    // NaN compares false with every limit, so it is sorted out before the judgement.
    if (!reading.bPresent || std::isnan(reading.dValue))
        return HEALTH_NO_SENSOR;
    return ToState(JudgeAgainstLimit(reading.dValue, nLimit));
}
