#pragma once

#include "CanvasCommands.h"

#include <QRect>
#include <QVector>

#include <optional>

// The eight serpentines of EnWiringPattern. An array's size is counted in cabinets: columns by rows.

bool IsWiringPattern(int nPattern);
int MakeWiringPattern(bool bByColumns, bool bFromRight, bool bFromBottom);

/// The column and row of the cabinet at that place in the string; (-1, -1) for an unknown pattern or an empty array.
QPoint GetWiringCell(int nIndex, QSize array, int nPattern);

/// The pattern of an array with those bounds, judged by the first two cabinets of its string.
int RecognizeWiring(const QRect& rcBounds, const QRect& rcFirst, const std::optional<QRect>& rcSecond);

/// The commonest size; of several, the one met first.
QSize GetCommonestSize(const QVector<QRect>& rects);

/// Indexes into the rectangles in the order in which the pattern visits them on a grid of that cell size. Empty for an
/// unknown pattern.
QVector<int> OrderByWiring(const QVector<QRect>& rects, QSize cell, int nPattern);
