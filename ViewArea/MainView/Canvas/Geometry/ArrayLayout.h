#pragma once

#include <QRect>
#include <QVector>

#include <optional>

/// The places of a 3 x 3 grid round an array's frame, row by row.
enum EnResizeHandle
{
    HANDLE_TOP_LEFT = 0,
    HANDLE_TOP = 1,
    HANDLE_TOP_RIGHT = 2,
    HANDLE_LEFT = 3,
    HANDLE_RIGHT = 5,
    HANDLE_BOTTOM_LEFT = 6,
    HANDLE_BOTTOM = 7,
    HANDLE_BOTTOM_RIGHT = 8,
    HANDLE_NONE = 9,
};

struct SArrayLayout
{
    qint64 CountCells() const { return qint64{count.width()} * count.height(); }
    /// The top-left corners of the cells, in the order of an EnWiringPattern.
    QVector<QPoint> GetCells(QSize pitch, int nPattern) const;
    /// The column and row of the cell nearest to a top-left corner; outside the array for a point beyond it.
    QPoint FindCell(QPoint pt, QSize pitch) const;
    bool HasCell(QPoint cell) const;

    QPoint origin;
    QSize count; ///< columns by rows
};

// No cell size may be empty.

/// The step from one column, and from one row, to the next of an array whose cabinets have that size and those
/// top-left corners: the smallest step between the lowest starts of its columns, and of its rows, so that gaps and
/// overlaps are kept. Starts less than half a cabinet apart make one column, so a cabinet a few pixels out of line
/// neither makes a column of its own nor shortens the step. The cabinet's size along an axis with no step.
QSize MeasureArrayPitch(const QVector<QPoint>& corners, QSize cabinet);

/// The smallest array of that pitch that has a cell nearest to each corner. None for no corner.
SArrayLayout FrameArray(const QVector<QPoint>& corners, QSize pitch);

/// The columns and rows of a drag between two top-left corners. A cell counts from half way into it.
QSize CountDraggedCells(QPoint ptStart, QPoint ptEnd, QSize cell);

/// The array grows from its start in the drag's direction and is cut at the scene's left and top edges. It gives up
/// columns to stay within nRoom cabinets; none when not even one fits.
std::optional<SArrayLayout> PlaceDraggedArray(QPoint ptStart, QPoint ptEnd, QSize cell, int nRoom);

EnResizeHandle FindResizeHandle(const QRect& rcFrame, QPoint pt);

/// The side opposite the handle stays, and so does one column and one row at least.
SArrayLayout CalcResizedArray(const QRect& rcArray, QSize cell, EnResizeHandle handle, QPoint ptPress, QPoint ptNow);
