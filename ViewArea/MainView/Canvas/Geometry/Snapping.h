#pragma once

#include <QRect>
#include <QVector>

/// Only what lies this near to the moved rectangle is looked at for snapping.
constexpr int kSnapSearchRange = 50;

// Both give the offset that puts an edge of the moved rectangle onto a nearby line. Of several lines the last wins.

/// The lines through the origin and those beyond the canvas do not count.
QPoint SnapToGrid(const QRect& rcMoved, int nSpacing, QSize canvas);

/// Along an axis on which no edge is near, the offset found before stays.
QPoint SnapToEdges(const QRect& rcMoved, const QVector<QRect>& targets, QPoint offset = {});

/// Whether two faces share more than an edge. A face holds its right and bottom edges, so two cabinets side by side
/// share one.
bool OverlapsInside(const QRect& a, const QRect& b);

/// Drops the part of a snap offset that would pull copies back towards the sources that they would still overlap, where
/// they would hide. Touching them is fine. The copies started on their sources, so the rectangles are one size.
QPoint KeepOffSources(const QRect& rcCopies, const QRect& rcSources, QPoint offset);
