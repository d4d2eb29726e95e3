#pragma once

#include "ColorRecords.h"
#include "CorvaneControlExport.h"

#include <QUuid>

#include <array>
#include <cstdint>
#include <map>
#include <string>

/// One cabinet type. The reserved fields, named after their offsets, are the host's and pass through unread.
struct SCabinetParam
{
    int nType = 0; ///< the 24-bit type code; 0 is no type
    QUuid id;      ///< null when the cabinet library does not know the type
    std::string strReserved24;
    std::string strName; ///< UTF-8
    std::string strReserved88;
    std::string strReserved120;
    std::map<int, int> mapReserved152;
    int nWidth = 128; ///< pixels
    int nHeight = 128;
    int nModuleCols = 1;
    int nModuleRows = 1;
    int nReserved216 = 1000;
    double dReserved224 = 120.0;
    std::array<int, 2> reserved232{};
    SCabinetColorSpace colorSpace;
    std::string strReserved424;
    std::array<bool, 3> reserved456{false, false, true};
    std::array<int, 2> reserved460{};
    std::string strReserved472;
    std::array<int, 4> reserved504{-1, -1, -1, -1};
    std::array<double, 2> reserved520{-1.0, -1.0};
    std::string strReserved536;
    std::string strReserved568;
    std::array<std::uint64_t, 2> reserved600{};
};

/// The library's record of a type, or the project's when the library does not know it.
CORVANECONTROL_EXPORT SCabinetParam FindCabinetParam(int nType);
