/*
 * Lets the user move or stretch a rectangular scene item with the mouse. Hovering chooses between
 * the two from the area under the cursor, a press records the starting rectangle, and each mouse
 * move works out the new geometry from that start. Moves go through itemChange, where a position
 * is limited and then reported; stretches bypass that path and use their own limits and hooks. A
 * release, a lost mouse grab or a new press ends the gesture and sends the final report.
 */
#include "BaseGraphicsItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <algorithm>

namespace {

constexpr double kHandleScreenWidth = 7.0;

/// By row and column of the item's three by three areas.
constexpr EnStretchState kHandles[3][3] = {
    {STRETCH_TOP_LEFT, STRETCH_TOP, STRETCH_TOP_RIGHT},
    {STRETCH_LEFT, STRETCH_NONE, STRETCH_RIGHT},
    {STRETCH_BOTTOM_LEFT, STRETCH_BOTTOM, STRETCH_BOTTOM_RIGHT},
};

/// 0 at the near end, 2 at the far end, 1 between. The middle third always stays free for moving.
int GetArea(int nPos, int nLength, double dHandleWidth)
{
    // With a length of 12 and a handle of 7 the width becomes 4: positions 0 to 3 are near, 4 to 8
    // between, and 9 upward far.
    const double dWidth = std::min(dHandleWidth, nLength / 3.0);
    if (nPos < dWidth)
        return 0;
    return nPos > nLength - dWidth ? 2 : 1;
}

} // namespace

CBaseGraphicsItem::CBaseGraphicsItem(int nWidth, int nHeight)
    : m_size(std::max(nWidth, 0), std::max(nHeight, 0))
{
    // Without ItemSendsGeometryChanges, Qt would not pass position changes to itemChange, and
    // moves would be neither limited nor reported.
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    AdjustArea();
}

void CBaseGraphicsItem::SetLock(bool bLock)
{
    m_bLock = bLock;
    update();
}

void CBaseGraphicsItem::SetSelOffset(QPointF topLeft, QPointF bottomRight)
{
    m_selOffsetTopLeft = topLeft;
    m_selOffsetBottomRight = bottomRight;
}

void CBaseGraphicsItem::AdjustArea()
{
    // Keeps the handles equally wide on screen at every zoom: at scale 2 they are 3.5 item units
    // wide.
    m_dHandleWidth = kHandleScreenWidth / GetViewScale();
}

double CBaseGraphicsItem::GetViewScale() const
{
    // Only the scene's first view counts. An item without a scene, as during construction, gets
    // scale 1.
    const QGraphicsView* pView = scene() ? scene()->views().value(0) : nullptr;
    return pView ? pView->transform().m11() : 1.0;
}

int CBaseGraphicsItem::GetState(QPoint pos) const
{
    const int nRow = GetArea(pos.y(), m_size.height(), m_dHandleWidth);
    const int nColumn = GetArea(pos.x(), m_size.width(), m_dHandleWidth);
    return kHandles[nRow][nColumn];
}

void CBaseGraphicsItem::UpdateMouseStyle(int nState)
{
    switch (nState) {
    case STRETCH_TOP_LEFT:
    case STRETCH_BOTTOM_RIGHT:
        return setCursor(Qt::SizeFDiagCursor);
    case STRETCH_TOP_RIGHT:
    case STRETCH_BOTTOM_LEFT:
        return setCursor(Qt::SizeBDiagCursor);
    case STRETCH_TOP:
    case STRETCH_BOTTOM:
        return setCursor(Qt::SizeVerCursor);
    case STRETCH_LEFT:
    case STRETCH_RIGHT:
        return setCursor(Qt::SizeHorCursor);
    default:
        return setCursor(Qt::ArrowCursor);
    }
}

void CBaseGraphicsItem::LimitStretchMinAndMax(QRect& rect, QPoint& pt, int nState)
{
    // Only single edges are handled, so a corner must be split by GetConnerStretchList first. The
    // moving edge is held back so that the opposite one can stay in place.
    if (nState == STRETCH_TOP)
        pt.setY(std::min(pt.y(), rect.y() + rect.height() - kMinHeight));
    else if (nState == STRETCH_RIGHT)
        pt.setX(std::max(pt.x(), rect.x() + kMinWidth));
    else if (nState == STRETCH_BOTTOM)
        pt.setY(std::max(pt.y(), rect.y() + kMinHeight));
    else if (nState == STRETCH_LEFT)
        pt.setX(std::min(pt.x(), rect.x() + rect.width() - kMinWidth));
}

QList<int> CBaseGraphicsItem::GetConnerStretchList(int nState)
{
    switch (nState) {
    case STRETCH_TOP_LEFT:
        return {STRETCH_TOP, STRETCH_LEFT};
    case STRETCH_TOP_RIGHT:
        return {STRETCH_TOP, STRETCH_RIGHT};
    case STRETCH_BOTTOM_RIGHT:
        return {STRETCH_BOTTOM, STRETCH_RIGHT};
    case STRETCH_BOTTOM_LEFT:
        return {STRETCH_BOTTOM, STRETCH_LEFT};
    default:
        return {};
    }
}

QVariant CBaseGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A stretch moves the item too, but has limits and a report of its own.
    if (change == ItemPositionChange && !IsStretch()) {
        // ItemPositionChange arrives before the move, and Qt uses the returned value as the new
        // position, here whole pixels within the limits.
        QPoint pt = value.toPointF().toPoint();
        LimitMovePos(pt);
        return QPointF(pt);
    }
    if (change == ItemPositionHasChanged && !IsStretch())
        DealPosChange(pos().toPoint());
    return QGraphicsItem::itemChange(change, value);
}

bool CBaseGraphicsItem::sceneEvent(QEvent* event)
{
    // The grab can be lost without a release, and the gesture must end then too. After a normal
    // release the move origins are already cleared, so the move is not reported again.
    if (event->type() == QEvent::UngrabMouse)
        EndGesture();
    return QGraphicsItem::sceneEvent(event);
}

void CBaseGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // The state chosen before the press stays fixed for the whole gesture.
    if (m_bPressed)
        return;
    AdjustArea();
    m_nStretchState = m_bStretchEnabled && !m_bLock ? GetState(event->pos().toPoint()) : STRETCH_NONE;
    UpdateMouseStyle(m_nStretchState);
}

void CBaseGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Finishes a gesture that is still open before its starting values are overwritten.
    EndGesture();
    m_bPressed = true;
    m_pressRect = QRect(pos().toPoint(), m_size);
}

void CBaseGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The offset counts from the press, not from the last event, so rounding does not add up and a
    // limited item meets the cursor again on its way back. The base handler is not called, because
    // ItemIsMovable would make Qt move the items as well.
    const QPoint offset = (event->scenePos() - event->buttonDownScenePos(Qt::LeftButton)).toPoint();
    if (!m_bPressed || m_bLock || !event->buttons().testFlag(Qt::LeftButton))
        return;

    // A press with Ctrl has not selected the item yet.
    if (!isSelected() && IsStretch())
        scene()->clearSelection();
    // MoveSelection walks the scene's selection, so the dragged item has to be part of it.
    setSelected(true);

    if (IsStretch())
        Stretch(offset);
    else
        MoveSelection(offset);
}

void CBaseGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture();
    QGraphicsItem::mouseReleaseEvent(event);
}

void CBaseGraphicsItem::MoveSelection(QPoint offset)
{
    for (QGraphicsItem* pSelected : scene()->selectedItems()) {
        auto* pItem = dynamic_cast<CBaseGraphicsItem*>(pSelected);
        if (!pItem || pItem->m_bLock)
            continue;
        // Origins are stored at an item's first move, so a press without a mouse move leaves the
        // map empty and EndGesture reports no move. From origin 10, offsets 5 and then 8 give 15
        // and 18, not 23.
        if (!m_moveOrigins.contains(pItem))
            m_moveOrigins.insert(pItem, pItem->pos());
        pItem->setPos(m_moveOrigins.value(pItem) + offset);
    }
}

void CBaseGraphicsItem::Stretch(QPoint offset)
{
    // Odd states are the corners, which are stretched as two edges in turn.
    const bool bCorner = m_nStretchState % 2 != 0;
    const QList<int> edges = bCorner ? GetConnerStretchList(m_nStretchState) : QList<int>{m_nStretchState};
    QRect rect = m_pressRect;
    for (const int nEdge : edges)
        StretchEdge(rect, offset, nEdge);
    LimitStretch(rect);
    if (rect.isEmpty() || rect == QRect(pos().toPoint(), m_size))
        return;

    // The scene must be told before the size changes, or its index would keep outdated bounds. The
    // hooks run last, when size and position agree.
    prepareGeometryChange();
    m_size = rect.size();
    setPos(rect.topLeft());
    SizeChange();
    DealStretchChange();
}

void CBaseGraphicsItem::StretchEdge(QRect& rect, QPoint offset, int nEdge)
{
    const bool bFarEdge = nEdge == STRETCH_RIGHT || nEdge == STRETCH_BOTTOM;
    // QRect's right and bottom lie one pixel inside the true edge, hence the 1 added here and
    // taken off below. For x 0, width 100 and offset 20, the point is 120, the right side 119 and
    // the new width 120.
    QPoint pt = offset + (bFarEdge ? m_pressRect.bottomRight() + QPoint(1, 1) : m_pressRect.topLeft());
    DealStretchAttach(pt, nEdge);
    // The minimum size is applied after DealStretchAttach, so an adjustment made there cannot
    // undercut it.
    LimitStretchMinAndMax(rect, pt, nEdge);

    if (nEdge == STRETCH_TOP)
        rect.setTop(pt.y());
    else if (nEdge == STRETCH_RIGHT)
        rect.setRight(pt.x() - 1);
    else if (nEdge == STRETCH_BOTTOM)
        rect.setBottom(pt.y() - 1);
    else if (nEdge == STRETCH_LEFT)
        rect.setLeft(pt.x());
}

void CBaseGraphicsItem::EndGesture()
{
    // The reports go out before the move origins are cleared, and a gesture sends one or the
    // other, never both.
    if (IsStretch())
        ReleaseStretchChange();
    else if (!m_moveOrigins.isEmpty())
        ReleasePosChange(pos().toPoint());
    m_bPressed = false;
    m_moveOrigins.clear();
}
