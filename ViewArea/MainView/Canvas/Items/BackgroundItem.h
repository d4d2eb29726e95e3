#pragma once

#include "CanvasRecords.h"

#include <QGraphicsItem>
#include <QPixmap>

/// The canvas's background image. It is scaled while it is painted, so no enlarged copy of it ever exists.
class CBackgroundItem : public QGraphicsItem
{
public:
    /// The scales that the canvas properties offer. A project or a host may hold any other value.
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 10.0;

    /// Held in the range above; what is not a number at all is taken as 1.
    static double HoldScale(double dScale);
    /// Where the whole scaled image lies in the scene.
    static QRect GetImageRect(const SCanvasBackground& background, QSize imageSize);

    /// What reaches past the canvas's right or bottom edge is cut off.
    void SetBackground(const QImage& image, const SCanvasBackground& background, QSize canvasSize);

    QRectF boundingRect() const override { return m_rcShown; }
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

private:
    qint64 m_nImageKey = 0; ///< of the image that the pixmap was made from
    QPixmap m_pixmap;
    QRect m_rcImage;
    QRect m_rcShown;
};
