#include "Invariants.h"

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasView.h"
#include "CanvasViewData.h"

#include <algorithm>

namespace {

using CabinetInfoMap = QMap<QUuid, SCabinetInfo>;

QString FindBusyFlag(const CCanvasViewData& store)
{
    if (store.IsSending())
        return "the sending flag is set";
    if (store.IsDragging())
        return "the dragging flag is set";
    return store.IsPropertyEditing() ? "the editing flag is set" : QString();
}

QString FindOverfullPort(const CabinetInfoMap& cabinets)
{
    QMap<int, int> counts;
    for (const SCabinetInfo& cabinet : cabinets) {
        if (++counts[cabinet.nPort] > kMaxCabinetsPerPort)
            return QString("port %1 is overfull").arg(cabinet.nPort);
    }
    return {};
}

QRect GetSceneRect(const CCanvasViewData& store, const SCabinetInfo& cabinet)
{
    return store.MirrorInRearEdit({cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight});
}

QString CompareStore(const CCanvasViewData& store, const CabinetInfoMap& cabinets, const QList<QUuid>& groupIds)
{
    QMap<QUuid, SCanvasCabinetRecord> records;
    GroupMap groups;
    store.GetCabinetInfoMap(records);
    store.GetGroupMap(groups);
    if (records.keys() != cabinets.keys() || groups.keys() != groupIds)
        return "the store holds other cabinets or groups than the control";

    for (const SCabinetInfo& cabinet : cabinets) {
        const SCanvasCabinetRecord& rec = records[cabinet.id];
        if (rec.GetRect() != GetSceneRect(store, cabinet) ||
            std::tie(rec.m_nPort, rec.m_nTopologyIndex, rec.m_groupId, rec.m_layerId, rec.m_nType, rec.m_bSelected,
                     rec.m_bLocked) != std::tie(cabinet.nPort, cabinet.nTopologyIndex, cabinet.groupId, cabinet.layerId,
                                                cabinet.nType, cabinet.bSelected, cabinet.bLocked))
            return "the store's record differs: " + cabinet.id.toString();
    }
    return {};
}

QString CompareItem(CCabinetItem& item, const QRect& rect, const SCabinetInfo& cabinet, const QList<QUuid>& groupIds)
{
    if (QRect(item.scenePos().toPoint(), item.rect().size().toSize()) != rect)
        return "is misplaced";
    const SLayerRecord layer = g_pCanvasControl->GetLayer(cabinet.layerId);
    if (layer.id.isNull())
        return "is on a layer that does not exist";
    if (item.isVisible() != layer.bVisible)
        return layer.bVisible ? "is hidden on a visible layer" : "shows on a hidden layer";

    auto* pGroup = dynamic_cast<CCabinetGroupItem*>(item.parentItem());
    if ((pGroup ? pGroup->GetInfo()->m_id : QUuid()) !=
        (groupIds.contains(cabinet.groupId) ? cabinet.groupId : QUuid()))
        return "is in the wrong group";
    // Qt counts the members of a selected group as selected, and no hidden item.
    if (item.isVisible() && !(pGroup && pGroup->isSelected()) && item.isSelected() != cabinet.bSelected)
        return "is selected where the control's cabinet is not, or the reverse";
    return {};
}

QString CompareItems(const CCanvasViewData& store, const QGraphicsScene& scene, CabinetInfoMap cabinets,
                     const QList<QUuid>& groupIds)
{
    if (g_pRuntimeControl->GetViewMode() == VIEW_MODE_VIDEO_ONLY)
        cabinets.clear();
    for (QGraphicsItem* pItem : scene.items()) {
        auto* pCabinetItem = dynamic_cast<CCabinetItem*>(pItem);
        if (!pCabinetItem)
            continue;
        if (!pCabinetItem->GetInfo() || !cabinets.contains(pCabinetItem->GetInfo()->m_id))
            return "an item shows no cabinet of the control, or one that another item shows";
        const SCabinetInfo cabinet = cabinets.take(pCabinetItem->GetInfo()->m_id);
        const QString strBreach = CompareItem(*pCabinetItem, GetSceneRect(store, cabinet), cabinet, groupIds);
        if (!strBreach.isEmpty())
            return QString("the item of %1 %2").arg(cabinet.id.toString(), strBreach);
    }
    return cabinets.isEmpty() ? QString() : "no item shows " + cabinets.firstKey().toString();
}

} // namespace

QString FindBrokenInvariant(CWallFixture& wall)
{
    const CCanvasViewData& store = *CCanvasViewData::GetInstance();
    CabinetInfoMap cabinets;
    QMap<QUuid, SGroupInfo> groups;
    g_pCabinetControl->GetCabinetMap(cabinets);
    g_pCabinetControl->GetGroupMap(groups);

    const QString breaches[] = {FindBusyFlag(store), FindOverfullPort(cabinets),
                                CompareStore(store, cabinets, groups.keys()),
                                CompareItems(store, *wall.Find<CCanvasView>()->scene(), cabinets, groups.keys())};
    const auto it = std::find_if_not(std::begin(breaches), std::end(breaches), std::mem_fn(&QString::isEmpty));
    return it == std::end(breaches) ? QString() : *it;
}
