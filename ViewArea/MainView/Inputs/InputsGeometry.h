#pragma once

#include <QList>
#include <QRect>

/// How far the selection has to move to lie against the nearest edges of the targets, given from the top of the stack
/// down. The search ends with the first target after which both axes have an edge.
QPointF GetSnapOffset(const QRectF& selection, const QList<QRectF>& targets);

/// The nearest of the edges if one is close enough, else the coordinate itself.
int SnapToEdges(int nCoordinate, const QList<double>& edges);

/// Width over height for an EnSignalAspectRatio; 0 when it is free.
float GetAspectFactor(int nAspectRatio);

/// Keeps the dragged handle of an edge on the canvas. With an aspect factor, the next edge clockwise follows it, and
/// holds the handle back when it reaches the canvas's edge itself.
void LimitStretchHandle(QRect& rect, QPoint& handle, int nEdge, const QRectF& canvas, float fAspect, int nMinHeight);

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
