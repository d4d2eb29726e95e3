/*
 * Keeps the canvas selection, the property pages and the move limits of the selected items in
 * step. SelectItems changes the items in bulk with m_bItemUpdating raised, then passes through
 * SelectChanged and ItemChanged once for the whole set. ItemChanged reads the scene's selected
 * items, refreshes their limits and chooses the pages. SelectLike and ClearSelectedRecords start
 * from the other end: they write to the store and the cabinet control and do not touch the items.
 */
#include "CanvasView.h"

#include "CabinetControl.h"
#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "PropertyPages.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Pages that are already up, in the same order, are not asked for again.
void ShowOtherPages(const QList<int>& pages)
{
    if (pages != g_pRuntimeControl->GetPropertyIDs())
        ShowPropertyPages(pages);
}

/// Tells each item how far it lies inside the selection, so that the selection stops at the scene's edge as a whole.
void SetMoveMargins(const QList<QGraphicsItem*>& selection)
{
    const QRect rcBounds = GetFaceBounds(selection);
    for (QGraphicsItem* pItem : selection) {
        const QRect rcFace = GetFace(pItem);
        // In a selection whose bounds start at x = 100, a face at x = 300 gets a left margin of
        // 200 and the leftmost one gets 0, so both reach their limits at the same moment.
        const QPoint ptMin = rcFace.topLeft() - rcBounds.topLeft();
        const QPoint ptMax = rcBounds.bottomRight() - rcFace.bottomRight();
        if (auto* pCabinet = qgraphicsitem_cast<CCabinetItem*>(pItem))
            pCabinet->SetMoveMargins(ptMin, ptMax);
        else if (auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(pItem))
            pGroup->SetMoveMargins(ptMin, ptMax);
    }
}

} // namespace

// Callers pass true as soon as one cabinet is selected, so a mix of cabinets and groups gets the
// cabinet pages.
QList<int> CCanvasView::GetSelectionPages(bool bWithCabinets)
{
    if (bWithCabinets)
        return {PROPERTY_CABINET, PROPERTY_CABINET_ARRANGE, PROPERTY_CABINET_WIRING};
    return {PROPERTY_GROUP, PROPERTY_GROUP_ARRANGE};
}

void CCanvasView::SelectChanged()
{
    if (!m_bItemUpdating)
        EndNudge(); // the next arrow moves other cabinets
    ItemChanged(false);
}

void CCanvasView::ItemChanged(bool bKeep)
{
    // During a bulk change the selection is only half set, so nothing is derived from it until
    // SelectItems has lowered the flag.
    if (m_bItemUpdating)
        return;
    EndNudgeOfOtherSelection();
    if (g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD) {
        ShowOtherPages({PROPERTY_ADD_CABINET, PROPERTY_ADD_ARRAY});
        return;
    }

    const QList<int> shown = g_pRuntimeControl->GetPropertyIDs();
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    if (selection.isEmpty()) {
        // With nothing selected, the group, cabinet and add pages have no subject and are taken
        // down. If none of these is up, the pages on show stay.
        if (shown.contains(PROPERTY_GROUP) || shown.contains(PROPERTY_CABINET) || shown.contains(PROPERTY_ADD_CABINET))
            ShowPropertyPages({});
        return;
    }

    UpdateMoveLimits(selection);
    // The move limits are refreshed in every view, but the pages change only on the canvas and
    // outside the heat map. With bKeep, pages on show stay as they are, and new ones come only if
    // there are none.
    const bool bOnCanvas = g_pRuntimeControl->GetCurrentView() == CUi::VIEW_CANVAS;
    if (bOnCanvas && m_pData->GetViewMode() != VIEW_MODE_HEAT_MAP && (!bKeep || shown.isEmpty()))
        ShowOtherPages(GetSelectionPages(!FilterItems<CCabinetItem>(selection).isEmpty()));
}

void CCanvasView::UpdateMoveLimits(const QList<QGraphicsItem*>& selection)
{
    const QList<CCabinetItem*> cabinets = FilterItems<CCabinetItem>(selection);
    // One locked cabinet holds the whole selection in place. A selection of groups alone leaves
    // the list empty, for which none_of is true, so it counts as movable.
    m_pData->SetSelectionMovable(std::none_of(cabinets.begin(), cabinets.end(), [](const CCabinetItem* pCabinet) {
        return pCabinet->GetShownInfo().m_bLocked;
    }));
    SetMoveMargins(selection);
}

CabinetMap CCanvasView::GetSelectedCabinets(bool bWithGroups) const
{
    CabinetMap cabinets;
    m_pData->GetSelectedCabinets(cabinets, bWithGroups);
    return cabinets;
}

GroupMap CCanvasView::GetSelectedGroups() const
{
    GroupMap groups;
    m_pData->GetSelectedGroups(groups);
    return groups;
}

void CCanvasView::ShowPagesOfItemAt(QPointF ptScene)
{
    const QGraphicsItem* pItem = FindItemAt(ptScene);
    if (pItem && pItem->isSelected() && m_pData->GetViewMode() != VIEW_MODE_HEAT_MAP)
        ShowOtherPages(GetSelectionPages(!FilterItems<CCabinetItem>(m_pScene->selectedItems()).isEmpty()));
}

/// Groups come first, so that the rule for a cabinet can ask its group.
void CCanvasView::SelectItems(const std::function<bool(const QGraphicsItem*)>& isWanted)
{
    {
        // The inner block ends before SelectChanged is called. With the flag still raised,
        // ItemChanged would return at once and leave the pages and limits of the old selection.
        const QScopedValueRollback updating(m_bItemUpdating, true);
        m_pScene->update();
        for (CCabinetGroupItem* pGroup : qAsConst(m_listGroupItem))
            pGroup->setSelected(isWanted(pGroup));
        for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem))
            pCabinet->setSelected(isWanted(pCabinet));
    }
    SelectChanged();
}

void CCanvasView::SelectAll()
{
    const CEditScope edit = BeginCommand();
    SelectItems([](const QGraphicsItem*) { return true; });
}

/// Adds every cabinet that is like the first selected one; false when there is none. The items are left alone.
bool CCanvasView::SelectLike(bool (*isAlike)(const SCanvasCabinetRecord&, const SCanvasCabinetRecord&))
{
    const CabinetMap selection = GetSelectedCabinets(false);
    if (selection.isEmpty())
        return false;

    CabinetMap cabinets;
    m_pData->GetCabinetMap(cabinets);
    QList<QUuid> ids;
    for (SCanvasCabinetRecord* pRec : qAsConst(cabinets)) {
        // The model is the first cabinet in the map's order, which need not be the one clicked
        // first.
        if (isAlike(*selection.first(), *pRec)) {
            pRec->m_bSelected = true;
            ids.append(pRec->m_id);
        }
    }
    g_pCabinetControl->SetCabinetsSelected(ids, true);
    return true;
}

/// The items follow at their next update.
void CCanvasView::ClearSelectedRecords()
{
    m_pData->SetAllSelected(false);
    g_pCabinetControl->ClearSelection();
}
