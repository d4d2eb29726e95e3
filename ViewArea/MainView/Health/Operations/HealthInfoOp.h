#pragma once

#include "HealthRecords.h"
#include "HealthTypes.h"

/// Everything about the sensor map that depends on the sensor category. A cabinet is addressed by its output port and
/// string position; its readings come from the health store.
class IHealthInfoOp
{
public:
    virtual ~IHealthInfoOp() = default;

    virtual QString GetTipText(int nPort, int nPos) const = 0;
    /// An EnHealthState, by the processor's present limits.
    virtual int GetState(int nPort, int nPos) const;
    virtual QString GetName() const = 0;
    /// The same as GetState, for a caller that judges many cabinets by one copy of the settings.
    virtual int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const = 0;

protected:
    static EnHealthState ToState(EnHealthSeverity severity);
    static EnHealthState ToState(const SSensorReading& reading, int nLimit);
};
