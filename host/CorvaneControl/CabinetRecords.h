#pragma once

#include <QUuid>

#include <array>
#include <string>

constexpr int kMaxCabinetsPerPort = 256;
constexpr int kNoPort = -1;
constexpr int kNotInString = -1;

/// One cabinet of the project, in canvas pixels.
struct SCabinetInfo
{
    QUuid id;
    int nPort = 0;
    int nStackOrder = 0;
    QUuid layerId;
    QUuid groupId;
    int nType = 0;
    int nX = 0;
    int nY = 0;
    int nWidth = 128;
    int nHeight = 128;
    bool bLocked = false;
    int nTopologyIndex = kNotInString; ///< position in the data string of its port
    bool bSelected = false;
    bool bReserved = false;
    std::array<double, 4> gains{100.0, 100.0, 100.0, 100.0};
};

/// A group's display parameters, which the view area always sends at their defaults.
struct SGroupDisplayParam
{
    bool bOwnBrightness = false;
    int nBrightness = 4000;
    int nMaxBrightness = 4000;
    bool bOwnColor = false;
    int nColorTemperature = 6504;
    double dGamma = 2.4;
    bool bBlackout = false;
    bool bFreeze = false;
    bool bOwnGains = false;
    std::array<double, 4> gains{100.0, 100.0, 100.0, 100.0};
};

struct SGroupInfo
{
    QUuid id;
    std::string strName; ///< UTF-8
    int nRed = 0;
    int nGreen = 0;
    int nBlue = 0;
    int nAlpha = 255;
    bool bLocked = false;
    int nX = 0;
    int nY = 0;
    SGroupDisplayParam display;
    bool bSelected = false;
};

struct SCabinetPos
{
    std::string strID; ///< as IdToText writes it
    int nX = 0;
    int nY = 0;
};

struct SOutputPortInfo
{
    std::array<int, 3> reserved{};
    int nPort = 0; ///< the port number, from 0; shown plus one
};
