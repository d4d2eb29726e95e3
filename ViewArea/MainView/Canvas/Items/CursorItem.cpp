/*
 * Draws a translucent rectangle with a cross in its middle; the rectangle starts at the item's
 * origin and the position carries the place, so painting can count from (0, 0).
 */
#include "CursorItem.h"

#include <QPainter>

namespace {

constexpr QColor kFillColor{193, 203, 206, 130};
constexpr int kMinSideForCross = 30;
constexpr int kCrossArm = 10;

} // namespace

CCursorItem::CCursorItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
    setPen(QPen(Qt::white));
}

void CCursorItem::SetCursorRect(const QRect& rect)
{
    setRect(0, 0, rect.width(), rect.height());
    setPos(rect.topLeft());
}

void CCursorItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(Qt::black);
    pPainter->setBrush(kFillColor);
    pPainter->drawRect(rect());

    // A rectangle of 100 by 80 gives 98 by 78 and a cross at (50, 40); one 31 wide gives 29 and
    // gets none.
    const QSize inner = rect().size().toSize() - QSize(2, 2);
    if (qMin(inner.width(), inner.height()) < kMinSideForCross)
        return;
    const int nX = inner.width() / 2 + 1;
    const int nY = inner.height() / 2 + 1;
    pPainter->drawLine(nX, nY - kCrossArm, nX, nY + kCrossArm - 1);
    pPainter->drawLine(nX - kCrossArm, nY, nX + kCrossArm, nY);
}
