#pragma once

#include "Line.h"

#include <QPolygonF>

/// A closed polygon that can be reduced to its convex hull.
class CPolygon
{
public:
    explicit CPolygon(QPolygonF vertices);

    /// Keeps only the corners of the hull, counter-clockwise from the lowest one.
    void ConvexHull();
    /// No corner turns against the first one.
    bool IsConvex() const;
    const QPolygonF& GetVertices() const { return m_polygon; }

private:
    QPolygonF m_polygon;
};

/// By the even-odd rule; a point at a vertex is inside.
bool PointInPolygon(const SPointF& pt, const SPointF* pVertices, int nCount);
