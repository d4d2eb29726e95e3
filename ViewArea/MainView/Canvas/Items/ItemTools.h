#pragma once

#include <QGraphicsItem>

enum EnCanvasItemType
{
    ITEM_CABINET = QGraphicsItem::UserType + 1,
    ITEM_CONNECT_LINE,
    ITEM_CABINET_GROUP,
    ITEM_ACTIVE_AREA,
    ITEM_GRID,
    ITEM_CURSOR,
};

/// By how much the bounding rectangle of a cabinet or group item reaches past the faces.
constexpr int kItemMargin = 10;
constexpr QMargins kItemMargins{kItemMargin, kItemMargin, kItemMargin, kItemMargin};

constexpr QGraphicsItem::GraphicsItemFlags kMovableItemFlags =
    QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges;

/// By how much each layer lifts its cabinets and arrows in the stacking order.
constexpr double kZPerLayer = 3.0;

/// The colour of a string's marks, numbers and arrows.
constexpr QRgb kStringColor = qRgb(74, 74, 74);

bool IsCabinetOrGroup(const QGraphicsItem* pItem);

/// The face of a cabinet or group item in the scene. The pen makes it one pixel wider and higher than the record, so
/// its right and bottom edges are those on which a neighbour abuts.
QRect GetFace(const QGraphicsItem* pItem);

QRect GetFaceBounds(const QList<QGraphicsItem*>& items);

/// The items of one class, in their order.
template <class TItem>
QList<TItem*> FilterItems(const QList<QGraphicsItem*>& items)
{
    QList<TItem*> result;
    for (QGraphicsItem* pItem : items) {
        if (auto* pMatch = qgraphicsitem_cast<TItem*>(pItem))
            result.append(pMatch);
    }
    return result;
}

/// The nearest point at which a face may start: within the scene, and not left of or above ptMin.
QPoint ClampToScene(QPoint pt, const QGraphicsScene& scene, QPoint ptMin);

/// The same seen from behind the canvas, where the scene's right edge is the mirrored canvas's and so the controls'
/// left: the face may not reach past it, and a selection whose right edge lies ptMax.x further right may not either.
QPoint ClampToMirroredScene(const QRect& rcFace, const QGraphicsScene& scene, QPoint ptMin, QPoint ptMax);

/// An SVG resource as a square picture. Each size is rendered once and then shared.
QPixmap GetSvgPicture(const QString& strPath, int nSide);
