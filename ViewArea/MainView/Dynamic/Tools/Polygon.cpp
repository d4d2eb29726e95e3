/*
 * Reduces a set of points to its convex hull and tests points against a polygon. ConvexHull sorts
 * the points by angle around the lowest one and keeps just the left turns, with IsConvex as a
 * debug check on the result. PointInPolygon stands apart and works on a plain vertex array.
 */
#include "Polygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kVertexTolerance = 1e-4F;

/// Positive when the way from the origin over a to b turns left.
double GetTurn(QPointF origin, QPointF a, QPointF b)
{
    return (a.x() - origin.x()) * (b.y() - origin.y()) - (b.x() - origin.x()) * (a.y() - origin.y());
}

bool IsLower(QPointF a, QPointF b)
{
    return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
}

} // namespace

CPolygon::CPolygon(QPolygonF vertices)
    : m_polygon(std::move(vertices))
{
}

// Graham's scan.
void CPolygon::ConvexHull()
{
    if (m_polygon.isEmpty())
        return;
    const QPointF pivot = *std::min_element(m_polygon.cbegin(), m_polygon.cend(), IsLower);
    // Of two points in the same direction the nearer goes first. Copies of the pivot have distance
    // 0 and so lead the order.
    std::stable_sort(m_polygon.begin(), m_polygon.end(), [pivot](QPointF a, QPointF b) {
        const double dTurn = GetTurn(pivot, a, b);
        return dTurn != 0 ? dTurn > 0 : (a - pivot).manhattanLength() < (b - pivot).manhattanLength();
    });

    QPolygonF hull;
    for (const QPointF& point : qAsConst(m_polygon)) {
        // A turn of 0 drops the middle point too: (0,0), (1,0), (2,0) leaves (0,0) and (2,0).
        while (hull.size() >= 2 && GetTurn(hull.at(hull.size() - 2), hull.constLast(), point) <= 0)
            hull.removeLast();
        hull.append(point);
    }
    m_polygon = hull;
    Q_ASSERT(IsConvex());
}

bool CPolygon::IsConvex() const
{
    const int nCount = m_polygon.size();
    float fFirstTurn = 0.0F;
    for (int i = 0; i < nCount; ++i) {
        const QPointF corner = m_polygon.at((i + 1) % nCount);
        const SPointF in = ToSingle(corner - m_polygon.at(i));
        const SPointF out = ToSingle(m_polygon.at((i + 2) % nCount) - corner);
        const float fTurn = in.x * out.y - out.x * in.y;
        if (i == 0)
            fFirstTurn = fTurn;
        if (fTurn * fFirstTurn < 0)
            return false;
    }
    return true;
}

bool PointInPolygon(const SPointF& pt, const SPointF* pVertices, int nCount)
{
    bool bInside = false;
    for (int i = 0, j = nCount - 1; i < nCount; j = i++) {
        const SPointF& to = pVertices[i];
        const SPointF& from = pVertices[j];
        if (std::abs(to.x - pt.x) < kVertexTolerance && std::abs(to.y - pt.y) < kVertexTolerance)
            return true;
        // Counts the edges to the left of the point. Level edges fail this test, so the division
        // below never meets a zero. In a square from 0 to 4, the point (1, 2) flips at x = 0 but
        // not at x = 4, so it is inside.
        const bool bLevel = (to.y < pt.y) != (from.y < pt.y);
        if (bLevel && pt.x > (pt.y - to.y) / (from.y - to.y) * (from.x - to.x) + to.x)
            bInside = !bInside;
    }
    return bInside;
}
