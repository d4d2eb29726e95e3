#pragma once

#include <QImage>
#include <QRect>
#include <QVector>

/// The frame round the navigator's thumbnail, in widget pixels.
constexpr int kNavigatorMargin = 5;

/// All that the navigator's thumbnail depends on. The rectangles are in canvas pixels.
struct SNavigatorScene
{
    QRect GetContentRect() const;
    /// Navigator pixels per canvas pixel; 0 while there is nothing to show.
    float GetScaleX() const;
    float GetScaleY() const;
    /// To the navigator's whole pixels.
    QRect MapRect(const QRect& rect) const;

    bool operator==(const SNavigatorScene& other) const;

    QSize widgetSize;
    QSize canvasSize;
    QVector<QRect> areas;
    QVector<QRect> cabinets;
};

/// Safe in any thread.
QImage DrawNavigator(const SNavigatorScene& scene);
