/*
 * Draws one cabinet as a rectangle and passes state and tip lookups to the view's operations,
 * keyed by port and position. Since nothing is cached, a repaint is enough to show new readings.
 * Hovering changes only the stacking order and the flag that the view's search for the tip relies
 * on.
 */
#include "HealthGraphicsItem.h"

#include "HealthInfoOpManage.h"
#include "HealthLegend.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr QColor kFallbackColor{94, 153, 51};

} // namespace

CHealthGraphicsItem::CHealthGraphicsItem(const CHealthInfoOpManage& operations, const SHealthPlacement& placement)
    : QGraphicsRectItem(0, 0, placement.nWidth, placement.nHeight)
    , m_id(placement.id)
    , m_operations(operations)
{
    setAcceptHoverEvents(true);
    setBrush(kFallbackColor);
    setPos(placement.nX, placement.nY);
    SetZOrder(placement.nZ);
    SetPortPos(placement.nPort, placement.nPosition);
}

void CHealthGraphicsItem::SetPortPos(int nPort, int nPos)
{
    m_nPort = nPort;
    m_nPos = nPos;
}

void CHealthGraphicsItem::SetZOrder(int nZ)
{
    // Kept apart from the item's z value, so that the end of a hover can restore it.
    m_nBaseZ = nZ;
    setZValue(nZ);
}

int CHealthGraphicsItem::GetState() const
{
    return m_operations.GetState(m_nPort, m_nPos);
}

QString CHealthGraphicsItem::GetTipText() const
{
    return m_operations.GetInfoOp()->GetTipText(m_nPort, m_nPos);
}

void CHealthGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    // Width 0 makes the pens cosmetic: the outline stays one pixel wide at every zoom.
    static const QPen outline(Qt::black, 0);
    static const QPen hoverOutline(Qt::white, 0);
    const QBrush* pFill = FindStateBrush(GetState());
    painter->setPen(option->state.testFlag(QStyle::State_MouseOver) ? hoverOutline : outline);
    // A state without a brush of its own falls back to the one set in the constructor.
    painter->setBrush(pFill ? *pFill : brush());
    painter->drawRect(rect());
}

void CHealthGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* /*event*/)
{
    SetHovered(true);
}

void CHealthGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* /*event*/)
{
    // Raises the item again if SetZOrder has put it back to its base during the hover.
    SetHovered(true);
}

void CHealthGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* /*event*/)
{
    SetHovered(false);
}

void CHealthGraphicsItem::SetHovered(bool bHovered)
{
    m_bHovered = bHovered;
    // One step lifts the outline over neighbours on the same layer yet stays below the next: with
    // layers at 3 and 6, a hovered cabinet goes from 3 to 4.
    setZValue(bHovered ? m_nBaseZ + 1 : m_nBaseZ);
}
