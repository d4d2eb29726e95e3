/*
 * Turns raw readings into severities, by limits and windows from the processor's settings and by
 * constants kept here. The functions hold no state, so callers fetch the settings with
 * ReadHealthSettings and pass them in. Channels that are not present are skipped, except for fans,
 * where absence is itself the alert.
 */
#include "HealthRules.h"

#include "PrcBasicControl.h"
#include "Readings.h"

#include <algorithm>

namespace {

constexpr double kWarningShare = 0.95; ///< of a limit
constexpr double kCableAlertRate = 0.012;
constexpr int kJudgedChannels[] = {0, 1};

EnHealthSeverity JudgeVoltage(double dVolts, const SVoltageMonitor& window)
{
    // The tolerance widens the window at both ends but starts the warning band slightly earlier.
    // Tolerance aside, a window of 4.0 to 5.0 gives normal at 4.5, warning from above 4.75 to 5.0,
    // and alert at 5.1 or 3.9.
    const double dWarningVolts = kWarningShare * window.dMax - kTolerance;
    if (dVolts > window.dMin - kTolerance && dVolts <= dWarningVolts)
        return SEVERITY_NORMAL;
    return dVolts > dWarningVolts && dVolts <= window.dMax + kTolerance ? SEVERITY_WARNING : SEVERITY_ALERT;
}

} // namespace

SHealthMonitorParam ReadHealthSettings()
{
    SHealthMonitorParam settings;
    g_pPrcBasicControl->GetHealthMonitorParam(settings);
    return settings;
}

EnHealthSeverity JudgeAgainstLimit(double dValue, int nLimit)
{
    // The limit itself is still a warning: with a limit of 60, 56 is normal, 58 and 60 are
    // warnings and 61 is an alert.
    if (dValue > nLimit)
        return SEVERITY_ALERT;
    return dValue > kWarningShare * nLimit ? SEVERITY_WARNING : SEVERITY_NORMAL;
}

EnHealthSeverity JudgeVoltages(const SVoltageInfo& info, const SHealthMonitorParam& settings)
{
    EnHealthSeverity worst = SEVERITY_NORMAL;
    for (const int i : kJudgedChannels) {
        // The minimum picks the worst because worse severities have lower values. With no judged
        // channel present the result stays normal.
        if (info.present[i])
            worst = std::min(worst, JudgeVoltage(info.volts[i], settings.voltages[i]));
    }
    return worst;
}

EnHealthSeverity JudgePowerSupplies(const SPowerInfo& info)
{
    for (const int i : kJudgedChannels) {
        if (info.present[i] && !info.ok[i])
            return SEVERITY_ALERT;
    }
    return SEVERITY_NORMAL;
}

EnHealthSeverity JudgeFans(const SFanInfo& info)
{
    // Only presence counts; the speeds are not looked at.
    return info.present[0] && info.present[1] ? SEVERITY_NORMAL : SEVERITY_ALERT;
}

EnHealthSeverity JudgeCable(const SCableError& error, double dWarningRate)
{
    // Both bounds belong to the worse side: a rate equal to dWarningRate is no longer normal, and
    // one equal to kCableAlertRate is an alert.
    const double dRate = GetCableErrorRate(error.nErrors, error.nTotal);
    if (dRate < dWarningRate)
        return SEVERITY_NORMAL;
    return dRate < kCableAlertRate ? SEVERITY_WARNING : SEVERITY_ALERT;
}

bool IsFormatMismatch(const SHealthInputCheck& check)
{
    return check.bHasFormat &&
           (check.nActualWidth != check.nExpectedWidth || check.nActualHeight != check.nExpectedHeight ||
            std::abs(check.dActualRate - check.dExpectedRate) >= kTolerance);
}
