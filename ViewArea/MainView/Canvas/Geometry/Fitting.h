#pragma once

#include <QRect>

constexpr QSize kMaxSceneSize{32768, 16384};

/// The zoom at which the canvas fits into the view with a margin. A small canvas is enlarged by a whole factor.
float CalcFitScale(QSize view, QSize canvas);

/// Twice the canvas, so that there is room to park cabinets.
QSize CalcSceneSize(QSize canvas);

/// From the origin, twice the canvas and never less than the canvas itself, which in rear edit lies further right. The
/// mirrored canvas's right edge is then the scene's.
QRect CalcSceneRect(const QRect& rcCanvas);

QSize CalcNavigatorSize(QSize canvas);

/// The canvas pixels between two ticks of a ruler: 1, 2, 5, 10, 20 and so on.
int CalcTickStep(double dZoom);
