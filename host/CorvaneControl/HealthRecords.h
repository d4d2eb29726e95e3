#pragma once

#include "SignalRecords.h"

#include <array>
#include <string>
#include <vector>

/// The window in which one voltage channel is normal, in volts.
struct SVoltageMonitor
{
    bool bEnabled = false;
    double dMin = 5.0;
    double dMax = 12.0;
};

/// One input signal and the format that it is expected to have.
struct SHealthInputParam
{
    SSignalMask mask;
    bool bMonitored = false;
    bool bHasFormat = false;
    int nWidth = 0;
    int nHeight = 0;
    double dRefreshRate = 0.0; ///< hertz
};

/// The processor's health monitoring settings. The reserved fields, named after their offsets, are only compared.
struct SHealthMonitorParam
{
    bool bInputCheck = true;
    bool bCableCheck = true;
    alignas(int) bool bTemperatureCheck = true;
    int nTemperatureLimit = 60; ///< degrees Celsius
    bool bHumidityCheck = true;
    int nHumidityLimit = 85; ///< percent
    std::array<SVoltageMonitor, 4> voltages;
    std::array<bool, 4> powerChecks{true, true, true, true};
    bool bFanCheck = false;
    std::array<bool, 2> reserved125{true, true};
    std::array<std::string, 3> reserved128;
    bool bReserved224 = false;
    int nReserved228 = 0;
    std::vector<SHealthInputParam> inputs;
    std::vector<std::array<std::string, 2>> reserved256;
};
