/*
 * Geometry helpers that the canvas items share, and a cached renderer for SVG icons.
 */
#include "ItemTools.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

bool IsCabinetOrGroup(const QGraphicsItem* pItem)
{
    return pItem && (pItem->type() == ITEM_CABINET || pItem->type() == ITEM_CABINET_GROUP);
}

QRect GetFace(const QGraphicsItem* pItem)
{
    return pItem->sceneBoundingRect().toRect() - kItemMargins;
}

QRect GetFaceBounds(const QList<QGraphicsItem*>& items)
{
    QRect rcBounds;
    for (const QGraphicsItem* pItem : items) {
        if (const QRect rcFace = GetFace(pItem); !rcFace.isEmpty()) // a group may have no cabinets
            rcBounds |= rcFace;
    }
    return rcBounds;
}

QPoint ClampToScene(QPoint pt, const QGraphicsScene& scene, QPoint ptMin)
{
    QRect rcAllowed = scene.sceneRect().toRect();
    // One positive coordinate is enough to replace the whole corner. In a scene of 1000 by 500 at
    // the origin, ptMin (30, 0) turns (5, 700) into (30, 499).
    if (ptMin.x() > 0 || ptMin.y() > 0)
        rcAllowed.setTopLeft(ptMin);
    return {qMin(rcAllowed.right(), qMax(pt.x(), rcAllowed.left())),
            qMin(rcAllowed.bottom(), qMax(pt.y(), rcAllowed.top()))};
}

QPoint ClampToMirroredScene(const QRect& rcFace, const QGraphicsScene& scene, QPoint ptMin, QPoint ptMax)
{
    const QRect rcScene = scene.sceneRect().toRect();
    // In a scene 1000 wide at the origin, a face 101 wide with ptMax.x at 50 may start at 849 at
    // most. If that falls left of the scene, the scene's left edge wins.
    const int nRight = rcScene.right() + 1 - rcFace.width() - qMax(0, ptMax.x());
    return {qMax(rcScene.left(), qMin(rcFace.left(), nRight)),
            qMin(rcScene.bottom(), qMax(rcFace.top(), qMax(rcScene.top(), ptMin.y())))};
}

QPixmap GetSvgPicture(const QString& strPath, int nSide)
{
    const QString strKey = strPath + QString::number(nSide);
    QPixmap picture;
    if (QPixmapCache::find(strKey, &picture))
        return picture;

    picture = QPixmap(nSide, nSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(strPath).render(&painter);
    // Painting has to end before the pixmap is copied into the cache. The cache may drop entries
    // when full; the next call then renders again.
    painter.end();
    QPixmapCache::insert(strKey, picture);
    return picture;
}
