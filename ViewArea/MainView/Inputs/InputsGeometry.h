#pragma once

#include <QList>
#include <QRect>

/// How far the selection has to move to lie against the nearest edges of the targets, given from the top of the stack
/// down. The search ends with the first target after which both axes have an edge.
QPointF GetSnapOffset(const QRectF& selection, const QList<QRectF>& targets);

/// The nearest of the edges if one is close enough, else the coordinate itself.
int SnapToEdges(int nCoordinate, const QList<double>& edges);

/// The proportions that an aspect lock keeps, as whole numbers, so that a side follows from the other exactly; a side
/// that falls between two pixels is cut to the shorter one.
struct SAspectRatio
{
    int nWidth = 0; ///< 0 when free
    int nHeight = 0;

    bool IsFree() const { return nWidth == 0; }
    int GetHeight(int nOfWidth) const { return static_cast<int>(qint64(nOfWidth) * nHeight / nWidth); }
    int GetWidth(int nOfHeight) const { return static_cast<int>(qint64(nOfHeight) * nWidth / nHeight); }
    /// The narrowest width whose height, cut as GetHeight cuts it, is at least that.
    int GetWidthReaching(int nOfHeight) const
    {
        return static_cast<int>((qint64(nOfHeight) * nWidth + nHeight - 1) / nHeight);
    }
};

/// For an EnSignalAspectRatio; an unknown one keeps a square.
SAspectRatio GetAspectRatio(int nAspectRatio);

/// Keeps the dragged handle of an edge on the canvas. A right or bottom handle lies just outside the rectangle. With an
/// aspect lock, the next edge clockwise follows it, and holds the handle back when it reaches the canvas's edge itself.
void LimitStretchHandle(QRect& rect, QPoint& handle, int nEdge, const QRectF& canvas, SAspectRatio aspect,
                        int nMinHeight);

/// The rectangle of a signal of that size dropped with its top-left corner at the point.
QRect PlaceOnCanvas(QPointF point, QSize size, QSize canvas);

/// Which part of a picture goes where in its item.
struct SFramePlacement
{
    QRectF target;
    QRectF source;
};

/// Empty for an unknown EnSignalScaleMode.
SFramePlacement PlaceFrame(int nScaleMode, QSizeF picture, QSizeF item);
