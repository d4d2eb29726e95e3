#include "GraphicsScene.h"

#include <QGraphicsItem>

#include <algorithm>

CGraphicsScene::CGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setItemIndexMethod(NoIndex);
}

QList<QGraphicsItem*> CGraphicsScene::GetItemsTopmostFirst() const
{
    // Without an index, items(Qt::SortOrder) answers in the order of adding; only a search by area sorts.
    const QList<QGraphicsItem*> all = items();
    if (all.isEmpty())
        return {};
    // Not QRectF::united, which passes over an item of no width or height.
    QRectF area = all.constFirst()->sceneBoundingRect();
    for (const QGraphicsItem* pItem : all) {
        const QRectF rect = pItem->sceneBoundingRect();
        area.setCoords(std::min(area.left(), rect.left()), std::min(area.top(), rect.top()),
                       std::max(area.right(), rect.right()), std::max(area.bottom(), rect.bottom()));
    }
    return items(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}
