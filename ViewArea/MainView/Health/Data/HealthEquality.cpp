/*
 * Compares stored data with newly read data, so that the checks in CHealthData can tell whether
 * something changed. Each IsSame lists a struct's members by hand: HaveEqual takes the exact ones,
 * IsNearlyEqual most measured ones, and IsSameTable the containers, where it calls the fitting
 * IsSameEntry for each pair of elements. A member missing from these lists can change without a
 * rebuild, so a new one has to be added here.
 */
#include "HealthEquality.h"

#include "Readings.h"

namespace {

constexpr float kCoarseTolerance = 1e-5F;

/// True when the two agree exactly in all the given members.
template <class T, class... TMembers>
bool HaveEqual(const T& a, const T& b, TMembers... members)
{
    // The fold takes member pointers of different types and stops at the first member that
    // differs.
    return ((a.*members == b.*members) && ...);
}

bool IsSameEntry(float a, float b)
{
    return IsNearlyEqual(a, b);
}

bool IsSameEntry(const SVoltageMonitor& a, const SVoltageMonitor& b)
{
    return a.bEnabled == b.bEnabled && IsNearlyEqual(a.dMin, b.dMin) && IsNearlyEqual(a.dMax, b.dMax);
}

bool IsSameEntry(const SHealthInputParam& a, const SHealthInputParam& b)
{
    using T = SHealthInputParam;
    // The rate is compared exactly here, while IsSame for SHealthInputCheck passes its rates to
    // IsNearlyEqual.
    return HaveEqual(a, b, &T::mask, &T::bMonitored, &T::bHasFormat, &T::nWidth, &T::nHeight, &T::dRefreshRate);
}

bool IsSameEntry(const SVoltageEntry& a, const SVoltageEntry& b)
{
    return a.m_address == b.m_address && a.m_bPresent == b.m_bPresent && IsNearlyEqual(a.m_dVolts, b.m_dVolts);
}

bool IsSameEntry(const SPowerEntry& a, const SPowerEntry& b)
{
    return HaveEqual(a, b, &SPowerEntry::m_address, &SPowerEntry::m_bPresent, &SPowerEntry::m_bOk);
}

bool IsSameEntry(const SFanEntry& a, const SFanEntry& b)
{
    return HaveEqual(a, b, &SFanEntry::m_address, &SFanEntry::m_bPresent, &SFanEntry::m_nSpeed);
}

// These two are declared ahead because the templates below look up IsSameEntry where they are
// defined, and would miss later overloads in this unnamed namespace. The definitions have to wait,
// as they use IsSameTable.
bool IsSameEntry(const SCalibrationBlock& a, const SCalibrationBlock& b);
bool IsSameEntry(const SReceiverTypeEntry& a, const SReceiverTypeEntry& b);

template <class TEntry>
bool IsSameEntry(const std::pair<const int, TEntry>& a, const std::pair<const int, TEntry>& b)
{
    // The key counts as well: a value that moves from channel 1 to channel 2 is a change.
    return a.first == b.first && IsSameEntry(a.second, b.second);
}

template <class TTable>
bool IsSameTable(const TTable& a, const TTable& b)
{
    // With the end of b passed too, tables of different length are unequal and neither is read
    // past its end. Elements pair up by position, so a reordered list counts as changed.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return IsSameEntry(x, y); });
}

bool IsSameEntry(const SCalibrationBlock& a, const SCalibrationBlock& b)
{
    return IsSameTable(a, b);
}

bool IsSameEntry(const SReceiverTypeEntry& a, const SReceiverTypeEntry& b)
{
    using T = SReceiverTypeEntry;
    return HaveEqual(a, b, &T::m_address, &T::m_strReserved8, &T::m_bTypeValid, &T::m_reserved42, &T::m_nTypeCodeLow,
                     &T::m_reserved48) &&
           IsSameTable(a.m_calibration, b.m_calibration);
}

} // namespace

bool IsSame(const SHealthPlacement& a, const SHealthPlacement& b)
{
    using T = SHealthPlacement;
    // The id is left out; ArePlacementsCurrent compares it before it calls this.
    return HaveEqual(a, b, &T::nX, &T::nY, &T::nWidth, &T::nHeight, &T::nZ, &T::nPort, &T::nPosition, &T::nType);
}

bool IsSame(const SHealthInputCheck& a, const SHealthInputCheck& b)
{
    using T = SHealthInputCheck;
    return a.mask.nVariant == b.mask.nVariant && // which the masks' own equality leaves out
           HaveEqual(a, b, &T::bHasFormat, &T::nExpectedWidth, &T::nExpectedHeight, &T::bValid, &T::nActualWidth,
                     &T::nActualHeight) &&
           IsNearlyEqual(a.dExpectedRate, b.dExpectedRate) && IsNearlyEqual(a.dActualRate, b.dActualRate);
}

bool IsSame(const SHealthMonitorParam& a, const SHealthMonitorParam& b)
{
    using T = SHealthMonitorParam;
    return HaveEqual(a, b, &T::bInputCheck, &T::bCableCheck, &T::bTemperatureCheck, &T::nTemperatureLimit,
                     &T::bHumidityCheck, &T::nHumidityLimit, &T::powerChecks, &T::bFanCheck, &T::reserved125,
                     &T::reserved128, &T::bReserved224, &T::nReserved228, &T::reserved256) &&
           IsSameTable(a.voltages, b.voltages) && IsSameTable(a.inputs, b.inputs);
}

bool IsSame(const SReceiverMonitorInfo& a, const SReceiverMonitorInfo& b)
{
    using T = SReceiverMonitorInfo;
    const bool bSameCard =
        HaveEqual(a, b, &T::m_nPort, &T::m_nPosition, &T::m_nReceiverType, &T::m_nTypeCodeHigh, &T::m_nTypeCodeMid,
                  &T::m_byTypeCodeLow, &T::m_strSerialNumber, &T::m_bSupported) &&
        IsSameTable(a.m_mapTypeEntries, b.m_mapTypeEntries) && IsSameTable(a.m_calibration, b.m_calibration);
    // m_bIdentify belongs here because report rows take their identify state from the record.
    // m_nWorkTime counts as well, so a new work time alone makes the report rebuild.
    const bool bSameState = HaveEqual(a, b, &T::m_bHasTemperature, &T::m_bHasHumidity, &T::m_nCableErrors,
                                      &T::m_nCablePackets, &T::m_nWorkTime, &T::m_bIdentify, &T::m_nReloadState) &&
                            IsNearlyEqual(a.m_dTemperature, b.m_dTemperature) &&
                            IsNearlyEqual(a.m_dHumidity, b.m_dHumidity) &&
                            IsSameTable(a.m_mapVoltages, b.m_mapVoltages) &&
                            IsSameTable(a.m_mapPowers, b.m_mapPowers) && IsSameTable(a.m_mapFans, b.m_mapFans);
    // For m_fReserved160, 0.5 and 0.500001 are the same, while 0.5 and 0.5001 differ by more than
    // the tolerance. A NaN on either side makes the comparison false and so counts as a change.
    const bool bSameReserved =
        HaveEqual(a, b, &T::m_reserved88, &T::m_nReserved156, &T::m_nReserved164, &T::m_reserved168, &T::m_nReserved192,
                  &T::m_nReserved392, &T::m_byReserved396, &T::m_reserved400) &&
        std::abs(a.m_fReserved160 - b.m_fReserved160) <= kCoarseTolerance;
    return bSameCard && bSameState && bSameReserved;
}
