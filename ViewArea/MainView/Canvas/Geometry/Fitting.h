#pragma once

#include <QSize>

constexpr QSize kMaxSceneSize{32768, 16384};

/// The zoom at which the canvas fits into the view with a margin. A small canvas is enlarged by a whole factor.
float CalcFitScale(QSize view, QSize canvas);

/// Twice the canvas, so that there is room to park cabinets.
QSize CalcSceneSize(QSize canvas);

QSize CalcNavigatorSize(QSize canvas);

/// The canvas pixels between two ticks of a ruler: 1, 2, 5, 10, 20 and so on.
int CalcTickStep(double dZoom);
