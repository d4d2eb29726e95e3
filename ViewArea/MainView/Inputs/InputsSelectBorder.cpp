#include "InputsSelectBorder.h"

#include "InputsOutline.h"

CInputsSelectBorder::CInputsSelectBorder(const QRectF& rect)
    : QGraphicsRectItem(rect)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // A pen would widen the bounding rectangle, and signals snap to that.
    setPen(Qt::NoPen);
}

void CInputsSelectBorder::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setPen(MakeOutlinePen(*painter, kInputsHighlightColor));
    for (const QRectF& rect : qAsConst(m_listRect))
        DrawOutline(*painter, rect);
}
