#pragma once

#include <QPoint>
#include <QVector>

/// One point for each pixel along the segment's longer axis, both ends included; none when the ends are the same.
QVector<QPoint> GetSegmentPoints(QPoint ptFrom, QPoint ptTo);
