#pragma once

#include "HealthRecords.h"
#include "HealthTypes.h"

// How readings are judged, on the sensor pages and in the report alike. Of the four voltage channels and power supplies
// only the first two count, and the settings' on flags take no part.

/// The processor's settings as they are now.
SHealthMonitorParam ReadHealthSettings();

/// For temperature and humidity.
EnHealthSeverity JudgeAgainstLimit(double dValue, int nLimit);
EnHealthSeverity JudgeVoltages(const SVoltageInfo& info, const SHealthMonitorParam& settings);
EnHealthSeverity JudgePowerSupplies(const SPowerInfo& info);
EnHealthSeverity JudgeFans(const SFanInfo& info);
/// The warning rate is in errors per million packets.
EnHealthSeverity JudgeCable(const SCableError& error, double dWarningRate);

bool IsFormatMismatch(const SHealthInputCheck& check);
