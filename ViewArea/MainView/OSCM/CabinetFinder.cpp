/*
 * Sorts the cabinets into square grid cells once, in the constructor, so that a search looks at a
 * single cell. A cabinet is filed under the cells it touches when widened by the seam reach, so
 * one cell is enough even for a point beside it. FindSeamAt lets each cabinet of that cell offer
 * its nearest seam and keeps the best two of each orientation. A default-constructed finder has no
 * cells and finds nothing.
 */
#include "CabinetFinder.h"

#include "CabinetRectItem.h"

#include <QtMath>

namespace {

/// A seam is offered to a point that is closer than this.
constexpr int kSeamReach = 50;

/// Two candidates further apart than this are not the two sides of one joint, and neither is offered.
constexpr double kMaxJointWidth = 10.0;

/// The two nearest seams of one orientation.
struct SNearestPair
{
    // At equal distances slot 1 is replaced first, which is why a lone seam comes second. Offers
    // of 12, 8 and 10 lead from {50, 50} to {50, 12}, {8, 12} and {8, 10}; one of 50 or more is
    // ignored.
    void Offer(int nDistance, const SLineInfo& seam)
    {
        const int nFarther = distances[1] >= distances[0] ? 1 : 0;
        if (nDistance < distances[nFarther]) {
            distances[nFarther] = nDistance;
            seams[nFarther] = seam;
        }
    }

    int GetDistance() const { return std::min(distances[0], distances[1]); }

    int distances[2] = {kSeamReach, kSeamReach};
    SLineInfo seams[2];
};

/// The root mean square of the cabinets' sides, with which the number of filed entries stays proportional to theirs.
double ChooseCellSize(const CCabinetFinder::Cabinets& cabinets)
{
    double dMeanSquare = 0.0;
    for (const CCabinetRectItem* pCabinet : cabinets) {
        const double dSide = std::max(pCabinet->rect().width(), pCabinet->rect().height());
        dMeanSquare += dSide * dSide / cabinets.size();
    }
    // The lower limit also covers an empty list, whose mean is 0, and so keeps GetCell from
    // dividing by zero.
    return std::max<double>(std::sqrt(dMeanSquare), kSeamReach);
}

} // namespace

// The cell size is computed from the member, as the parameter has been moved from by then; this
// relies on m_cabinets being declared first.
CCabinetFinder::CCabinetFinder(Cabinets cabinets)
    : m_cabinets(std::move(cabinets))
    , m_dCellSize(ChooseCellSize(m_cabinets))
{
    for (const CCabinetRectItem* pCabinet : m_cabinets) {
        // A single cabinet of 200 by 200 at the origin has cells of 200 and reaches from -50 to
        // 250, so it is filed under columns and rows -1 to 1, nine cells.
        const QRectF reach = pCabinet->sceneBoundingRect() + (QMarginsF() + kSeamReach);
        const QRect cells(GetCell(reach.topLeft()), GetCell(reach.bottomRight()));
        for (int nRow = cells.top(); nRow <= cells.bottom(); ++nRow) {
            for (int nColumn = cells.left(); nColumn <= cells.right(); ++nColumn)
                m_cells[{nColumn, nRow}].push_back(pCabinet);
        }
    }
}

QPoint CCabinetFinder::GetCell(QPointF scenePos) const
{
    // Rounds down, not towards zero, or the cells on either side of 0 would merge.
    return {qFloor(scenePos.x() / m_dCellSize), qFloor(scenePos.y() / m_dCellSize)};
}

const CCabinetFinder::Cabinets& CCabinetFinder::GetCabinetsNear(QPointF scenePos) const
{
    static const Cabinets kNone;
    const QPoint cell = GetCell(scenePos);
    const auto it = m_cells.constFind({cell.x(), cell.y()});
    return it == m_cells.cend() ? kNone : *it;
}

const CCabinetRectItem* CCabinetFinder::FindCabinetAt(QPointF scenePos) const
{
    for (const CCabinetRectItem* pCabinet : GetCabinetsNear(scenePos)) {
        if (pCabinet->sceneBoundingRect().contains(scenePos))
            return pCabinet;
    }
    return nullptr;
}

int CCabinetFinder::FindSeamAt(QPointF scenePos, SLineInfo& first, SLineInfo& second) const
{
    SNearestPair vertical;
    SNearestPair horizontal;
    for (const CCabinetRectItem* pCabinet : GetCabinetsNear(scenePos)) {
        QLineF line;
        bool bVertical = false;
        bool bInner = false;
        const int nDistance = pCabinet->HitTestSeam(scenePos, line, bVertical, bInner);
        if (nDistance >= 0)
            (bVertical ? vertical : horizontal).Offer(nDistance, pCabinet->MakeLineInfo(line, bInner));
    }

    // A tie goes to the horizontal seams.
    const bool bVertical = vertical.GetDistance() < horizontal.GetDistance();
    const SNearestPair& winner = bVertical ? vertical : horizontal;
    first = winner.seams[0];
    second = winner.seams[1];

    // Vertical seams at x = 200 and 203 count as one joint; at 200 and 215 both are dropped. The
    // distance is returned all the same, so only a null line tells that there is no seam.
    const QPointF gap = first.line.p1() - second.line.p1();
    if (!first.line.isNull() && !second.line.isNull() && std::abs(bVertical ? gap.x() : gap.y()) > kMaxJointWidth)
        first.line = second.line = QLineF();
    return winner.GetDistance();
}
