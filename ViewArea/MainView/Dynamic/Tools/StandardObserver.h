#pragma once

#include "Matrix.h"

enum EnObserverColumn
{
    OBSERVER_WAVELENGTH, ///< nanometres
    OBSERVER_X,
    OBSERVER_Y,
    OBSERVER_Z,
    OBSERVER_COLUMN_COUNT,
};

constexpr int kObserverRows = 471;

/// Fills a created matrix with the colour-matching functions of the CIE 1931 standard colorimetric observer (2°), from
/// 360 to 830 nm in steps of 1 nm, as published in ISO 11664-1.
void FillStandardObserver(CMatrix<double>& table);
