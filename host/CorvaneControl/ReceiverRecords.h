#pragma once

#include "CorvaneControlExport.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Stands for every output port where one port can be chosen.
constexpr int kAllPorts = -1;

enum EnReloadState
{
    RELOAD_NONE = 0,
    RELOAD_WAITING = 1,
    RELOAD_UPGRADING = 2,
    RELOAD_SUCCEEDED = 3,
    RELOAD_FAILED = 4,
};

/// The identity of one receiver card.
struct SReceiverKey
{
    int nPort = 0;
    int nPosition = 0; ///< in the port's string, from 0
};

inline bool operator==(const SReceiverKey& a, const SReceiverKey& b)
{
    return a.nPort == b.nPort && a.nPosition == b.nPosition;
}

/// The receivers of one port that are chosen for a firmware reload.
struct SReceiverSelection
{
    int nPort = 0;
    std::vector<int> positions;
};

using SCalibrationBlock = std::array<float, 12>;

/// One module that a receiver card reports.
struct SReceiverTypeEntry
{
    std::array<int, 2> m_address{};
    std::string m_strReserved8;
    bool m_bTypeValid = false;
    std::array<std::int16_t, 2> m_reserved42{};
    std::int16_t m_nTypeCodeLow = 0;
    std::array<int, 8> m_reserved48{};
    std::array<SCalibrationBlock, 2> m_calibration{};
};

struct SVoltageEntry
{
    std::array<int, 2> m_address{};
    bool m_bPresent = false;
    double m_dVolts = 0.0;
};

struct SPowerEntry
{
    std::array<int, 2> m_address{};
    bool m_bPresent = false;
    bool m_bOk = false;
};

struct SFanEntry
{
    std::array<int, 2> m_address{};
    bool m_bPresent = false;
    std::uint32_t m_nSpeed = 0; ///< revolutions per minute
};

/// One receiver card with its sensors. The reserved fields, named after their offsets, are at most compared.
struct CORVANECONTROL_EXPORT SReceiverMonitorInfo
{
    /// The 24-bit code of the cabinet type that the card reports.
    int GetCabinetTypeCode() const;

    int m_nPort = 0;
    int m_nPosition = 0;
    int m_nReceiverType = 0;
    int m_nTypeCodeHigh = 0;
    int m_nTypeCodeMid = 0;
    std::uint8_t m_byTypeCodeLow = 0;
    std::string m_strSerialNumber; ///< UTF-8
    std::string m_strReserved56;
    std::array<std::uint64_t, 2> m_reserved88{};
    bool m_bHasTemperature = false;
    double m_dTemperature = 0.0; ///< degrees Celsius
    bool m_bHasHumidity = false;
    double m_dHumidity = 0.0; ///< percent
    std::uint32_t m_nCableErrors = 0;
    std::uint32_t m_nCablePackets = 0;
    std::uint32_t m_nWorkTime = 0; ///< milliseconds
    bool m_bIdentify = false;
    bool m_bSupported = true;
    int m_nReloadState = RELOAD_NONE;
    int m_nReserved156 = 0;
    float m_fReserved160 = 0.0F;
    std::uint16_t m_nReserved164 = 0;
    std::array<std::uint64_t, 2> m_reserved168{};
    std::uint64_t m_nReserved184 = 0;
    std::uint64_t m_nReserved192 = 0;
    std::map<int, SReceiverTypeEntry> m_mapTypeEntries;
    std::map<int, SVoltageEntry> m_mapVoltages; ///< channels 0 to 3
    std::map<int, SPowerEntry> m_mapPowers;     ///< supplies 0 to 3
    std::map<int, SFanEntry> m_mapFans;         ///< fans 0 and 1
    int m_nReserved392 = 0;
    std::uint8_t m_byReserved396 = 0;
    std::array<int, 7> m_reserved400{};
    std::array<SCalibrationBlock, 2> m_calibration{};
};
