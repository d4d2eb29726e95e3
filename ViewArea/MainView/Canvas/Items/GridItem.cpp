/*
 * Draws the grid's dots in device pixels: it finds the columns and rows of the exposed part,
 * builds one row as an image and draws that at each row's height. CalcGridPoints serves both axes.
 */
#include "GridItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>

CGridItem::CGridItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
    // Without this flag Qt reports the whole bounding rectangle as exposed, and each paint would
    // cover the entire grid.
    setFlag(ItemUsesExtendedStyleOption);
}

QVector<int> CGridItem::CalcGridPoints(double dFrom, double dTo, double dScale, double dOffset) const
{
    QVector<int> pixels;
    // A dot lies on its line's pixel column, whose left edge a mirroring transform turns into the right one.
    const double dStart = dOffset + qMin(0.0, dScale);
    // From 45 to 100 with a spacing of 20, a scale of 0.5 and an offset of 3, i runs from 2 to 5
    // and gives pixels 23, 33, 43, 53. Zoomed far out, neighbouring dots share a pixel, which is
    // kept once.
    for (int i = qMax(0, qFloor(dFrom / m_nSpacing)); i <= qFloor(dTo / m_nSpacing); ++i) {
        const int nPixel = qFloor(static_cast<double>(i) * m_nSpacing * dScale + dStart);
        if (pixels.isEmpty() || pixels.last() != nPixel)
            pixels.append(nPixel);
    }
    // The caller takes the first and last entries as the image's left and right ends, so the order
    // has to ascend.
    if (dScale < 0.0)
        std::reverse(pixels.begin(), pixels.end());
    return pixels;
}

void CGridItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* /*pWidget*/)
{
    if (m_nSpacing < 1)
        return;
    const QTransform toScreen = pPainter->worldTransform();
    const QRectF& rcExposed = pOption->exposedRect;
    const QVector<int> columns =
        CalcGridPoints(rcExposed.left(), qMin(rcExposed.right(), rect().right()), toScreen.m11(), toScreen.dx());
    const QVector<int> rows =
        CalcGridPoints(rcExposed.top(), qMin(rcExposed.bottom(), rect().bottom()), toScreen.m22(), toScreen.dy());
    if (columns.isEmpty())
        return;

    // All rows look alike, so one is drawn and then stamped.
    QImage row(columns.last() - columns.first() + 1, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    for (const int nX : columns)
        row.setPixel(nX - columns.first(), 0, qPremultiply(m_color.rgba()));

    pPainter->setWorldTransform({});
    for (const int nY : rows)
        pPainter->drawImage(columns.first(), nY, row);
    pPainter->setWorldTransform(toScreen);
}
