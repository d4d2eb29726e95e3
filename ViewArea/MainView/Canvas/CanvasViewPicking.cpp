#include "CanvasView.h"

#include "CabinetControl.h"
#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "PreferenceControl.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

/// A press this near to a cabinet or group starts no rubber band.
constexpr int kBandClearance = 4;
constexpr double kMinBandSide = 5.0;
/// Lets a band drawn along the faces contain the items' margins too.
constexpr double kBandGrowth = 12.0;
/// Below it the scene takes an item as not there.
constexpr double kLeastSeenOpacity = 0.001;

bool IsGroup(const QGraphicsItem* pItem)
{
    return pItem->type() == ITEM_CABINET_GROUP;
}

void Toggle(QGraphicsItem* pItem)
{
    pItem->setSelected(!pItem->isSelected());
}

/// As its shape: a group with its margin, a cabinet without.
QRectF GetSceneOutline(const QGraphicsItem* pItem)
{
    const auto* pCabinet = qgraphicsitem_cast<const CCabinetItem*>(pItem);
    return pCabinet ? pCabinet->mapRectToScene(pCabinet->GetOutline()) : pItem->sceneBoundingRect();
}

} // namespace

QGraphicsItem* CCanvasView::FindItemAt(QPointF ptScene) const
{
    const QList<QGraphicsItem*> items = m_pScene->items(ptScene);
    const auto it = std::find_if(items.begin(), items.end(), IsCabinetOrGroup);
    return it == items.end() ? nullptr : *it;
}

/// As the scene decides it, but without asking the scene, which would build the shape of every arrow for that.
bool CCanvasView::HasItemAt(QPointF ptScene) const
{
    const auto isAt = [&](const QGraphicsItem* pItem) {
        return pItem->isVisible() && pItem->effectiveOpacity() >= kLeastSeenOpacity &&
               pItem->sceneBoundingRect().intersects(QRectF(ptScene, QSizeF(1, 1))) &&
               pItem->contains(pItem->mapFromScene(ptScene));
    };
    return std::any_of(m_listCabinetItem.cbegin(), m_listCabinetItem.cend(), isAt) ||
           std::any_of(m_listGroupItem.cbegin(), m_listGroupItem.cend(), isAt);
}

CCabinetItem* CCanvasView::FindCabinetAt(QPointF ptScene) const
{
    return FilterItems<CCabinetItem>(m_pScene->items(ptScene)).value(0);
}

void CCanvasView::PressLeft(QMouseEvent* event)
{
    HitTestResizeHandles(event->pos());
    const QPointF ptScene = mapToScene(event->pos());
    const QGraphicsItem* pTop = m_pScene->itemAt(ptScene, {});

    if (IsCabinetOrGroup(pTop) || (pTop && pTop->type() == ITEM_CONNECT_LINE)) {
        if (HandlePressModifiers(event))
            return;
        QGraphicsView::mousePressEvent(event);
        ArmDrag(m_pScene->mouseGrabberItem(), event->pos());
        return;
    }

    const QRectF rcNear(static_cast<int>(ptScene.x() - kBandClearance), static_cast<int>(ptScene.y() - kBandClearance),
                        2 * kBandClearance, 2 * kBandClearance);
    const QList<QGraphicsItem*> nearby = m_pScene->items(rcNear);
    m_bBandAllowed = std::none_of(nearby.begin(), nearby.end(), IsCabinetOrGroup);
    m_ptBandOrigin = ptScene;
    QGraphicsView::mousePressEvent(event);
}

bool CCanvasView::HandlePressModifiers(QMouseEvent* event)
{
    const QPointF ptScene = mapToScene(event->pos());
    const bool bControl = event->modifiers().testFlag(Qt::ControlModifier);

    // Shift reaches a cabinet inside its group.
    CCabinetItem* pCabinet = event->modifiers().testFlag(Qt::ShiftModifier) ? FindCabinetAt(ptScene) : nullptr;
    if (pCabinet) {
        if (!bControl)
            m_pScene->clearSelection();
        Toggle(pCabinet);
        return true;
    }
    if (bControl) {
        const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
        if (selection.isEmpty())
            return false;
        if (ToggleItemAt(ptScene, selection))
            return true;
        // Beside selected cabinets, a press on a group's margin toggles nothing, and Alt can still duplicate.
        if (std::all_of(selection.begin(), selection.end(), IsGroup))
            return false;
    }

    m_bAltDragArmed = event->modifiers().testFlag(Qt::AltModifier);
    return false;
}

/// Among groups it toggles a group, and a loose cabinet replaces them; otherwise it toggles cabinets.
bool CCanvasView::ToggleItemAt(QPointF ptScene, const QList<QGraphicsItem*>& selection)
{
    const bool bOnlyGroups = std::all_of(selection.begin(), selection.end(), IsGroup);
    QGraphicsItem* pItem = bOnlyGroups ? FindItemAt(ptScene) : FindCabinetAt(ptScene);
    if (!pItem)
        return false;
    if (bOnlyGroups && !IsGroup(pItem))
        m_pScene->clearSelection();
    Toggle(pItem);
    return true;
}

bool CCanvasView::IsOnSelection(QPointF ptScene) const
{
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    return std::any_of(selection.begin(), selection.end(),
                       [&](const QGraphicsItem* pItem) { return pItem->sceneBoundingRect().contains(ptScene); });
}

/// A press on the selection keeps it; any other selects what is under it, or nothing.
void CCanvasView::SelectForMenu(QPointF ptScene)
{
    const CEditScope edit = BeginCommand();
    QGraphicsItem* pItem = FindItemAt(ptScene);
    if (pItem && IsOnSelection(ptScene))
        return;

    ClearSelectedRecords();
    if (const auto* pCabinet = qgraphicsitem_cast<CCabinetItem*>(pItem)) {
        pCabinet->GetInfo()->m_bSelected = true;
        g_pCabinetControl->SetCabinetSelected(pCabinet->GetInfo()->m_id, true);
    } else if (const auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(pItem)) {
        pGroup->GetInfo()->m_bSelected = true;
        g_pCabinetControl->SetGroupSelected(pGroup->GetInfo()->m_id, true);
    }
    UpdateCabinetInfo();
    SelectChanged();
}

void CCanvasView::MoveRubberBand()
{
    m_rcBand = QRectF(m_ptBandOrigin, m_ptMouseScene).normalized();
    m_bBandLeftward = m_ptMouseScene.x() <= m_ptBandOrigin.x();
    m_bBandActive = m_rcBand.width() > kMinBandSide && m_rcBand.height() > kMinBandSide;
    viewport()->update();
}

/// A band that selects by touch takes a group instead of its cabinets.
void CCanvasView::FinishRubberBand()
{
    const QRectF rcBand = m_rcBand.adjusted(-kBandGrowth, -kBandGrowth, kBandGrowth, kBandGrowth);
    const int nMode = g_pPreferenceControl->GetBoxSelectMode();
    const bool bByTouch = nMode == BOX_SELECT_TOUCHED || (nMode == BOX_SELECT_BY_DIRECTION && m_bBandLeftward);
    SelectItems([&](const QGraphicsItem* pItem) {
        if (!bByTouch)
            return rcBand.contains(GetSceneOutline(pItem));
        return !(pItem->parentItem() && pItem->parentItem()->isSelected()) && rcBand.intersects(GetSceneOutline(pItem));
    });
}
