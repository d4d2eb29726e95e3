#pragma once

#include <QPainter>

#include <cmath>

/// Marks the signals that are selected or under the mouse.
constexpr QColor kInputsHighlightColor(237, 129, 29);

/// A pen about one device pixel wide at the painter's scale.
inline QPen MakeOutlinePen(const QPainter& painter, const QColor& color)
{
    return {color, std::round(static_cast<float>(1.0 / painter.transform().m11()))};
}

/// Four separate lines, so that a dash pattern starts afresh on each.
inline void DrawOutline(QPainter& painter, const QRectF& rect)
{
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}
