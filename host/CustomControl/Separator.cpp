/*
 * Draws a line of fixed thickness in fixed colours, one pixel thick or two for a groove, and
 * leaves its length to the layout.
 */
#include "Separator.h"

#include <QPainter>

namespace {

constexpr QRgb kShadowColor = qRgb(0x14, 0x15, 0x17);
constexpr QRgb kLineColor = qRgb(0x45, 0x48, 0x4e);
constexpr int kGrooveThickness = 2;
constexpr int kPlainThickness = 1;

} // namespace

CSeparator::CSeparator(QWidget* parent, QFrame::Shape shape, EnSeparatorStyle style)
    : QFrame(parent)
    , m_bVertical(shape == QFrame::VLine)
    , m_style(style)
{
    setFrameShape(shape);
    const int nThickness = style == SEPARATOR_GROOVE ? kGrooveThickness : kPlainThickness;
    if (m_bVertical)
        setFixedWidth(nThickness);
    else
        setFixedHeight(nThickness);
}

void CSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kLineColor));
    // The light colour already fills the widget; the dark one then covers column 0 of a vertical
    // groove or row 0 of a horizontal one.
    if (m_style == SEPARATOR_GROOVE)
        painter.fillRect(0, 0, m_bVertical ? 1 : width(), m_bVertical ? height() : 1, QColor(kShadowColor));
}
