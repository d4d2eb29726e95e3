/*
 * Compares records field by field, and so decides in Assign and CSignalLayerTable::Replace whether
 * a new value is stored at all. The larger records go through one lambda for both sides, which
 * ties references to the fields without copying them and keeps the two lists from drifting apart.
 * A field left out of a list does not count: records that differ only there pass for the same, and
 * the new value is dropped.
 */
#include "RecordEquality.h"

#include <tuple>

bool IsSame(const SCabinetInfo& a, const SCabinetInfo& b)
{
    const auto fields = [](const SCabinetInfo& r) {
        return std::tie(r.id, r.nPort, r.nStackOrder, r.layerId, r.groupId, r.nType, r.nX, r.nY, r.nWidth, r.nHeight,
                        r.bLocked, r.nTopologyIndex, r.bSelected, r.bReserved, r.gains);
    };
    return fields(a) == fields(b);
}

bool IsSame(const SGroupInfo& a, const SGroupInfo& b)
{
    const auto fields = [](const SGroupInfo& r) {
        // The display settings join the same tuple, so a new brightness alone makes the group
        // differ. As d refers into r, the tied references outlive the lambda.
        const SGroupDisplayParam& d = r.display;
        return std::tie(r.id, r.strName, r.nRed, r.nGreen, r.nBlue, r.nAlpha, r.bLocked, r.nX, r.nY, r.bSelected,
                        d.bOwnBrightness, d.nBrightness, d.nMaxBrightness, d.bOwnColor, d.nColorTemperature, d.dGamma,
                        d.bBlackout, d.bFreeze, d.bOwnGains, d.gains);
    };
    return fields(a) == fields(b);
}

bool IsSame(const SLayerRecord& a, const SLayerRecord& b)
{
    return a.id == b.id && a.strName == b.strName && a.nOrder == b.nOrder && a.bVisible == b.bVisible;
}

bool IsSame(const SCanvasGrid& a, const SCanvasGrid& b)
{
    const auto fields = [](const SCanvasGrid& r) { return std::tie(r.nRed, r.nGreen, r.nBlue, r.nAlpha, r.nSpacing); };
    return fields(a) == fields(b);
}

bool IsSame(const SCanvasBackground& a, const SCanvasBackground& b)
{
    const auto fields = [](const SCanvasBackground& r) {
        return std::tie(r.bShow, r.bHasFile, r.strPath, r.dScale, r.nX, r.nY);
    };
    return fields(a) == fields(b);
}

bool IsSame(const SInputColorSpace& a, const SInputColorSpace& b)
{
    const auto fields = [](const SInputColorSpace& r) {
        // Doubles are compared without a tolerance, so 0.3127 and 0.3128 differ. A NaN equals
        // nothing, itself included, and would count as a change each time it is set.
        return std::tie(r.nState, r.nRedState, r.nGreenState, r.nBlueState, r.dRedX, r.dRedY, r.dGreenX, r.dGreenY,
                        r.dBlueX, r.dBlueY, r.nWhiteMode, r.dWhiteX, r.dWhiteY, r.dCCT, r.bFixed);
    };
    return fields(a) == fields(b);
}

bool IsSame(const SCabinetColorSpace& a, const SCabinetColorSpace& b)
{
    const auto fields = [](const SCabinetColorSpace& r) {
        return std::tie(r.nState, r.nRedState, r.dRedX, r.dRedY, r.dRedLum, r.dRedTargetX, r.dRedTargetY, r.nGreenState,
                        r.dGreenX, r.dGreenY, r.dGreenLum, r.dGreenTargetX, r.dGreenTargetY, r.nBlueState, r.dBlueX,
                        r.dBlueY, r.dBlueLum, r.dBlueTargetX, r.dBlueTargetY, r.nWhiteState, r.dWhiteX, r.dWhiteY,
                        r.dWhiteLum, r.dWhiteExtra);
    };
    return fields(a) == fields(b);
}

bool IsSame(const SSignalFormat& a, const SSignalFormat& b)
{
    return a.nWidth == b.nWidth && a.nHeight == b.nHeight && a.dRefreshRate == b.dRefreshRate;
}

bool IsSame(const SSignalRect& a, const SSignalRect& b)
{
    // Position counts even without an area: 0 x 0 at (5, 0) is not the same as 0 x 0 at (0, 0).
    return a.nX == b.nX && a.nY == b.nY && a.nWidth == b.nWidth && a.nHeight == b.nHeight;
}

bool IsSame(const SInputSignalLayer& a, const SInputSignalLayer& b)
{
    const auto fields = [](const SInputSignalLayer& r) {
        // The mask goes by its own operator==, so layers whose masks that operator calls equal can
        // still pass for the same.
        return std::tie(r.id, r.mask, r.nZOrder, r.nX, r.nY, r.nWidth, r.nHeight, r.nReserved, r.bLocked);
    };
    return fields(a) == fields(b);
}
