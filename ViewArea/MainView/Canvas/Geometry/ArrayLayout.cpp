/*
 * Converts between cabinet corners, mouse positions and regular arrays of cells. Each axis is
 * worked out by itself as an SSpan and the two are joined by MakeLayout, so columns and rows
 * follow the same rules. An existing array is measured by MeasureArrayPitch, whose pitch
 * FrameArray and FindCell then need; a new one comes from PlaceDraggedArray and a resized one from
 * FindResizeHandle and CalcResizedArray.
 */
#include "ArrayLayout.h"

#include "Wiring.h"

#include <algorithm>

namespace {

constexpr int kNarrowCell = 22;
constexpr int kNarrowCellMargin = 10;
constexpr int kHandleReach = 5;
constexpr int kHandlesPerRow = 3;

// The values equal the column and row numbers in EnResizeHandle's grid, so a handle modulo 3 gives
// its horizontal side and divided by 3 its vertical one. HANDLE_LEFT, 3, is low horizontally and
// none vertically.
enum EnSide
{
    SIDE_LOW,
    SIDE_NONE,
    SIDE_HIGH,
};

/// An array along one axis.
struct SSpan
{
    int nStart;
    int nCount;
};

/// Starts less than half a cabinet past a column's lowest start belong to that column, so the step is measured from
/// column to column and a cabinet a few pixels out of line shortens it by nothing.
int MeasureStep(QVector<int> starts, int nCabinet)
{
    std::sort(starts.begin(), starts.end());
    // At least 1 for any real cabinet size, so equal starts never produce a step of zero.
    const int nShortest = (nCabinet + 1) / 2;
    std::optional<int> step;
    for (int i = 1, nColumn = 0; i < starts.size(); ++i) {
        const int nStep = starts[i] - starts[nColumn];
        if (nStep < nShortest)
            continue;
        if (!step || nStep < *step)
            step = nStep;
        // Moves on only when a new column begins. For starts 0, 3, 100 and 210 with a cabinet of
        // 100, the 3 is passed over, the steps are 100 and 110, and the result is 100.
        nColumn = i;
    }
    return step.value_or(nCabinet);
}

/// Rounded to the nearest, halves away from zero.
int DivideRounded(int nValue, int nDivisor)
{
    // Integer division cuts toward zero, so half the divisor is added away from zero first: 150 by
    // 100 gives 2 and -150 gives -2. The divisor must be positive.
    return (nValue + (nValue >= 0 ? nDivisor / 2 : -(nDivisor / 2))) / nDivisor;
}

SArrayLayout MakeLayout(SSpan x, SSpan y)
{
    return {{x.nStart, y.nStart}, {x.nCount, y.nCount}};
}

SSpan PlaceSpan(int nStart, int nEnd, int nCell, int nCount)
{
    if (nEnd >= nStart)
        return {nStart, nCount};
    // Dragging backward keeps the start cell as the last one and drops cells that would begin
    // below zero. From 250 with cells of 100 and a count of 5, three fit, at 50, 150 and 250.
    const int nFitting = qBound(1, nStart / nCell + 1, nCount);
    return {nStart - (nFitting - 1) * nCell, nFitting};
}

bool IsOnSide(int nValue, int nLow, int nHigh, int nSide)
{
    if (nSide == SIDE_NONE)
        return nValue >= nLow + kHandleReach && nValue <= nHigh - kHandleReach;
    const int nEdge = nSide == SIDE_LOW ? nLow : nHigh;
    // An edge at 10 is hit from 5 to 14.
    return nValue >= nEdge - kHandleReach && nValue < nEdge + kHandleReach;
}

SSpan ResizeSpan(int nLow, int nLength, int nCell, int nSide, int nTravel)
{
    const int nCount = nLength / nCell;
    const int nCells = DivideRounded(nTravel, nCell);
    if (nSide == SIDE_NONE)
        return {nLow, nCount};
    if (nSide == SIDE_HIGH)
        return {nLow, qMax(1, nCount + nCells)};

    // A positive shift takes cells away at the low side and a negative one adds them. It is
    // limited so that the start does not pass below zero and one cell remains: three cells of 100
    // from 250, dragged by -400, shift by -2 to five cells from 50, and the far edge stays at 550.
    // A start that is already negative allows no growth.
    const int nShift = qMin(qMax(nCells, -(qMax(0, nLow) / nCell)), nCount - 1);
    return {nLow + nShift * nCell, nCount - nShift};
}

} // namespace

QSize MeasureArrayPitch(const QVector<QPoint>& corners, QSize cabinet)
{
    QVector<int> lefts;
    QVector<int> tops;
    for (const QPoint& pt : corners) {
        lefts.append(pt.x());
        tops.append(pt.y());
    }
    return {MeasureStep(lefts, cabinet.width()), MeasureStep(tops, cabinet.height())};
}

SArrayLayout FrameArray(const QVector<QPoint>& corners, QSize pitch)
{
    if (corners.isEmpty())
        return {};
    QPoint ptLow = corners.first();
    QPoint ptHigh = corners.first();
    for (const QPoint& pt : corners) {
        ptLow = {qMin(ptLow.x(), pt.x()), qMin(ptLow.y(), pt.y())};
        ptHigh = {qMax(ptHigh.x(), pt.x()), qMax(ptHigh.y(), pt.y())};
    }
    // Needs only an origin, as FindCell does not look at the count.
    const SArrayLayout corner{ptLow, {}};
    const QPoint last = corner.FindCell(ptHigh, pitch);
    return {ptLow, {last.x() + 1, last.y() + 1}};
}

QPoint SArrayLayout::FindCell(QPoint pt, QSize pitch) const
{
    const QPoint offset = pt - origin;
    return {DivideRounded(offset.x(), pitch.width()), DivideRounded(offset.y(), pitch.height())};
}

bool SArrayLayout::HasCell(QPoint cell) const
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < count.width() && cell.y() < count.height();
}

QVector<QPoint> SArrayLayout::GetCells(QSize pitch, int nPattern) const
{
    QVector<QPoint> cells;
    for (int i = 0; i < CountCells(); ++i) {
        const QPoint cell = GetWiringCell(i, count, nPattern);
        cells.append(origin + QPoint(cell.x() * pitch.width(), cell.y() * pitch.height()));
    }
    return cells;
}

QSize CountDraggedCells(QPoint ptStart, QPoint ptEnd, QSize cell)
{
    const int nMargin = cell.width() < kNarrowCell ? kNarrowCellMargin : cell.width() / 2;
    // The margin comes from the width for both axes. With a cell of 100 it is 50, so a travel of
    // 49 counts one cell and 50 counts two.
    const auto count = [=](int nTravel, int nCell) { return qMax(1, (qAbs(nTravel) + 2 * nCell - nMargin) / nCell); };
    return {count(ptEnd.x() - ptStart.x(), cell.width()), count(ptEnd.y() - ptStart.y(), cell.height())};
}

std::optional<SArrayLayout> PlaceDraggedArray(QPoint ptStart, QPoint ptEnd, QSize cell, int nRoom)
{
    const QSize count = CountDraggedCells(ptStart, ptEnd, cell);
    // Only columns are given up: with room for 10 and 4 rows, at most 2 columns remain. More rows
    // than room gives 0 and thus no array.
    const int nColumns = qMin(count.width(), nRoom / count.height());
    if (nColumns < 1)
        return std::nullopt;
    return MakeLayout(PlaceSpan(ptStart.x(), ptEnd.x(), cell.width(), nColumns),
                      PlaceSpan(ptStart.y(), ptEnd.y(), cell.height(), count.height()));
}

EnResizeHandle FindResizeHandle(const QRect& rcFrame, QPoint pt)
{
    // The first match wins, so this order decides where the reaches of several handles overlap, as
    // on a small frame.
    for (const EnResizeHandle handle : {HANDLE_LEFT, HANDLE_TOP_LEFT, HANDLE_TOP, HANDLE_RIGHT, HANDLE_BOTTOM_RIGHT,
                                        HANDLE_BOTTOM, HANDLE_BOTTOM_LEFT, HANDLE_TOP_RIGHT}) {
        if (IsOnSide(pt.x(), rcFrame.left(), rcFrame.right(), handle % kHandlesPerRow) &&
            IsOnSide(pt.y(), rcFrame.top(), rcFrame.bottom(), handle / kHandlesPerRow))
            return handle;
    }
    return HANDLE_NONE;
}

SArrayLayout CalcResizedArray(const QRect& rcArray, QSize cell, EnResizeHandle handle, QPoint ptPress, QPoint ptNow)
{
    const QPoint travel = ptNow - ptPress;
    return MakeLayout(ResizeSpan(rcArray.left(), rcArray.width(), cell.width(), handle % kHandlesPerRow, travel.x()),
                      ResizeSpan(rcArray.top(), rcArray.height(), cell.height(), handle / kHandlesPerRow, travel.y()));
}
