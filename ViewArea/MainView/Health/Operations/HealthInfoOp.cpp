#include "HealthInfoOp.h"

#include "HealthRules.h"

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
    return reading.bPresent ? ToState(JudgeAgainstLimit(reading.dValue, nLimit)) : HEALTH_NO_SENSOR;
}
