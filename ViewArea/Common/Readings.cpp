/*
 * Turns packet counters into an error rate per million and that rate into display text.
 */
#include "Readings.h"

namespace {

constexpr double kPacketsPerRate = 1000000.0;
constexpr int kRateDecimals = 2;

} // namespace

double GetCableErrorRate(std::uint32_t nErrors, std::uint32_t nPackets)
{
    // Computed in double, so large counts cannot overflow: 3 errors in 2000000 packets give 1.5.
    return nPackets == 0 ? 0.0 : nErrors * kPacketsPerRate / nPackets;
}

QString GetCableErrorText(double dRate)
{
    if (dRate <= kNegligibleCableErrorRate)
        return QStringLiteral("0");
    return QString::number(dRate, 'f', kRateDecimals) + kCableErrorUnit;
}
