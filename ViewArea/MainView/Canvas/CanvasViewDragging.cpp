#include "CanvasView.h"

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasDataSendThread.h"
#include "ItemTools.h"
#include "PreferenceControl.h"
#include "Snapping.h"

#include <QMouseEvent>

#include <algorithm>
#include <iterator>

// The view drags the selection itself. Qt keeps the start positions of a drag until it sees the release, and after a
// rebuild or a lost release it would throw the items of the next drag to the origin.

namespace {

constexpr double kAltDragThreshold = 1.0;
/// Screen pixels by which the pointer may tremble after a press without moving anything.
constexpr int kDragStartDistance = 6;

bool IsMovableAndSelected(const QGraphicsItem* pItem)
{
    return pItem && pItem->isSelected() && pItem->flags().testFlag(QGraphicsItem::ItemIsMovable);
}

bool IsInSelection(const QGraphicsItem* pItem)
{
    return pItem->isSelected() || (pItem->parentItem() && pItem->parentItem()->isSelected());
}

} // namespace

/// The selected cabinets and groups in the order in which the view built them, which is the order of their memory. The
/// scene's own list comes in the order of its hash, and a step of a drag of the whole wall that went by it would reach
/// each item at random.
QList<QGraphicsItem*> CCanvasView::GetSelectionInOrder() const
{
    QList<QGraphicsItem*> items;
    const auto collect = [&](const auto& list) {
        std::copy_if(list.cbegin(), list.cend(), std::back_inserter(items),
                     [](const QGraphicsItem* pItem) { return pItem->isSelected(); });
    };
    collect(m_listGroupItem);
    collect(m_listCabinetItem);
    return items;
}

/// Without the cabinets that their group takes along.
QList<QGraphicsItem*> CCanvasView::GetMovableSelection() const
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* pItem : GetSelectionInOrder()) {
        if (IsMovableAndSelected(pItem) && !IsMovableAndSelected(pItem->parentItem()))
            items.append(pItem);
    }
    return items;
}

void CCanvasView::MoveInSelectMode(QMouseEvent* event)
{
    HitTestResizeHandles(event->pos());
    QGraphicsView::mouseMoveEvent(event);
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;

    if (m_bBandAllowed && !event->buttons().testFlag(Qt::RightButton))
        MoveRubberBand();
    if (!m_bPressedOnItem)
        return;

    const CEditScope edit(m_pData);
    if (m_bAltDragArmed && event->modifiers().testFlag(Qt::AltModifier)) {
        const QPointF travel = m_ptMouseScene - m_ptDragLast;
        if (qAbs(travel.x()) <= kAltDragThreshold && qAbs(travel.y()) <= kAltDragThreshold)
            return;
        SelectPressedItem();
        // A copy that waited for the tremble distance would stay hidden on its source after a short drag.
        m_bDragFollowing = DuplicateSelection();
    }
    m_bAltDragArmed = false;

    const QPoint travel = event->pos() - m_ptDragPress;
    if (!m_bDragFollowing && qAbs(travel.x()) < kDragStartDistance && qAbs(travel.y()) < kDragStartDistance)
        return;
    m_bDragFollowing = true;
    DragSelection();
    SnapSelection();
    emit UpdateNavigator();
}

/// After a press on an item, the moves drag the selection.
void CCanvasView::ArmDrag(const QGraphicsItem* pPressed, QPoint ptView)
{
    m_bPressedOnItem = pPressed && pPressed->flags().testFlag(QGraphicsItem::ItemIsMovable);
    m_ptDragPress = ptView;
    m_ptDragLast = mapToScene(ptView);
    UpdateMoveLimits(m_pScene->selectedItems()); // a selection made while adding has none yet
}

/// A press with Ctrl leaves the selecting to the release, or to the first move.
void CCanvasView::SelectPressedItem()
{
    if (QGraphicsItem* pPressed = m_pScene->mouseGrabberItem())
        pPressed->setSelected(true);
}

void CCanvasView::DragSelection()
{
    if (m_listDragged.isEmpty()) {
        SelectPressedItem();
        for (QGraphicsItem* pItem : GetMovableSelection())
            m_listDragged.append({pItem, pItem->pos() - m_ptDragLast});
    }
    m_ptDragLast = m_ptMouseScene;
    for (const auto& [pItem, offset] : qAsConst(m_listDragged))
        MoveDraggedItem(pItem, m_ptMouseScene + offset);
}

/// The item may refuse the place, or take another one.
void CCanvasView::MoveDraggedItem(QGraphicsItem* pItem, QPointF pt)
{
    const QPointF ptBefore = pItem->pos();
    pItem->setPos(pt);
    m_bDragMoved = m_bDragMoved || pItem->pos() != ptBefore;
}

void CCanvasView::SnapSelection()
{
    const bool bToGrid = g_pPreferenceControl->IsSnapToGrid() && g_pPreferenceControl->IsShowGrid();
    const bool bToCabinets = g_pPreferenceControl->IsSnapToCabinet();
    const int nSpacing = m_pData->GetGridInfo().nSpacing;
    if (bToGrid ? nSpacing <= 0 : !bToCabinets)
        return;

    const QRect rcMoved = GetFaceBounds(GetSelectionInOrder());
    QPoint offset;
    if (bToGrid)
        offset = SnapToGrid(rcMoved, nSpacing);
    const QPoint gridOffset = offset;
    if (bToCabinets)
        offset = SnapToEdges(rcMoved, GetSnapTargets(rcMoved, false), gridOffset);
    // Copies snap beside their sources as beside any cabinet, but not back onto them, where they would hide.
    if (!m_setCopySources.isEmpty() && OverlapsInside(rcMoved.translated(offset), m_rcCopySources)) {
        if (bToCabinets)
            offset = SnapToEdges(rcMoved, GetSnapTargets(rcMoved, false, false), gridOffset);
        offset = KeepOffSources(rcMoved, m_rcCopySources, offset);
    }
    if (offset.isNull())
        return;
    for (const auto& dragged : qAsConst(m_listDragged))
        MoveDraggedItem(dragged.first, dragged.first->pos() + offset);
}

/// The grid's lines are the controls', which rear edit mirrors with the canvas. A face holds its right edge, so its
/// mirror image starts a column further left than the cabinet's.
QPoint CCanvasView::SnapToGrid(const QRect& rcMoved, int nSpacing) const
{
    const QSize canvas = m_pData->GetCanvasRect().size();
    if (m_pData->GetViewMode() != VIEW_MODE_REAR_EDIT)
        return ::SnapToGrid(rcMoved, nSpacing, canvas);
    const QPoint offset = ::SnapToGrid(m_pData->MirrorInRearEdit(rcMoved).translated(1, 0), nSpacing, canvas);
    return {-offset.x(), offset.y()};
}

/// Topmost first, so the canvas's own edges come last and win. Without bWithSources, the sources of the copies of an
/// Alt-drag are left out.
QVector<QRect> CCanvasView::GetSnapTargets(const QRect& rcMoved, bool bWithSelected, bool bWithSources) const
{
    const auto isCopySource = [&](const QGraphicsItem* pItem) {
        const auto* pCabinet = qgraphicsitem_cast<const CCabinetItem*>(pItem);
        return !bWithSources && !m_setCopySources.isEmpty() && pCabinet->GetInfo() &&
               m_setCopySources.contains(pCabinet->GetInfo()->m_id);
    };
    const QRectF rcNear = rcMoved.adjusted(-kSnapSearchRange, -kSnapSearchRange, kSnapSearchRange, kSnapSearchRange);
    QVector<QRect> targets;
    for (const QGraphicsItem* pItem : m_pScene->items(rcNear, Qt::IntersectsItemBoundingRect)) {
        if (pItem == m_pCanvasRectItem)
            targets.append(pItem->sceneBoundingRect().toRect().adjusted(0, 0, 1, 1));
        else if (pItem->type() == ITEM_CABINET && (bWithSelected || !IsInSelection(pItem)) && !isCopySource(pItem))
            targets.append(GetFace(pItem));
    }
    return targets;
}

/// However the drag ends. Moves of less than the items' own drag distance count too, so that undo covers every place.
/// Copies that end exactly on their sources would hide there, so they go again and the drag records nothing.
void CCanvasView::RecordDrag()
{
    // The host may have changed the selection meanwhile, and then the copies stay.
    const bool bCopiesOnSources = !m_listCopies.isEmpty() && GetSelectedCabinets(true).keys() == m_listCopies &&
                                  GetFaceBounds(m_pScene->selectedItems()) == m_rcCopySources;
    m_setCopySources.clear();
    m_rcCopySources = QRect();
    m_listCopies.clear();
    if (bCopiesOnSources) {
        const CEditScope edit(m_pData);
        DeleteSelection();
        m_pSendWorker->Flush();
        m_bDragMoved = false;
    } else if (std::exchange(m_bDragMoved, false) || m_pData->IsDragging()) {
        RecordEdit(OPERATE_MOVE_CABINET);
    }
    m_pData->SetDragging(false);
}

void CCanvasView::MoveSelectionBy(int nKey)
{
    const CEditScope edit(m_pData);
    UpdateMoveLimits(m_pScene->selectedItems());
    const int dx = int{nKey == Qt::Key_Right} - int{nKey == Qt::Key_Left};
    const int dy = int{nKey == Qt::Key_Down} - int{nKey == Qt::Key_Up};
    for (QGraphicsItem* pItem : GetMovableSelection())
        pItem->moveBy(dx, dy);
    m_pData->SetDragging(false);
    emit UpdateNavigator();
}
