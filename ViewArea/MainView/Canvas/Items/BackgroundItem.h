#pragma once

#include "CanvasRecords.h"

#include <QGraphicsItem>
#include <QPixmap>

/// The canvas's background image. It is scaled while it is painted, so no enlarged copy of it ever exists.
class CBackgroundItem : public QGraphicsItem
{
public:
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
