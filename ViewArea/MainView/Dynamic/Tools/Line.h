#pragma once

#include <QPointF>

/// A point in single precision.
struct SPointF
{
    float x = 0.0F;
    float y = 0.0F;
};

inline SPointF ToSingle(QPointF point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline QPointF RoundToSingle(QPointF point)
{
    const SPointF single = ToSingle(point);
    return {single.x, single.y};
}

/// The straight line a·x + b·y + c = 0.
struct SLine
{
    SLine(const SPointF& p1, const SPointF& p2);

    /// 0 for a line through two equal points, whose equation every point satisfies.
    float DistanceTo(const SPointF& p) const;
    /// A point on the line is on neither side.
    bool IsSameSide(const SPointF& p1, const SPointF& p2) const;

    float a;
    float b;
    float c;
};
