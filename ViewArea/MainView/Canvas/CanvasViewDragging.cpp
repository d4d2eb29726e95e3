#include "CanvasView.h"

#include "History.h"
#include "ItemTools.h"
#include "PreferenceControl.h"
#include "Snapping.h"

#include <QMouseEvent>

// The view drags the selection itself. Qt keeps the start positions of a drag until it sees the release, and after a
// rebuild or a lost release it would throw the items of the next drag to the origin.

namespace {

constexpr double kAltDragThreshold = 1.0;

bool IsMovableAndSelected(const QGraphicsItem* pItem)
{
    return pItem && pItem->isSelected() && pItem->flags().testFlag(QGraphicsItem::ItemIsMovable);
}

bool IsInSelection(const QGraphicsItem* pItem)
{
    return pItem->isSelected() || (pItem->parentItem() && pItem->parentItem()->isSelected());
}

} // namespace

/// Without the cabinets that their group takes along.
QList<QGraphicsItem*> CCanvasView::GetMovableSelection() const
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* pItem : m_pScene->selectedItems()) {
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
        DuplicateSelection();
    }
    m_bAltDragArmed = false;
    DragSelection();
    SnapSelection();
    emit UpdateNavigator();
}

void CCanvasView::DragSelection()
{
    if (m_listDragged.isEmpty()) {
        // A press with Ctrl leaves the selecting to the release, or to this first move.
        if (QGraphicsItem* pPressed = m_pScene->mouseGrabberItem())
            pPressed->setSelected(true);
        for (QGraphicsItem* pItem : GetMovableSelection())
            m_listDragged.append({pItem, pItem->pos() - m_ptDragLast});
    }
    m_ptDragLast = m_ptMouseScene;
    for (const auto& [pItem, offset] : qAsConst(m_listDragged))
        pItem->setPos(m_ptMouseScene + offset);
}

void CCanvasView::SnapSelection()
{
    const bool bToGrid = g_pPreferenceControl->IsSnapToGrid() && g_pPreferenceControl->IsShowGrid();
    const bool bToCabinets = g_pPreferenceControl->IsSnapToCabinet();
    const int nSpacing = m_pData->GetGridInfo().nSpacing;
    if (bToGrid ? nSpacing <= 0 : !bToCabinets)
        return;

    const QRect rcMoved = GetFaceBounds(m_pScene->selectedItems());
    QPoint offset;
    if (bToGrid)
        offset = SnapToGrid(rcMoved, nSpacing, m_pData->GetCanvasRect().size());
    if (bToCabinets)
        offset = SnapToEdges(rcMoved, GetSnapTargets(rcMoved, false), offset);
    for (const auto& dragged : qAsConst(m_listDragged))
        dragged.first->moveBy(offset.x(), offset.y());
}

/// Topmost first, so the canvas's own edges come last and win.
QVector<QRect> CCanvasView::GetSnapTargets(const QRect& rcMoved, bool bWithSelected) const
{
    const QRectF rcNear = rcMoved.adjusted(-kSnapSearchRange, -kSnapSearchRange, kSnapSearchRange, kSnapSearchRange);
    QVector<QRect> targets;
    for (const QGraphicsItem* pItem : m_pScene->items(rcNear, Qt::IntersectsItemBoundingRect)) {
        if (pItem == m_pCanvasRectItem)
            targets.append(pItem->sceneBoundingRect().toRect().adjusted(0, 0, 1, 1));
        else if (pItem->type() == ITEM_CABINET && (bWithSelected || !IsInSelection(pItem)))
            targets.append(GetFace(pItem));
    }
    return targets;
}

void CCanvasView::RecordDrag()
{
    if (m_pData->IsDragging() && GetOperateMode() != OPERATE_MODE_PAN)
        RecordOperation(OPERATE_MOVE_CABINET);
}

void CCanvasView::MoveSelectionBy(int nKey)
{
    const CEditScope edit = BeginCommand();
    UpdateMoveLimits(m_pScene->selectedItems());
    const int dx = int{nKey == Qt::Key_Right} - int{nKey == Qt::Key_Left};
    const int dy = int{nKey == Qt::Key_Down} - int{nKey == Qt::Key_Up};
    for (QGraphicsItem* pItem : GetMovableSelection())
        pItem->moveBy(dx, dy);
    m_pData->SetDragging(false);
    emit UpdateNavigator();
}
