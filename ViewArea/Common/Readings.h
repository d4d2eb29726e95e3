#pragma once

#include <QString>

#include <cmath>
#include <cstdint>

/// Values from the controls that differ by no more than this have not changed.
constexpr double kTolerance = 1e-6;

inline bool IsNearlyEqual(double a, double b)
{
    return std::abs(a - b) <= kTolerance;
}

inline double ToFahrenheit(double dCelsius)
{
    return 1.8 * dCelsius + 32.0;
}

/// The highest cable error rate that still reads "0".
constexpr double kNegligibleCableErrorRate = 0.00499;

/// Follows every cable error rate that is not "0".
constexpr char kCableErrorUnit[] = " / 1000000";

/// Errors per million packets; 0 without packets.
double GetCableErrorRate(std::uint32_t nErrors, std::uint32_t nPackets);

QString GetCableErrorText(double dRate);
