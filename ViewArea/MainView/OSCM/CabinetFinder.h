#pragma once

#include "LineInfo.h"

#include <QHash>

#include <vector>

class CCabinetRectItem;

/// Finds the cabinets and seams at a point in constant time: it files every cabinet under the grid cells that it can
/// reach, so a search asks only those nearby, still in the order of the list.
class CCabinetFinder
{
public:
    using Cabinets = std::vector<const CCabinetRectItem*>;

    CCabinetFinder() = default;
    /// The items must neither move nor go while the finder is in use.
    explicit CCabinetFinder(Cabinets cabinets);

    const Cabinets& GetCabinets() const { return m_cabinets; }
    /// The first one under the point, or null.
    const CCabinetRectItem* FindCabinetAt(QPointF scenePos) const;
    /// Sets both records to the nearest seams, of one orientation and two cabinets, and returns the smaller distance.
    /// A record with a null line is no seam; a single seam comes second.
    int FindSeamAt(QPointF scenePos, SLineInfo& first, SLineInfo& second) const;

private:
    QPoint GetCell(QPointF scenePos) const;
    const Cabinets& GetCabinetsNear(QPointF scenePos) const;

    Cabinets m_cabinets;
    double m_dCellSize = 1.0;
    QHash<QPair<int, int>, Cabinets> m_cells;
};
