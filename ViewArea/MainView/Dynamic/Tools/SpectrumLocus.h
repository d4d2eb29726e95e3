#pragma once

#include <QPolygonF>

/// The outline of all visible colours in CIE 1931 chromaticities: the convex hull of the pure spectral colours.
class CSpectrumLocus
{
public:
    CSpectrumLocus();

    /// Counter-clockwise from the lowest point.
    const QPolygonF& GetPolygon() const { return m_polygon; }

private:
    QPolygonF m_polygon;
};
