/*
 * Pure calculations for moving, stretching and placing layers on the canvas and for fitting a
 * picture into an item; nothing is kept between calls. Snapping offers candidate moves to one
 * SSnapAxis per direction, which keeps the shortest. Stretching goes through LimitStretchHandle to
 * a helper per edge, which limits the handle first and then, with fixed proportions, derives the
 * other dimension.
 */
#include "InputsGeometry.h"

#include "BaseGraphicsItem.h"
#include "SignalRecords.h"

#include <algorithm>
#include <cmath>

namespace {

/// An edge attracts what is closer than this many canvas pixels.
constexpr double kSnapDistance = 14.0;

/// The shortest of the moves offered along one axis; of equal ones the first.
struct SSnapAxis
{
    void Offer(double dMove)
    {
        // The distance starts at the limit, so a move of exactly 14 is refused and the offset
        // stays 0.
        if (std::abs(dMove) < dDistance) {
            dDistance = std::abs(dMove);
            dOffset = dMove;
        }
    }

    void OfferSpan(double dStart, double dEnd, double dTargetStart, double dTargetEnd)
    {
        // Start to start, end to end, and the two ways of lying side by side. A selection from 100
        // to 200 and a target from 205 to 300 offer 105, 100, 200 and 5, so it moves by 5.
        for (const double dMove : {dTargetStart - dStart, dTargetEnd - dEnd, dTargetEnd - dStart, dTargetStart - dEnd})
            Offer(dMove);
    }

    bool IsFound() const { return dDistance < kSnapDistance; }

    double dDistance = kSnapDistance;
    double dOffset = 0.0;
};

int Trunc(double dValue)
{
    return static_cast<int>(dValue);
}

void LimitRightHandle(QRect& rect, int& nX, const QRectF& canvas, SAspectRatio aspect, int nMinHeight)
{
    nX = std::min(nX, Trunc(canvas.right()));
    if (aspect.IsFree())
        return;
    // The minimum height comes before the canvas check, so the canvas wins where both cannot hold.
    // At 16:9 with left 100, top 900 and a canvas bottom of 1080, a handle at 740 asks for a
    // height of 360; only 180 fit, so the handle goes back to 420.
    nX = std::max(nX, rect.left() + aspect.GetWidthReaching(nMinHeight));
    int nHeight = aspect.GetHeight(nX - rect.left());
    if (rect.top() + nHeight > canvas.bottom()) {
        nHeight = Trunc(canvas.bottom()) - rect.top();
        nX = rect.left() + aspect.GetWidth(nHeight);
    }
    rect.setHeight(nHeight);
}

void LimitTopHandle(QRect& rect, int& nY, const QRectF& canvas, SAspectRatio aspect)
{
    nY = std::min(nY, Trunc(canvas.bottom() - 1));
    // The last bound counts when the rectangle reaches below the canvas: with a bottom of 1299 and
    // a canvas from 0 to 1080 the handle stops at 219, not 0.
    nY = std::max({nY, Trunc(canvas.top()), Trunc(rect.bottom() - canvas.height())});
    if (aspect.IsFree())
        return;
    // QRect's bottom is the last row inside, so the edge itself is one further.
    int nWidth = aspect.GetWidth(rect.bottom() + 1 - nY);
    if (rect.left() + nWidth > canvas.right()) {
        nWidth = Trunc(canvas.right()) - rect.left();
        nY = rect.bottom() + 1 - aspect.GetHeight(nWidth);
    }
    rect.setWidth(nWidth);
}

void LimitBottomHandle(QRect& rect, int& nY, const QRectF& canvas, SAspectRatio aspect)
{
    nY = std::min(nY, Trunc(canvas.bottom()));
    if (aspect.IsFree())
        return;
    int nWidth = aspect.GetWidth(nY - rect.top());
    if (rect.right() + 1 - nWidth < canvas.left()) {
        nWidth = rect.right() + 1 - Trunc(canvas.left());
        nY = rect.top() + aspect.GetHeight(nWidth);
    }
    // Moves the left edge and keeps the right one, so the rectangle grows to the left.
    rect.setLeft(rect.right() + 1 - nWidth);
}

void LimitLeftHandle(QRect& rect, int& nX, const QRectF& canvas, SAspectRatio aspect, int nMinHeight)
{
    nX = std::min(nX, Trunc(canvas.right()));
    nX = std::max({nX, Trunc(canvas.left()), Trunc(rect.right() - canvas.width())});
    if (aspect.IsFree())
        return;
    nX = std::min(nX, rect.right() + 1 - aspect.GetWidthReaching(nMinHeight));
    int nHeight = aspect.GetHeight(rect.right() + 1 - nX);
    if (rect.bottom() + 1 - nHeight < canvas.top()) {
        nHeight = rect.bottom() + 1 - Trunc(canvas.top());
        nX = rect.right() + 1 - aspect.GetWidth(nHeight);
    }
    // Keeps the bottom edge, so the height grows upwards.
    rect.setTop(rect.bottom() + 1 - nHeight);
}

/// The largest rectangle with the shape's proportions in the middle of the bounds.
QRectF FitInside(QSizeF shape, QSizeF bounds)
{
    const QSizeF size = shape.scaled(bounds, Qt::KeepAspectRatio);
    // Half of the spare space goes on each side: 1920x1080 inside 400x400 becomes 400x225 at (0,
    // 87.5).
    return {QPointF(bounds.width() - size.width(), bounds.height() - size.height()) / 2, size};
}

} // namespace

QPointF GetSnapOffset(const QRectF& selection, const QList<QRectF>& targets)
{
    SSnapAxis horizontal;
    SSnapAxis vertical;
    for (const QRectF& target : targets) {
        horizontal.OfferSpan(selection.left(), selection.right(), target.left(), target.right());
        vertical.OfferSpan(selection.top(), selection.bottom(), target.top(), target.bottom());
        // The order of the targets matters: once both directions have a move, later targets are
        // not looked at, even if closer.
        if (horizontal.IsFound() && vertical.IsFound())
            break;
    }
    return {horizontal.dOffset, vertical.dOffset};
}

int SnapToEdges(int nCoordinate, const QList<double>& edges)
{
    SSnapAxis axis;
    for (const double dEdge : edges)
        axis.Offer(dEdge - nCoordinate);
    return Trunc(nCoordinate + axis.dOffset);
}

SAspectRatio GetAspectRatio(int nAspectRatio)
{
    switch (nAspectRatio) {
    case ASPECT_FREE:
        return {};
    case ASPECT_4_3:
        return {4, 3};
    case ASPECT_16_9:
        return {16, 9};
    default:
        return {1, 1};
    }
}

// The dragged edge comes back in the handle alone. The rectangle is changed only with fixed
// proportions, and then only in the dimension across the drag. An unknown edge leaves both as they
// are.
void LimitStretchHandle(QRect& rect, QPoint& handle, int nEdge, const QRectF& canvas, SAspectRatio aspect,
                        int nMinHeight)
{
    if (nEdge == STRETCH_TOP)
        LimitTopHandle(rect, handle.ry(), canvas, aspect);
    else if (nEdge == STRETCH_RIGHT)
        LimitRightHandle(rect, handle.rx(), canvas, aspect, nMinHeight);
    else if (nEdge == STRETCH_BOTTOM)
        LimitBottomHandle(rect, handle.ry(), canvas, aspect);
    else if (nEdge == STRETCH_LEFT)
        LimitLeftHandle(rect, handle.rx(), canvas, aspect, nMinHeight);
}

QRect PlaceOnCanvas(QPointF point, QSize size, QSize canvas)
{
    // The right and bottom edges count as outside: a layer there would have no size.
    const bool bInside = point.x() < canvas.width() && point.y() < canvas.height();
    // Negative coordinates are pulled to 0, while a point past the right or bottom edge sends the
    // layer to the origin.
    const QPoint pos = bInside ? QPoint(Trunc(std::max(point.x(), 0.0)), Trunc(std::max(point.y(), 0.0))) : QPoint();
    // Cuts the size to what is left of the canvas: 800x600 at (1500, 900) on 1920x1080 becomes
    // 420x180.
    return {pos, size.boundedTo(canvas - QSize(pos.x(), pos.y()))};
}

// The first rectangle is in the item's coordinates, the second in the picture's. An unknown mode
// gives a default placement.
SFramePlacement PlaceFrame(int nScaleMode, QSizeF picture, QSizeF item)
{
    const QRectF wholePicture({}, picture);
    const QRectF wholeItem({}, item);
    switch (nScaleMode) {
    case SCALE_NONE:
        return {wholeItem & wholePicture, wholeItem & wholePicture};
    case SCALE_FIT:
        return {FitInside(picture, item), wholePicture};
    case SCALE_FILL:
        // The roles are swapped to crop the picture: for an item of 400x400, a picture of
        // 1920x1080 gives its middle 1080x1080, from x = 420.
        return {wholeItem, FitInside(item, picture)};
    case SCALE_STRETCH:
        return {wholeItem, wholePicture};
    default:
        return {};
    }
}
