#include "CanvasView.h"

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasViewData.h"
#include "PropertyPages.h"

#include <algorithm>

namespace {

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
        const QPoint ptMin = rcFace.topLeft() - rcBounds.topLeft();
        const QPoint ptMax = rcBounds.bottomRight() - rcFace.bottomRight();
        if (auto* pCabinet = qgraphicsitem_cast<CCabinetItem*>(pItem))
            pCabinet->SetMoveMargins(ptMin, ptMax);
        else if (auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(pItem))
            pGroup->SetMoveMargins(ptMin, ptMax);
    }
}

} // namespace

QList<int> CCanvasView::GetSelectionPages(bool bWithCabinets)
{
    if (bWithCabinets)
        return {PROPERTY_CABINET, PROPERTY_CABINET_ARRANGE, PROPERTY_CABINET_WIRING};
    return {PROPERTY_GROUP, PROPERTY_GROUP_ARRANGE};
}

void CCanvasView::SelectChanged()
{
    ItemChanged(false);
}

void CCanvasView::ItemChanged(bool bKeep)
{
    if (m_bItemUpdating)
        return;
    if (g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD) {
        ShowOtherPages({PROPERTY_ADD_CABINET, PROPERTY_ADD_ARRAY});
        return;
    }

    const QList<int> shown = g_pRuntimeControl->GetPropertyIDs();
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    if (selection.isEmpty()) {
        if (shown.contains(PROPERTY_GROUP) || shown.contains(PROPERTY_CABINET) || shown.contains(PROPERTY_ADD_CABINET))
            ShowPropertyPages({});
        return;
    }

    const QList<CCabinetItem*> cabinets = FilterItems<CCabinetItem>(selection);
    m_pData->SetSelectionMovable(std::none_of(cabinets.begin(), cabinets.end(), [](const CCabinetItem* pCabinet) {
        return pCabinet->GetShownInfo().m_bLocked;
    }));
    SetMoveMargins(selection);

    const bool bOnCanvas = g_pRuntimeControl->GetCurrentView() == CUi::VIEW_CANVAS;
    if (bOnCanvas && m_pData->GetViewMode() != VIEW_MODE_HEAT_MAP && (!bKeep || shown.isEmpty()))
        ShowOtherPages(GetSelectionPages(!cabinets.isEmpty()));
}
