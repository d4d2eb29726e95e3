#pragma once

#include <QBrush>

class QPainter;

/// The fill of a cabinet in an EnHealthState; null for any other value.
const QBrush* FindStateBrush(int nState);

/// Paints the category's name at the top left of the sensor map and the states' colours at its top right.
void PaintCaption(QPainter& painter, const QString& strName);
void PaintLegend(QPainter& painter, int nViewWidth, bool bWithWarning);
