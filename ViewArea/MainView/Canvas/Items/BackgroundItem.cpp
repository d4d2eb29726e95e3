/*
 * Shows an image scaled and cut to the canvas. SetBackground works out the rectangles, and paint
 * maps the visible part back to the unscaled pixmap.
 */
#include "BackgroundItem.h"

#include <QPainter>

#include <cmath>
#include <limits>

double CBackgroundItem::HoldScale(double dScale)
{
    return std::isnan(dScale) ? 1.0 : qBound(kMinScale, dScale, kMaxScale);
}

QRect CBackgroundItem::GetImageRect(const SCanvasBackground& background, QSize imageSize)
{
    const double dScale = HoldScale(background.dScale);
    const auto scaled = [dScale](int nLength) {
        // Capped as a double, because converting a value beyond the int range is undefined.
        return static_cast<int>(qMin(nLength * dScale, static_cast<double>(std::numeric_limits<int>::max())));
    };
    return {background.nX, background.nY, scaled(imageSize.width()), scaled(imageSize.height())};
}

void CBackgroundItem::SetBackground(const QImage& image, const SCanvasBackground& background, QSize canvasSize)
{
    // Moving or scaling the same image does not convert it again.
    if (std::exchange(m_nImageKey, image.cacheKey()) != image.cacheKey())
        m_pixmap = QPixmap::fromImage(image);

    // Must come before m_rcShown changes, since that is the bounding rectangle.
    prepareGeometryChange();
    m_rcImage = GetImageRect(background, image.size());
    const QSize room = canvasSize - QSize(background.nX, background.nY);
    // On a canvas 1000 wide, an image at x 900 and 300 wide is cut to 100. One that starts past
    // the edge gets an empty rectangle.
    m_rcShown = {m_rcImage.topLeft(), m_rcImage.size().boundedTo(room).expandedTo({0, 0})};
    setVisible(background.bShow && !image.isNull());
}

void CBackgroundItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    if (m_rcShown.isEmpty())
        return;
    // With 100 of 300 scaled pixels shown, a pixmap 600 wide gives its first 200.
    const QRectF rcSource(0, 0, static_cast<double>(m_pixmap.width()) * m_rcShown.width() / m_rcImage.width(),
                          static_cast<double>(m_pixmap.height()) * m_rcShown.height() / m_rcImage.height());
    pPainter->drawPixmap(m_rcShown, m_pixmap, rcSource);
}
