/*
 * Converts between a place in a cabinet string and a position in a serpentine, where every second
 * line runs backwards. A pattern is three bits: the direction of the lines and the two sides from
 * which the string starts. One cell can be computed from its index, a pattern can be recognised
 * from the first two cabinets, and loose rectangles can be sorted into visiting order. For the
 * sorting, the rectangles' centres are turned into keys whose plain ascending order is the path.
 */
#include "Wiring.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

// These bits are taken straight out of a pattern number, so they depend on the numbering of
// EnWiringPattern.
constexpr int kFromBottomBit = 1;
constexpr int kFromRightBit = 2;
constexpr int kByRowsBit = 4;

/// One axis of the grid that is laid over a selection, seen from the side on which the string starts.
struct SAxis
{
    /// Pixels from the starting side. The grid's cells include both their edges.
    int GetOffset(int nCoordinate) const { return bReversed ? nEnd - nCoordinate : nCoordinate - nStart; }
    // Two cells of 128 pixels span 256, and 255 / 128 gives 1.
    int GetLastCell() const { return (nEnd - nStart - 1) / nCell; }

    int nStart;
    int nEnd; ///< exclusive
    int nCell;
    bool bReversed;
};

/// Line, place on the line, then the position within that cell. A centre on the edge between two cells belongs to the
/// one visited later.
using VisitKey = std::tuple<int, int, int, int>;

VisitKey GetVisitKey(const SAxis& across, int nAcross, const SAxis& along, int nAlong)
{
    const int nAcrossOffset = across.GetOffset(nAcross);
    const int nAlongOffset = along.GetOffset(nAlong);
    // Seen from the far side, a centre on the first pixel has the full length as its offset, which
    // could divide into one cell too many.
    const int nLine = std::min(nAcrossOffset / across.nCell, across.GetLastCell());
    if (nLine % 2 == 0)
        return {nLine, std::min(nAlongOffset / along.nCell, along.GetLastCell()), nAlongOffset, nAcrossOffset};
    // Negated, so that an ascending sort runs the line backwards: with cells of 100, offsets 250,
    // 150 and 50 give -2, -1 and 0. The 1 taken off puts a centre at exactly 100 into cell 0,
    // which is visited after cell 1 here.
    return {nLine, -(std::max(0, nAlongOffset - 1) / along.nCell), -nAlongOffset, nAcrossOffset};
}

bool RunsByColumns(const QRect& rcFirst, const std::optional<QRect>& rcSecond)
{
    if (!rcSecond)
        return false;
    const QPoint step = rcSecond->topLeft() - rcFirst.topLeft();
    // Equal steps, like a missing second cabinet, count as rows.
    return qAbs(step.x()) < qAbs(step.y());
}

} // namespace

bool IsWiringPattern(int nPattern)
{
    return nPattern >= WIRING_TOP_LEFT_COLUMNS && nPattern <= WIRING_BOTTOM_RIGHT_ROWS;
}

int MakeWiringPattern(bool bByColumns, bool bFromRight, bool bFromBottom)
{
    return (bByColumns ? 0 : kByRowsBit) | (bFromRight ? kFromRightBit : 0) | (bFromBottom ? kFromBottomBit : 0);
}

QPoint GetWiringCell(int nIndex, QSize array, int nPattern)
{
    // The check for an empty array also keeps the division by the line length from dividing by
    // zero.
    if (!IsWiringPattern(nPattern) || array.isEmpty())
        return {-1, -1};

    const bool bByRows = (nPattern & kByRowsBit) != 0;
    const int nLength = bByRows ? array.width() : array.height();
    const int nLine = nIndex / nLength;
    const int nPlace = nLine % 2 == 0 ? nIndex % nLength : nLength - 1 - nIndex % nLength;

    QPoint cell = bByRows ? QPoint(nPlace, nLine) : QPoint(nLine, nPlace);
    if ((nPattern & kFromRightBit) != 0)
        cell.setX(array.width() - 1 - cell.x());
    if ((nPattern & kFromBottomBit) != 0)
        cell.setY(array.height() - 1 - cell.y());
    return cell;
}

int RecognizeWiring(const QRect& rcBounds, const QRect& rcFirst, const std::optional<QRect>& rcSecond)
{
    const bool bLeft = rcFirst.left() == rcBounds.left();
    const bool bTop = rcFirst.top() == rcBounds.top();
    // An array one column wide touches both sides with its first cabinet; left and top take
    // precedence.
    const bool bRight = !bLeft && rcFirst.right() == rcBounds.right();
    const bool bBottom = !bTop && rcFirst.bottom() == rcBounds.bottom();
    const bool bInCorner = (bLeft || bRight) && (bTop || bBottom);
    // A first cabinet outside the corners says nothing about the sides, so top left is assumed.
    return MakeWiringPattern(RunsByColumns(rcFirst, rcSecond), bInCorner && bRight, bInCorner && bBottom);
}

QSize GetCommonestSize(const QVector<QRect>& rects)
{
    std::map<std::pair<int, int>, int> counts;
    for (const QRect& rect : rects)
        ++counts[{rect.width(), rect.height()}];

    QSize commonest(0, 0);
    int nMost = 0;
    // Goes through the rectangles again and not through the map, whose order by width would decide
    // ties. No rectangles give an empty size, for which OrderByWiring returns no order.
    for (const QRect& rect : rects) {
        const int nCount = counts[{rect.width(), rect.height()}];
        if (nCount > nMost) {
            nMost = nCount;
            commonest = rect.size();
        }
    }
    return commonest;
}

QVector<int> OrderByWiring(const QVector<QRect>& rects, QSize cell, int nPattern)
{
    if (!IsWiringPattern(nPattern) || cell.isEmpty())
        return {};

    QRect rcBounds;
    for (const QRect& rect : rects)
        rcBounds |= rect;
    // QRect's right and bottom are the last pixels inside, while the axis needs an exclusive end.
    const SAxis x{rcBounds.left(), rcBounds.right() + 1, cell.width(), (nPattern & kFromRightBit) != 0};
    const SAxis y{rcBounds.top(), rcBounds.bottom() + 1, cell.height(), (nPattern & kFromBottomBit) != 0};

    std::vector<std::pair<VisitKey, int>> visits;
    visits.reserve(rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        const QPoint centre = rects[i].center();
        visits.emplace_back((nPattern & kByRowsBit) != 0 ? GetVisitKey(y, centre.y(), x, centre.x())
                                                         : GetVisitKey(x, centre.x(), y, centre.y()),
                            i);
    }
    // Equal keys fall back to the index, so rectangles with the same centre keep their given
    // order.
    std::sort(visits.begin(), visits.end());

    QVector<int> order;
    for (const auto& visit : visits)
        order.append(visit.second);
    return order;
}
