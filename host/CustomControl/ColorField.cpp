/*
 * Paints gradient layers and a ring marker, and turns left-button presses and drags into positions
 * from 0 to 1. A pick does not move the marker: the field only emits SignalPicked, and the marker
 * follows once the owner calls Show. Painting and picking share GetGradientRect, so both use the
 * same scale.
 */
#include "ColorField.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMarkerRadius = 5;
constexpr int kMarkerPenWidth = 2;
constexpr int kInset = kMarkerRadius + kMarkerPenWidth; // room for the marker on an edge
constexpr int kChequerSize = 5;

void DrawChequerboard(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Qt::lightGray);
    for (int nRow = 0; nRow * kChequerSize < area.height(); ++nRow) {
        // Odd rows start one square further in, which staggers the pattern. The intersection below
        // cuts off squares that overrun the area.
        for (int nColumn = nRow % 2; nColumn * kChequerSize < area.width(); nColumn += 2) {
            const QPoint corner = area.topLeft() + QPoint(nColumn, nRow) * kChequerSize;
            painter.fillRect(QRect(corner, QSize(kChequerSize, kChequerSize)) & area, Qt::darkGray);
        }
    }
}

} // namespace

CColorField::CColorField(int nHeight, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(nHeight + 2 * kInset);
}

void CColorField::Show(const QList<QGradient>& layers, QPointF marker)
{
    m_layers = layers;
    for (QGradient& layer : m_layers)
        layer.setCoordinateMode(QGradient::ObjectMode);
    m_marker = marker;
    update();
}

void CColorField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = GetGradientRect();
    DrawChequerboard(painter, area);
    for (const QGradient& layer : qAsConst(m_layers))
        painter.fillRect(area, layer);

    // A white ring on a wider black one shows on every colour.
    const QPointF centre = area.topLeft() + QPointF(m_marker.x() * area.width(), m_marker.y() * area.height());
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QPen& pen : {QPen(Qt::black, kMarkerPenWidth + 1), QPen(Qt::white, kMarkerPenWidth)}) {
        painter.setPen(pen);
        painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
    }
}

void CColorField::mousePressEvent(QMouseEvent* event)
{
    Pick(event);
}

void CColorField::mouseMoveEvent(QMouseEvent* event)
{
    Pick(event);
}

QRect CColorField::GetGradientRect() const
{
    return rect().adjusted(kInset, kInset, -kInset, -kInset);
}

void CColorField::Pick(const QMouseEvent* event)
{
    // Tests buttons(), since button() is empty in a move event.
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const QRect area = GetGradientRect();
    const QPointF offset = event->localPos() - area.topLeft();
    // A drag goes on outside the widget, so positions are clamped: x = 250 in an area 200 wide
    // gives 1.25 and is sent as 1.
    emit SignalPicked({qBound(0.0, offset.x() / area.width(), 1.0), qBound(0.0, offset.y() / area.height(), 1.0)});
}
