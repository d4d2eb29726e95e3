#pragma once

#include <QMetaType>

#include <array>
#include <cstdint>

/// The states of SInputColorSpace and of its primaries.
enum EnInputColorState
{
    INPUT_COLOR_DEFAULT = 0,
    INPUT_COLOR_CUSTOM = 4,
};

/// How SInputColorSpace gives its white point; every value but the temperature means by chromaticity.
enum EnWhiteMode
{
    WHITE_DEFAULT = 0,
    WHITE_BY_TEMPERATURE = 2,
    WHITE_BY_CHROMATICITY = 3,
};

/// The states of SCabinetColorSpace and of its primaries.
enum EnTargetState
{
    TARGET_NONE = 0,
    TARGET_MEASURED = 1,
    TARGET_CUSTOM = 2,
};

enum EnStandardGamut
{
    GAMUT_REC709 = 0,
    GAMUT_DCI_P3 = 1,
    GAMUT_REC2020 = 2,
    GAMUT_ADOBE_RGB = 3,
};

/// An input's colour space in CIE 1931 chromaticities.
struct SInputColorSpace
{
    int nState = INPUT_COLOR_DEFAULT;
    int nRedState = INPUT_COLOR_DEFAULT;
    int nGreenState = INPUT_COLOR_DEFAULT;
    int nBlueState = INPUT_COLOR_DEFAULT;
    double dRedX = 0.708;
    double dRedY = 0.292;
    double dGreenX = 0.17;
    double dGreenY = 0.797;
    double dBlueX = 0.131;
    double dBlueY = 0.046;
    int nWhiteMode = WHITE_DEFAULT;
    double dWhiteX = 0.3127;
    double dWhiteY = 0.329;
    double dCCT = 6500.0; ///< kelvin
    bool bFixed = true;   ///< the markers are shown but cannot be dragged
};

/// A cabinet type's measured and target primaries. The defaults are single-precision values, as the devices hold them.
/// Each state after the first two fills an 8-byte word of the host's layout; the reserved int after it holds the rest
/// of that word at 0, so that no copy of the record carries stray bytes there.
struct SCabinetColorSpace
{
    int nState = TARGET_NONE;
    int nRedState = TARGET_NONE;
    double dRedX = 0.68F;
    double dRedY = 0.32F;
    double dRedLum = 33.08F;
    double dRedTargetX = 0.708F;
    double dRedTargetY = 0.292F;
    int nGreenState = TARGET_NONE;
    int nReserved52 = 0;
    double dGreenX = 0.265F;
    double dGreenY = 0.69F;
    double dGreenLum = 100.0F;
    double dGreenTargetX = 0.17F;
    double dGreenTargetY = 0.797F;
    int nBlueState = TARGET_NONE;
    int nReserved100 = 0;
    double dBlueX = 0.15F;
    double dBlueY = 0.06F;
    double dBlueLum = 11.45F;
    double dBlueTargetX = 0.131F;
    double dBlueTargetY = 0.046F;
    int nWhiteState = TARGET_NONE;
    int nReserved148 = 0;
    double dWhiteX = 0.3127F;
    double dWhiteY = 0.329F;
    double dWhiteLum = 144.53F;
    double dWhiteExtra = 0.0;
};

struct SGamutPoint
{
    float fLum = 0.0F;
    float fX = 0.0F;
    float fY = 0.0F;
};

/// The gamut measured on the wall.
struct SColorGamut
{
    SGamutPoint red{244.0F, 0.687F, 0.3128F};
    SGamutPoint green{584.0F, 0.188F, 0.711F};
    SGamutPoint blue{55.0F, 0.137F, 0.051F};
    SGamutPoint white{883.0F, 0.3127F, 0.3295F};
};

struct SStandardGamut
{
    double dRedX = 0.0;
    double dRedY = 0.0;
    double dGreenX = 0.0;
    double dGreenY = 0.0;
    double dBlueX = 0.0;
    double dBlueY = 0.0;
    double dWhiteX = 0.0;
    double dWhiteY = 0.0;
};

/// One seam of one cabinet as a strip of pixels relative to the cabinet's top-left corner.
struct SSeamInfo
{
    int nPort = 0;
    int nIndex = 0; ///< the cabinet's string position
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    int nModuleWidth = 0;   ///< 0 when unselecting
    int nModuleHeight = 0;  ///< 0 when unselecting
    bool bNarrow = false;   ///< a vertical seam
    bool bNearEdge = false; ///< on the cabinet's left or top edge
    bool bInner = false;    ///< between two modules
    std::array<std::uint8_t, 5> reserved35{};
    int nReserved40 = 0;
    std::int64_t nReserved48 = 0;
};

Q_DECLARE_METATYPE(SInputColorSpace)
Q_DECLARE_METATYPE(SCabinetColorSpace)
