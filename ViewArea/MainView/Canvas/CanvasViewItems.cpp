#include "CanvasView.h"

#include "ActiveAreaItem.h"
#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "ConnectLineItem.h"
#include "RuntimeControl.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace {

constexpr int kLineZ = 6;

/// Port by port: each string in its order, then the cabinets outside it.
QList<CCabinetItem*> CreateCabinets(const CabinetMap& records)
{
    QList<CCabinetItem*> items;
    items.reserve(records.size());
    for (SCanvasCabinetRecord* pRec : records) {
        items.append(new CCabinetItem);
        items.last()->SetInfo(pRec);
    }

    const auto key = [](const CCabinetItem* pItem) {
        const SCanvasCabinetRecord& rec = pItem->GetShownInfo();
        return std::pair(rec.m_nPort, rec.IsInString() ? rec.m_nTopologyIndex : std::numeric_limits<int>::max());
    };
    std::stable_sort(items.begin(), items.end(), [&](const auto* a, const auto* b) { return key(a) < key(b); });
    return items;
}

} // namespace

void CCanvasView::UpdateCabinetItem(bool bRepaint)
{
    DeleteItems();
    m_pData->RemoveDeletedRecords();
    if (m_pData->GetViewMode() == VIEW_MODE_VIDEO_ONLY)
        return;

    CreateItems();
    if (bRepaint)
        viewport()->update();
    ShowModeTip();
    AnnounceItems();
}

void CCanvasView::UpdateCabinetInfo()
{
    {
        const QScopedValueRollback updating(m_bItemUpdating, true);
        m_listDragged.clear();
        m_pScene->update(); // spares the scene a dirty region for every item
        for (CCabinetGroupItem* pGroup : qAsConst(m_listGroupItem))
            pGroup->UpdateFromInfo();
        for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem))
            pCabinet->UpdateFromInfo();
        for (CConnectLineItem* pLine : qAsConst(m_listLineItem))
            pLine->UpdatePosition();
    }
    viewport()->update();
    AnnounceItems();
}

void CCanvasView::DeleteItems()
{
    const QScopedValueRollback updating(m_bItemUpdating, true);
    // Until its posted calls have run, the scene searches a list of all new items for each one that goes.
    QCoreApplication::sendPostedEvents(m_pScene, QEvent::MetaCall);
    m_pScene->update();

    // It also looks for each item from the start of a list that it keeps in stacking order.
    std::vector<QGraphicsItem*> items(m_listGroupItem.cbegin(), m_listGroupItem.cend());
    std::copy_if(m_listCabinetItem.cbegin(), m_listCabinetItem.cend(), std::back_inserter(items),
                 [](const CCabinetItem* pCabinet) { return !pCabinet->parentItem(); });
    items.insert(items.end(), m_listLineItem.cbegin(), m_listLineItem.cend());
    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return a->zValue() < b->zValue(); });

    m_listDragged.clear();
    m_listLineItem.clear();
    m_listCabinetItem.clear();
    m_listGroupItem.clear();
    qDeleteAll(items);
}

void CCanvasView::CreateItems()
{
    const QScopedValueRollback updating(m_bItemUpdating, true);

    GroupMap groupRecords;
    m_pData->GetGroupMap(groupRecords);
    QHash<QUuid, CCabinetGroupItem*> groups;
    for (auto it = groupRecords.cbegin(); it != groupRecords.cend(); ++it) {
        m_listGroupItem.append(new CCabinetGroupItem);
        m_listGroupItem.last()->SetInfo(*it);
        groups.insert(it.key(), m_listGroupItem.last());
    }

    CabinetMap cabinetRecords;
    m_pData->GetCabinetMap(cabinetRecords);
    m_listCabinetItem = CreateCabinets(cabinetRecords);

    QMap<int, QMap<int, CCabinetItem*>> strings;
    for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem)) {
        const SCanvasCabinetRecord& rec = pCabinet->GetShownInfo();
        if (rec.IsInString())
            strings[rec.m_nPort].insert(rec.m_nTopologyIndex, pCabinet);
        if (CCabinetGroupItem* pGroup = groups.value(rec.m_groupId))
            pGroup->AddCabinet(pCabinet);
        else
            m_pScene->addItem(pCabinet);
    }
    for (CCabinetGroupItem* pGroup : qAsConst(m_listGroupItem)) {
        pGroup->UpdateLockState();
        m_pScene->addItem(pGroup);
    }

    const int nViewMode = m_pData->GetViewMode();
    if (nViewMode != VIEW_MODE_EDIT && nViewMode != VIEW_MODE_REAR_EDIT)
        return;
    for (const QMap<int, CCabinetItem*>& string : qAsConst(strings))
        CreateLines(string);
}

/// A gap in the positions leaves a gap in the arrows, and the string without a tail.
void CCanvasView::CreateLines(const QMap<int, CCabinetItem*>& string)
{
    if (string.size() == 1)
        string.first()->SetStringPos(STRING_HEAD);

    for (int i = 0; i + 1 < string.size(); ++i) {
        CCabinetItem* pFrom = string.value(i);
        CCabinetItem* pTo = string.value(i + 1);
        if (!pFrom || !pTo)
            continue;
        if (i == 0)
            pFrom->SetStringPos(STRING_HEAD);
        if (i + 2 == string.size())
            pTo->SetStringPos(STRING_TAIL);

        auto* pLine = new CConnectLineItem(pFrom, pTo);
        pFrom->SetOutLine(pLine);
        pTo->SetInLine(pLine);
        const int nLayerOrder = qMax(pFrom->GetShownInfo().m_nLayerOrder, pTo->GetShownInfo().m_nLayerOrder);
        pLine->setZValue(kZPerLayer * nLayerOrder + kLineZ);
        m_pScene->addItem(pLine);
        m_listLineItem.append(pLine);
    }
}

void CCanvasView::AnnounceItems()
{
    m_pActiveAreaItem->InvalidateCabinets();
    emit UpdateNavigator();
    if (g_pRuntimeControl->GetOperateMode() != OPERATE_MODE_ADD)
        ItemChanged(true);
    if (g_pRuntimeControl->GetCurrentView() == CUi::VIEW_OSCM)
        emit NotifyOSCMUpdateCabinate();
}
