#include "GraphicsScene.h"

#include <QGraphicsItem>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

CGraphicsScene::CGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setItemIndexMethod(NoIndex);
}

QList<QGraphicsItem*> CGraphicsScene::GetItemsTopmostFirst() const
{
    // Without an index, items(Qt::SortOrder) answers every item, the hidden ones too, in the order of adding: among
    // items of one z value, the later is above. The z values are read once, not at every comparison.
    const QList<QGraphicsItem*> all = items();
    std::vector<std::pair<qreal, QGraphicsItem*>> byZ;
    byZ.reserve(std::size_t(all.size()));
    std::transform(all.crbegin(), all.crend(), std::back_inserter(byZ),
                   [](QGraphicsItem* pItem) { return std::make_pair(pItem->zValue(), pItem); });
    std::stable_sort(byZ.begin(), byZ.end(),
                     [](const auto& above, const auto& below) { return above.first > below.first; });
    QList<QGraphicsItem*> sorted;
    sorted.reserve(all.size());
    for (const auto& [dZ, pItem] : byZ)
        sorted.append(pItem);
    return sorted;
}
