#pragma once

#include "CabinetRecords.h"
#include "CanvasRecords.h"
#include "ColorRecords.h"
#include "SignalRecords.h"

// Exact comparisons, by which a setter tells a real change from a repeated value.

bool IsSame(const SCabinetInfo& a, const SCabinetInfo& b);
bool IsSame(const SGroupInfo& a, const SGroupInfo& b);
bool IsSame(const SLayerRecord& a, const SLayerRecord& b);
bool IsSame(const SCanvasGrid& a, const SCanvasGrid& b);
bool IsSame(const SCanvasBackground& a, const SCanvasBackground& b);
bool IsSame(const SInputColorSpace& a, const SInputColorSpace& b);
bool IsSame(const SCabinetColorSpace& a, const SCabinetColorSpace& b);
bool IsSame(const SSignalFormat& a, const SSignalFormat& b);
bool IsSame(const SSignalRect& a, const SSignalRect& b);
bool IsSame(const SInputSignalLayer& a, const SInputSignalLayer& b);

template <typename T>
bool IsSame(const T& a, const T& b)
{
    return a == b;
}

/// True when the field had another value.
template <typename T>
bool Assign(T& field, const T& value)
{
    if (IsSame(field, value))
        return false;
    field = value;
    return true;
}
