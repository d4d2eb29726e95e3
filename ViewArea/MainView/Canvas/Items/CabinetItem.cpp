/*
 * Represents one cabinet on the canvas and carries changes both ways between its item and its
 * record. UpdateFromInfo takes a copy of the record and sets flags, visibility, selection, place
 * and stacking from it. Moves and selections by the user arrive in itemChange, are limited or
 * checked there, then written to the record and queued for the control. Records hold scene
 * positions, while the item's own position is relative to its group, so the group's offset is
 * added or taken off on the way.
 */
#include "CabinetItem.h"

#include "CabinetGroupItem.h"
#include "CanvasViewData.h"
#include "ConnectLineItem.h"

#include <QScopedValueRollback>

namespace {

constexpr double kHalfPen = 0.5;
constexpr int kMinDragDistance = 6;

// Port and string position only order cabinets within a layer. On layer order 0, an unselected
// cabinet at port 2 and position 15 gets 4.002015, and selecting it adds 1.
constexpr double kZPerPort = 0.001;
constexpr double kZPerPosition = 0.000001;
constexpr double kZUnselected = 4.0;
constexpr double kZSelected = 5.0;

} // namespace

CCabinetItem::CCabinetItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
}

void CCabinetItem::SetInfo(SCanvasCabinetRecord* pInfo)
{
    // Unlike for a group, null leaves the present record in place.
    if (!pInfo)
        return;
    m_pInfo = pInfo;
    UpdateFromInfo();
}

void CCabinetItem::UpdateFromInfo()
{
    if (!m_pInfo) {
        hide();
        return;
    }

    // Keeps itemChange from treating the position set below as a drag, which would clamp it and
    // send it back.
    const QScopedValueRollback updating(m_bUpdating, true);
    SetMoveMargins({}, {});
    m_shown = m_pData->Read(*m_pInfo);
    m_nViewMode = m_pData->GetViewMode();
    const SCanvasInfoFlags infoFlags = m_pData->GetInfoFlags();
    m_bShowIndex = infoFlags.m_bShowTopologyIndex;

    const bool bEditMode = m_nViewMode == VIEW_MODE_EDIT || m_nViewMode == VIEW_MODE_REAR_EDIT;
    const bool bMovable = bEditMode && infoFlags.m_bCabinetEditEnabled && !m_shown.m_bLocked && !m_shown.m_bBackup;
    GraphicsItemFlags itemFlags = bMovable ? kMovableItemFlags : ItemIsSelectable;
    // setFlags replaces all the flags, so the one that AddCabinet set for a grouped cabinet has to
    // be set again.
    setFlags(itemFlags.setFlag(ItemStacksBehindParent, parentItem() != nullptr));

    // In this order, because a hidden item cannot be selected.
    setVisible(m_shown.m_bVisible);
    // Catches a record that says selected while the item was not, as hiding such an item triggers
    // no deselection.
    if (m_shown.m_bSelected && !m_shown.m_bVisible)
        SetSelected(false);
    setSelected(m_shown.m_bSelected);
    m_ptDragCheck = m_shown.GetRect().topLeft();
    SetCabinetRect(m_shown.GetRect());
    UpdateStacking(m_shown.m_bSelected);
}

void CCabinetItem::SetStringPos(int nPos)
{
    if (nPos <= STRING_TAIL)
        m_nStringPos = nPos;
}

void CCabinetItem::UpdateLines() const
{
    // At either end of a string one of the two lines is missing.
    for (CConnectLineItem* pLine : {m_pInLine, m_pOutLine}) {
        if (pLine)
            pLine->UpdatePosition();
    }
}

void CCabinetItem::SetMoveMargins(QPoint ptMin, QPoint ptMax)
{
    m_ptMinOffset = ptMin;
    m_ptMaxOffset = ptMax;
}

void CCabinetItem::SetPosition(QPoint pt)
{
    // Compares with the shown copy, so a cabinet that has not moved queues nothing.
    if (pt != m_shown.GetRect().topLeft())
        QueuePosition(pt);
}

void CCabinetItem::MoveBy(int dx, int dy)
{
    // Starts from the stored record, because the shown copy may be behind it. The item itself
    // stays until the next refresh.
    if (m_pInfo)
        QueuePosition(m_pData->Read(*m_pInfo).GetRect().topLeft() + QPoint(dx, dy));
}

void CCabinetItem::QueuePosition(QPoint pt)
{
    if (!m_pInfo)
        return;
    // Both copies change within one edit. The message is queued afterwards and carries the new
    // rectangle.
    m_pData->Edit([&] {
        m_pInfo->m_nX = m_shown.m_nX = pt.x();
        m_pInfo->m_nY = m_shown.m_nY = pt.y();
    });
    m_pData->AddSendData(SEND_CABINET_POS, m_shown.m_id, m_shown.GetRect());
}

// Changes the record and tells the control, but leaves the item's own selection to setSelected.
void CCabinetItem::SetSelected(bool bSelected)
{
    if (!m_pInfo)
        return;
    m_pData->Edit([&] { m_pInfo->m_bSelected = m_shown.m_bSelected = bSelected; });
    m_pData->AddSendData(SEND_CABINET_SELECTED, m_shown.m_id, bSelected);
}

void CCabinetItem::SetCabinetRect(const QRect& rect)
{
    const QRectF rcFace(QPointF(), rect.size());
    // The face starts at the item's origin and the place is held in pos. In a group dragged by 40,
    // a cabinet at scene x 500 gets 460.
    const QPointF pt = rect.topLeft() - GetParentOffset();
    // Spares the group from computing its bounds again when nothing has changed.
    if (rcFace == this->rect() && pt == pos())
        return;
    setRect(rcFace);
    setPos(pt);
    UpdateGroupBounds();
}

QRectF CCabinetItem::GetOutline() const
{
    return rect().adjusted(-kHalfPen, -kHalfPen, kHalfPen, kHalfPen);
}

/// The outline in whole pixels, which is one more than the face in each direction, and the margin.
QRectF CCabinetItem::boundingRect() const
{
    return rect().adjusted(-kItemMargin, -kItemMargin, kItemMargin + 1, kItemMargin + 1);
}

// Leaves out the margin of the bounding rectangle, so a click beside the cabinet does not hit it.
QPainterPath CCabinetItem::shape() const
{
    QPainterPath path;
    path.addRect(GetOutline());
    return path;
}

/// A group stays where it was dragged to until the next refresh.
QPoint CCabinetItem::GetParentOffset() const
{
    return parentItem() ? parentItem()->scenePos().toPoint() : QPoint();
}

// Takes the selection as an argument because Qt announces the change before isSelected gives the
// new state.
void CCabinetItem::UpdateStacking(bool bSelected)
{
    const double dZ = m_shown.m_nLayerOrder * kZPerLayer + m_shown.m_nPort * kZPerPort +
                      m_shown.m_nTopologyIndex * kZPerPosition + (bSelected ? kZSelected : kZUnselected);
    if (dZ != zValue())
        setZValue(dZ);
}

void CCabinetItem::UpdateGroupBounds() const
{
    if (auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(parentItem()))
        pGroup->InvalidateBounds();
}

QVariant CCabinetItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (!scene() || !m_pInfo)
        return value;
    if (change == ItemSelectedChange)
        DealSelectedChange(value.toBool());
    else if (change == ItemPositionChange && !m_bUpdating)
        return LimitPosition(value.toPoint());
    else if (change == ItemPositionHasChanged && !m_bUpdating)
        DealMoved();
    return value;
}

void CCabinetItem::DealSelectedChange(bool bSelected)
{
    // A new selection starts the drag check again from the present place.
    m_bDragCheck = true;
    m_ptDragCheck = m_shown.GetRect().topLeft();
    UpdateStacking(bSelected);
    // Being hidden deselects the item against its record. The control must hear of that, or a later Delete would take
    // cabinets that nobody sees.
    if (!m_bUpdating || bSelected != m_shown.m_bSelected)
        SetSelected(bSelected);
    if (bSelected)
        m_pData->AddSendData(SEND_CURRENT_LAYER, 0, m_shown.m_layerId);
    else
        SetMoveMargins({}, {});
}

QPointF CCabinetItem::LimitPosition(QPoint pt) const
{
    if (!m_pData->IsSelectionMovable())
        return pos();
    const QPoint offset = GetParentOffset();
    // Rear edit clamps the whole rectangle with both margins, where plain edit needs only the
    // corner and the lower one.
    if (m_nViewMode == VIEW_MODE_REAR_EDIT)
        return ClampToMirroredScene({pt + offset, rect().size().toSize()}, *scene(), m_ptMinOffset, m_ptMaxOffset) -
               offset;
    return ClampToScene(pt + offset, *scene(), m_ptMinOffset) - offset;
}

void CCabinetItem::DealMoved()
{
    const QPoint pt = pos().toPoint() + GetParentOffset();
    // A move of 5 pixels both ways is not yet a drag, but 6 along one axis is. After that, going
    // back does not undo it until the selection changes.
    if (qAbs(pt.x() - m_ptDragCheck.x()) >= kMinDragDistance || qAbs(pt.y() - m_ptDragCheck.y()) >= kMinDragDistance)
        m_bDragCheck = false;
    if (!m_bDragCheck)
        m_pData->SetDragging(true);
    // Even a move below the drag distance is recorded; the check only holds back the dragging
    // state.
    QueuePosition(pt);
    // The group frame and the lines depend on this cabinet's place and do not follow by
    // themselves.
    UpdateGroupBounds();
    UpdateLines();
}
