/*
 * Draws an arrow between two cabinets and takes its place, head size and stacking from them. The
 * line keeps the centres found by the last UpdatePosition, so that has to be called again after a
 * cabinet moves or is shown or hidden. Bounds, shape and painting all start from this stored line,
 * while the head is worked out anew on each call.
 */
#include "ConnectLineItem.h"

#include "CabinetItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The head reaches at most 30 from the line's centre, so this margin keeps it within the bounds
// even on a vertical link.
constexpr double kBoundsMargin = 60.0;
constexpr double kMinZ = 6.0;

constexpr double kHeadDivisor = 12.0;
constexpr double kMinHeadSide = 8.0;
constexpr double kMaxHeadSide = 30.0;
// The head's sides lie 30 degrees either side of the line.
constexpr double kHeadCos = 0.8660254037844386;
constexpr double kHeadSin = 0.5;

constexpr double kStartCircleDivisor = 6.0;

double GetShorterSide(const QRectF& rect)
{
    return qMin(rect.width(), rect.height());
}

double GetZAbove(const CCabinetItem* pCabinet)
{
    return pCabinet ? std::trunc(pCabinet->zValue() + (pCabinet->isSelected() ? 1 : 2)) : kMinZ;
}

} // namespace

CConnectLineItem::CConnectLineItem(CCabinetItem* pStart, CCabinetItem* pEnd, QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
    , m_pStartItem(pStart)
    , m_pEndItem(pEnd)
{
    UpdatePosition();
}

void CConnectLineItem::UpdatePosition()
{
    if (!m_pStartItem || !m_pEndItem)
        return;
    setVisible(m_pStartItem->isVisible() && m_pEndItem->isVisible());

    // Scene coordinates go into the line unchanged, so the item itself has to stay at the scene's
    // origin. A start that encloses the end gives a line of no length, which paint skips.
    const QRectF rcStart = m_pStartItem->sceneBoundingRect();
    const QRectF rcEnd = m_pEndItem->sceneBoundingRect();
    setLine({rcStart.center(), rcStart.contains(rcEnd) ? rcStart.center() : rcEnd.center()});
}

QRectF CConnectLineItem::boundingRect() const
{
    const QLineF link = line();
    return QRectF(link.p1(), link.p2())
        .normalized()
        .adjusted(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
}

QPainterPath CConnectLineItem::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(GetArrowHead());
    return path;
}

QPolygonF CConnectLineItem::GetArrowHead() const
{
    if (!m_pStartItem || !m_pEndItem)
        return {};
    const double dRoom = qMin(GetShorterSide(m_pStartItem->boundingRect()), GetShorterSide(m_pEndItem->boundingRect()));
    const double dSide = std::clamp(dRoom / kHeadDivisor, kMinHeadSide, kMaxHeadSide);
    const QLineF link = line();
    // Past this test the link is longer than 4, so the division by its length is sound.
    if (qAbs(link.dx()) <= dSide / 2 && qAbs(link.dy()) <= dSide / 2)
        return {};

    // With a side of 20 and a link from (0, 0) to (100, 0), back is (-20, 0) and the head is (50,
    // 0), (32.7, -10), (32.7, 10).
    const QPointF back = (link.p1() - link.p2()) * (dSide / link.length());
    const QPointF base = link.center() + back * kHeadCos;
    const QPointF aside = QPointF(-back.y(), back.x()) * kHeadSin;
    return QVector<QPointF>{link.center(), base + aside, base - aside};
}

/// The first link of a string starts on the circle round the port number.
QLineF CConnectLineItem::GetDrawnLine() const
{
    QLineF link = line();
    if (m_pStartItem->GetStringPos() != STRING_HEAD)
        return link;
    // Truncated because the circle's radius is a whole number too: a face of 125 gives 20 for
    // both.
    const double dRadius =
        std::trunc(GetShorterSide(m_pStartItem->boundingRect() - kItemMargins) / kStartCircleDivisor);
    if (link.length() > dRadius)
        link.setP1(link.pointAt(dRadius / link.length()));
    return link;
}

void CConnectLineItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    if (!m_pStartItem || line().isNull())
        return;
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(QPen(m_color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pPainter->setBrush(m_color);
    pPainter->drawLine(GetDrawnLine());
    pPainter->drawPolygon(GetArrowHead());
}

QVariant CConnectLineItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The level is set only when the arrow becomes visible within a scene, from the higher of its
    // two cabinets.
    if (change == ItemVisibleHasChanged && scene() && value.toBool())
        setZValue(qMax(GetZAbove(m_pStartItem), GetZAbove(m_pEndItem)));
    return value;
}
