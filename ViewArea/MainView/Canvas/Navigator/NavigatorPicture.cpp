/*
 * Turns a scene, a plain value holding the widget's size and the canvas's rectangles, into the
 * navigator's thumbnail. The margin comes off the widget first, then each axis gets its own scale
 * to fit the canvas into what is left, so the picture may be stretched. DrawNavigator works from
 * its argument alone, and operator== tells whether a new drawing could differ.
 */
#include "NavigatorPicture.h"

#include <QPainter>

namespace {

constexpr QColor kFrameColor{56, 58, 65};
constexpr QColor kBackColor{9, 10, 11};
constexpr QColor kAreaColor{56, 59, 66};
constexpr QColor kCabinetColor{137, 144, 156};
constexpr int kFrameWidth = 2;

float GetScale(int nContent, int nCanvas)
{
    // A widget no larger than its margins, or an empty canvas, gives 0 and never reaches the
    // division.
    return nContent > 0 && nCanvas > 0 ? static_cast<float>(nContent) / static_cast<float>(nCanvas) : 0.0F;
}

} // namespace

QRect SNavigatorScene::GetContentRect() const
{
    return QRect(QPoint(), widgetSize)
        .adjusted(kNavigatorMargin, kNavigatorMargin, -kNavigatorMargin, -kNavigatorMargin);
}

float SNavigatorScene::GetScaleX() const
{
    return GetScale(GetContentRect().width(), canvasSize.width());
}

float SNavigatorScene::GetScaleY() const
{
    return GetScale(GetContentRect().height(), canvasSize.height());
}

QRect SNavigatorScene::MapRect(const QRect& rect) const
{
    // The cast drops the fraction: at a scale of 0.05, x = 1010 becomes 50 and, with the margin,
    // 55.
    const auto mapX = [this](int n) { return static_cast<int>(n * GetScaleX()); };
    const auto mapY = [this](int n) { return static_cast<int>(n * GetScaleY()); };
    return {mapX(rect.x()) + kNavigatorMargin, mapY(rect.y()) + kNavigatorMargin, mapX(rect.width()),
            mapY(rect.height())};
}

bool SNavigatorScene::operator==(const SNavigatorScene& other) const
{
    return widgetSize == other.widgetSize && canvasSize == other.canvasSize && areas == other.areas &&
           cabinets == other.cabinets;
}

QImage DrawNavigator(const SNavigatorScene& scene)
{
    QImage picture(scene.widgetSize, QImage::Format_ARGB32_Premultiplied);
    // An empty widget size gives a null image, on which no painter can begin.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrameColor, kFrameWidth));
    painter.setBrush(kBackColor);
    painter.drawRoundedRect(picture.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth), kFrameWidth,
                            kFrameWidth);
    for (const QRect& rcArea : scene.areas)
        painter.fillRect(scene.MapRect(rcArea), kAreaColor);

    // Unlike MapRect this keeps fractions, so that small neighbouring cabinets aren't shifted
    // against each other by rounding.
    const QTransform toPicture(scene.GetScaleX(), 0, 0, scene.GetScaleY(), kNavigatorMargin, kNavigatorMargin);
    painter.setPen(QPen(kCabinetColor, 0));
    painter.setBrush(kCabinetColor);
    for (const QRect& rcCabinet : scene.cabinets)
        painter.drawRect(toPicture.mapRect(QRectF(rcCabinet)));
    return picture;
}
