/*
 * Paints what lies over the scene: the rubber band while one is drawn, and the temperature legend
 * in heat map mode. Both are drawn in viewport coordinates after the base class has painted the
 * scene, so they stay on top of it.
 */
#include "CanvasView.h"

#include "PreferenceControl.h"

#include <QPainter>

namespace {

constexpr QColor kBandOutlineColor{0, 100, 179, 204};
constexpr QColor kBandFillColor{99, 131, 159, 128};

// The legend's x coordinates count from the view's right edge.
constexpr QRect kHotLabelRect{-45, 14, 50, 16};
constexpr QRect kColdLabelRect{-45, 193, 50, 20};
constexpr QRect kLegendBar{-40, 30, 16, 160};
constexpr int kLegendRadius = 2;
constexpr int kLegendFontPixels = 10;

// Position 0 is the hot end at the top of the bar and 1 the cold end at the bottom.
constexpr std::pair<double, QRgb> kLegendStops[] = {{0.0, qRgb(212, 57, 57)},     {0.1615, qRgb(220, 127, 59)},
                                                    {0.3351, qRgb(183, 225, 62)}, {0.4961, qRgb(63, 216, 88)},
                                                    {0.6898, qRgb(57, 208, 218)}, {0.8464, qRgb(60, 94, 217)},
                                                    {1.0, qRgb(97, 56, 214)}};

} // namespace

void CCanvasView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    QPainter painter(viewport());
    if (m_bBandActive)
        PaintRubberBand(painter);
    // Has to come after the band, because PaintHeatLegend shifts the painter and does not shift it
    // back.
    if (m_pData->GetViewMode() == VIEW_MODE_HEAT_MAP)
        PaintHeatLegend(painter);
}

void CCanvasView::PaintRubberBand(QPainter& painter) const
{
    painter.setPen(kBandOutlineColor);
    painter.setBrush(kBandFillColor);
    // The band is kept in scene coordinates, so it is mapped to the view's present zoom and scroll
    // position at each paint.
    painter.drawPolygon(mapFromScene(m_rcBand));
}

/// Scrolling shifts the viewport's pixels, and would take the legend along.
void CCanvasView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    if (m_pData->GetViewMode() == VIEW_MODE_HEAT_MAP)
        viewport()->update();
}

void CCanvasView::PaintHeatLegend(QPainter& painter) const
{
    // In a view 800 pixels wide the origin moves to x = 799, and the labels at -45 start at 754.
    painter.translate(width() - 1, 0);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont font = painter.font();
    font.setPixelSize(kLegendFontPixels);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));
    const bool bFahrenheit = g_pPreferenceControl->IsFahrenheit();
    // Both texts name the same temperature, so the unit changes the labels but not the colours.
    painter.drawText(kHotLabelRect, Qt::AlignLeft, bFahrenheit ? "212°F" : "100°C");
    painter.drawText(kColdLabelRect, Qt::AlignLeft, bFahrenheit ? "-13°F" : "-25°C");

    QLinearGradient gradient(kLegendBar.topLeft(), kLegendBar.bottomRight());
    for (const auto& [dPosition, color] : kLegendStops)
        gradient.setColorAt(dPosition, color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(kLegendBar, kLegendRadius, kLegendRadius);
}
