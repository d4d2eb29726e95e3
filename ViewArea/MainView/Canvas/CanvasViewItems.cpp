#include "CanvasView.h"

#include "ActiveAreaItem.h"
#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "ConnectLineItem.h"
#include "RuntimeControl.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

constexpr int kLineZ = 6;

using CabinetLink = std::pair<CCabinetItem*, CCabinetItem*>;

/// Port by port: each string in its order, then the cabinets outside it.
std::pair<int, int> GetCreationKey(const CCabinetItem* pItem)
{
    const SCanvasCabinetRecord& rec = pItem->GetShownInfo();
    return {rec.m_nPort, rec.IsInString() ? rec.m_nTopologyIndex : std::numeric_limits<int>::max()};
}

/// In the records' order within each key.
QList<CCabinetItem*> CreateCabinets(const CabinetMap& records)
{
    QList<CCabinetItem*> items;
    items.reserve(records.size());
    for (SCanvasCabinetRecord* pRec : records) {
        items.append(new CCabinetItem);
        items.last()->SetInfo(pRec);
    }

    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return GetCreationKey(a) < GetCreationKey(b); });
    return items;
}

/// The arrows of one string and the cabinets that mark its ends.
struct SStringPlan
{
    QVector<CabinetLink> links;
    QVector<std::pair<CCabinetItem*, int>> marks;
};

/// A gap in the positions leaves a gap in the arrows, and the string without a tail.
SStringPlan PlanString(const QMap<int, CCabinetItem*>& string)
{
    SStringPlan plan;
    if (string.size() == 1)
        plan.marks.append(std::pair(string.first(), STRING_HEAD));

    for (int i = 0; i + 1 < string.size(); ++i) {
        CCabinetItem* pFrom = string.value(i);
        CCabinetItem* pTo = string.value(i + 1);
        if (!pFrom || !pTo)
            continue;
        if (i == 0)
            plan.marks.append(std::pair(pFrom, STRING_HEAD));
        if (i + 2 == string.size())
            plan.marks.append(std::pair(pTo, STRING_TAIL));
        plan.links.append(CabinetLink(pFrom, pTo));
    }
    return plan;
}

/// Stacks the arrows under it and draws nothing itself.
class CLineHolder : public QGraphicsItem
{
public:
    CLineHolder() { setFlag(ItemHasNoContents); }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter* /*pPainter*/, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/) override {}
};

bool ShowsLines(int nViewMode)
{
    return nViewMode == VIEW_MODE_EDIT || nViewMode == VIEW_MODE_REAR_EDIT;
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
        // A cabinet selected or deselected stacks otherwise, and its group with it when it is the group's first.
        QSet<CCabinetGroupItem*> restacked;
        for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem)) {
            const double dZ = pCabinet->zValue();
            pCabinet->UpdateFromInfo();
            if (auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(pCabinet->parentItem());
                pGroup && pCabinet->zValue() != dZ)
                restacked.insert(pGroup);
        }
        for (CCabinetGroupItem* pGroup : qAsConst(restacked))
            RestackGroup(pGroup);
        IndexPortCabinets(); // a refresh may move cabinets to other ports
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
    items.insert(items.end(), m_listSpareLine.cbegin(), m_listSpareLine.cend());
    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return a->zValue() < b->zValue(); });

    m_listDragged.clear();
    m_listLineItem.clear();
    m_listSpareLine.clear();
    m_mapPortCabinets.clear();
    m_listCabinetItem.clear();
    m_listGroupItem.clear();
    qDeleteAll(items);
}

void CCanvasView::CreateItems()
{
    const QScopedValueRollback updating(m_bItemUpdating, true);
    m_nItemsCommit = m_pData->GetStructureCommits(); // before the records are read, so that a later commit counts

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
    IndexPortCabinets();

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

    if (!ShowsLines(m_pData->GetViewMode()))
        return;
    // Made here, among the other new items, rather than by the first step that needs one.
    for (const CCabinetItem* pCabinet : qAsConst(m_listCabinetItem))
        GetLineHolder(pCabinet->GetShownInfo().m_nLayerOrder);
    for (const QMap<int, CCabinetItem*>& string : qAsConst(strings)) {
        const SStringPlan plan = PlanString(string);
        for (const auto& [pCabinet, nPos] : plan.marks)
            pCabinet->SetStringPos(nPos);
        for (const auto& [pFrom, pTo] : plan.links)
            CreateLine(pFrom, pTo);
    }
}

void CCanvasView::CreateLine(CCabinetItem* pFrom, CCabinetItem* pTo)
{
    auto* pLine = new CConnectLineItem(pFrom, pTo);
    pFrom->SetOutLine(pLine);
    pTo->SetInLine(pLine);
    const int nLayerOrder = qMax(pFrom->GetShownInfo().m_nLayerOrder, pTo->GetShownInfo().m_nLayerOrder);
    pLine->setZValue(kZPerLayer * nLayerOrder + kLineZ);
    m_pScene->addItem(pLine);
    m_listLineItem.append(pLine);
}

void CCanvasView::IndexPortCabinets()
{
    m_mapPortCabinets.clear();
    for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem))
        m_mapPortCabinets[pCabinet->GetShownInfo().m_nPort].append(pCabinet);
}

bool CCanvasView::ArePortItemsCurrent() const
{
    return ShowsLines(m_pData->GetViewMode()) && m_pData->GetStructureCommits() == m_nItemsCommit;
}

std::pair<CabinetMap, CabinetMap> CCanvasView::GetPortRecords(int nPort) const
{
    std::pair<CabinetMap, CabinetMap> records;
    auto& [connected, unconnected] = records;
    if (!ArePortItemsCurrent()) {
        m_pData->GetConnectedCabinets(nPort, connected);
        m_pData->GetUnconnectedCabinets(nPort, unconnected);
        return records;
    }
    for (const CCabinetItem* pCabinet : m_mapPortCabinets.value(nPort)) {
        SCanvasCabinetRecord* pRec = pCabinet->GetInfo();
        if (!pRec->m_bRemoved && pRec->m_nPort == nPort)
            (pRec->IsInString() ? connected : unconnected).insert(pRec->m_id, pRec);
    }
    return records;
}

/// The items end as a rebuild would make them, but only the cabinets whose position or marks changed, and the arrows
/// that came or went, are touched and repainted.
void CCanvasView::UpdateStringItems(int nPort)
{
    if (!ArePortItemsCurrent() || CutChangesStacking(nPort))
        return UpdateCabinetItem();

    {
        const QScopedValueRollback updating(m_bItemUpdating, true);
        m_listDragged.clear();

        // In the records' order, so that of two cabinets at one position the same one wins as in a rebuild.
        QList<CCabinetItem*> cabinets = m_mapPortCabinets.value(nPort);
        std::sort(cabinets.begin(), cabinets.end(),
                  [](const auto* a, const auto* b) { return a->GetShownInfo().m_id < b->GetShownInfo().m_id; });

        QMap<int, CCabinetItem*> string;
        QSet<CCabinetGroupItem*> groups;
        for (CCabinetItem* pCabinet : qAsConst(cabinets)) {
            if (m_pData->Read(pCabinet->GetInfo()->m_nTopologyIndex) != pCabinet->GetShownInfo().m_nTopologyIndex) {
                pCabinet->UpdateFromInfo();
                pCabinet->update();
                if (auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(pCabinet->parentItem()))
                    groups.insert(pGroup);
            }
            if (pCabinet->GetShownInfo().IsInString())
                string.insert(pCabinet->GetShownInfo().m_nTopologyIndex, pCabinet);
        }
        const SStringPlan plan = PlanString(string);
        RelinkString(cabinets, plan.links);

        for (CCabinetGroupItem* pGroup : qAsConst(groups))
            RestackGroup(pGroup);
        QHash<CCabinetItem*, int> marks;
        for (const auto& [pCabinet, nPos] : plan.marks)
            marks.insert(pCabinet, nPos);
        for (CCabinetItem* pCabinet : qAsConst(cabinets)) {
            const int nPos = marks.value(pCabinet, STRING_INNER);
            if (nPos == pCabinet->GetStringPos())
                continue;
            pCabinet->SetStringPos(nPos);
            pCabinet->update();
            if (CConnectLineItem* pLine = pCabinet->GetOutLine())
                pLine->update(); // a head's arrow starts on its circle
        }
    }
    ShowModeTip();
    AnnounceItems();
}

/// Cabinets outside a string stack alike, and so in the order in which they were made: those of the strings first, then
/// the others in the records' order. A cabinet that a cut takes out of its string stays where it was made, which only
/// shows where its outline overlaps that of another of them with the same parent, layer and selection, made in the
/// other order than a rebuild would; a rebuild then puts it in its place. Outlines take a pixel beyond the face on the
/// right and at the bottom, so those of cabinets side by side overlap.
bool CCanvasView::CutChangesStacking(int nPort) const
{
    struct SLoose
    {
        const CCabinetItem* pItem;
        QRect rcOutline;
        int nMade; ///< among the port's items
    };
    const QList<CCabinetItem*> port = m_mapPortCabinets.value(nPort);
    QVector<SLoose> loose;
    QVector<SLoose> cut;
    for (int i = 0; i < port.size(); ++i) {
        const CCabinetItem* pCabinet = port[i];
        if (pCabinet->GetInfo()->m_bRemoved || m_pData->Read(pCabinet->GetInfo()->m_nTopologyIndex) >= 0)
            continue;
        loose.append({pCabinet, pCabinet->GetShownInfo().GetRect().adjusted(0, 0, 1, 1), i});
        if (pCabinet->GetShownInfo().IsInString())
            cut.append(loose.last());
    }
    if (cut.isEmpty())
        return false;

    const auto stackOtherwise = [](const SLoose& a, const SLoose& b) {
        const SCanvasCabinetRecord& recA = a.pItem->GetShownInfo();
        const SCanvasCabinetRecord& recB = b.pItem->GetShownInfo();
        return a.pItem != b.pItem && a.pItem->parentItem() == b.pItem->parentItem() &&
               recA.m_nLayerOrder == recB.m_nLayerOrder && recA.m_bSelected == recB.m_bSelected &&
               (a.nMade < b.nMade) != (recA.m_id < recB.m_id) && a.rcOutline.intersects(b.rcOutline);
    };
    // By their left edges, so that each cut cabinet looks only at those that may reach it.
    const auto leftOf = [](const SLoose& entry) { return entry.rcOutline.left(); };
    std::sort(loose.begin(), loose.end(), [&](const auto& a, const auto& b) { return leftOf(a) < leftOf(b); });
    const int nWidest = std::max_element(loose.cbegin(), loose.cend(), [](const auto& a, const auto& b) {
                            return a.rcOutline.width() < b.rcOutline.width();
                        })->rcOutline.width();
    for (const SLoose& cutOne : qAsConst(cut)) {
        auto it = std::lower_bound(loose.cbegin(), loose.cend(), cutOne.rcOutline.left() - nWidest,
                                   [&](const auto& other, int nLeft) { return leftOf(other) < nLeft; });
        for (; it != loose.cend() && leftOf(*it) <= cutOne.rcOutline.right(); ++it) {
            if (stackOtherwise(cutOne, *it))
                return true;
        }
    }
    return false;
}

/// Keeps the arrows that are still wanted, deletes the others and adds the missing ones.
void CCanvasView::RelinkString(const QList<CCabinetItem*>& cabinets, const QVector<CabinetLink>& links)
{
    QHash<CabinetLink, CConnectLineItem*> old;
    for (CCabinetItem* pCabinet : cabinets) {
        if (CConnectLineItem* pLine = pCabinet->GetOutLine())
            old.insert({pLine->GetStartItem(), pLine->GetEndItem()}, pLine);
        pCabinet->SetInLine(nullptr);
        pCabinet->SetOutLine(nullptr);
    }
    for (const auto& [pFrom, pTo] : links) {
        if (CConnectLineItem* pLine = old.take({pFrom, pTo})) {
            pFrom->SetOutLine(pLine);
            pTo->SetInLine(pLine);
        } else {
            AddLine(pFrom, pTo);
        }
    }
    if (old.isEmpty())
        return;

    const QSet<CConnectLineItem*> gone(old.cbegin(), old.cend());
    const auto isGone = [&](CConnectLineItem* pLine) { return gone.contains(pLine); };
    m_listLineItem.erase(std::remove_if(m_listLineItem.begin(), m_listLineItem.end(), isGone), m_listLineItem.end());
    for (CConnectLineItem* pLine : gone)
        RetireLine(pLine);
}

/// Adding an item to the top of the scene re-sorts all the others there, and removing one searches them, which a wall
/// of thousands would pay for with each cabinet linked or cut. So an arrow that a step adds takes a spare one, or goes
/// under the holder of its layer, which stacks where the arrows of that layer do.
void CCanvasView::AddLine(CCabinetItem* pFrom, CCabinetItem* pTo)
{
    const int nLayerOrder = qMax(pFrom->GetShownInfo().m_nLayerOrder, pTo->GetShownInfo().m_nLayerOrder);
    const double dZ = kZPerLayer * nLayerOrder + kLineZ;
    CConnectLineItem* pLine = nullptr;
    if (!m_listSpareLine.isEmpty()) {
        pLine = m_listSpareLine.takeLast();
        pLine->SetStartItem(pFrom);
        pLine->SetEndItem(pTo);
        pLine->UpdatePosition();
    } else {
        pLine = new CConnectLineItem(pFrom, pTo, GetLineHolder(nLayerOrder));
    }
    pLine->setZValue(dZ);
    pFrom->SetOutLine(pLine);
    pTo->SetInLine(pLine);
    m_listLineItem.append(pLine);
}

QGraphicsItem* CCanvasView::GetLineHolder(int nLayerOrder)
{
    QGraphicsItem*& pHolder = m_mapLineHolder[nLayerOrder];
    if (!pHolder) {
        pHolder = new CLineHolder;
        pHolder->setZValue(kZPerLayer * nLayerOrder + kLineZ);
        m_pScene->addItem(pHolder);
    }
    return pHolder;
}

/// An arrow at the top of the scene stays there, hidden, for the next step to take.
void CCanvasView::RetireLine(CConnectLineItem* pLine)
{
    if (pLine->parentItem()) {
        delete pLine;
        return;
    }
    pLine->hide();
    pLine->SetStartItem(nullptr);
    pLine->SetEndItem(nullptr);
    m_listSpareLine.append(pLine);
}

/// A group stacks where the first of its cabinets that a rebuild would create lies.
void CCanvasView::RestackGroup(CCabinetGroupItem* pGroup)
{
    const QList<CCabinetItem*> cabinets = pGroup->GetCabinets();
    const auto first = std::min_element(cabinets.cbegin(), cabinets.cend(), [](const auto* a, const auto* b) {
        return std::pair(GetCreationKey(a), a->GetShownInfo().m_id) <
               std::pair(GetCreationKey(b), b->GetShownInfo().m_id);
    });
    if (first != cabinets.cend())
        pGroup->setZValue((*first)->zValue());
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
