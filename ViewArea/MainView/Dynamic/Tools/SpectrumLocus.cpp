/*
 * Turns the observer's table into one chromaticity per row and keeps the convex hull of these
 * points as the outline.
 */
#include "SpectrumLocus.h"

#include "Polygon.h"
#include "StandardObserver.h"

#include <optional>

namespace {

constexpr double kMinY = 1e-5;

std::optional<QPointF> ToChromaticity(const double* pRow)
{
    const auto fX = static_cast<float>(pRow[OBSERVER_X]);
    const auto fY = static_cast<float>(pRow[OBSERVER_Y]);
    const auto fZ = static_cast<float>(pRow[OBSERVER_Z]);
    // With fY above 0 and the others not negative, the divisor fSum is above 0.
    if (fX < 0 || fY <= 0 || fZ < 0)
        return std::nullopt;
    const float fSum = fX + fY + fZ;
    const QPointF point(fX / fSum, fY / fSum);
    return point.x() < 1 && point.y() > kMinY ? std::optional(point) : std::nullopt;
}

} // namespace

CSpectrumLocus::CSpectrumLocus()
{
    CMatrix<double> table(kObserverRows, OBSERVER_COLUMN_COUNT);
    table.Create();
    FillStandardObserver(table);

    QPolygonF points;
    QPointF lastValid;
    for (int nRow = 0; nRow < kObserverRows; ++nRow) {
        // An unusable row repeats the last usable point, and the hull drops the copy.
        lastValid = ToChromaticity(table[nRow]).value_or(lastValid);
        points.append(lastValid);
    }

    CPolygon polygon(points);
    polygon.ConvexHull();
    m_polygon = polygon.GetVertices();
}
