/*
 * Shows a text of one or more lines in white on a translucent rounded box. SetText measures the
 * text once and keeps the box in m_bounds, from which both the scene and paint take the geometry.
 * Measuring and painting share GetTipFont, as a box measured with another font would not fit the
 * text.
 */
#include "ToolTipGraphicsItem.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kFontPixelSize = 12;
constexpr int kSidePadding = 20;
constexpr int kTopPadding = 10;
constexpr double kCornerRadius = 4.0;
constexpr QColor kBackgroundColor{0, 0, 0, 102};

} // namespace

CToolTipGraphicsItem::CToolTipGraphicsItem()
{
    setFlag(ItemIgnoresTransformations);
}

void CToolTipGraphicsItem::SetText(const QString& strText)
{
    if (strText == m_strText)
        return;
    // The scene must hear of the change while boundingRect still returns the old box, so this
    // comes before m_bounds is set.
    prepareGeometryChange();
    m_strText = strText;
    m_bounds = MeasureText();
    update();
}

QFont CToolTipGraphicsItem::GetTipFont() const
{
    QFont tipFont = font();
    tipFont.setPixelSize(kFontPixelSize);
    tipFont.setWeight(QFont::Bold);
    return tipFont;
}

QRectF CToolTipGraphicsItem::MeasureText() const
{
    if (m_strText.isEmpty())
        return {};
    const QFontMetrics metrics(GetTipFont());
    QSize text(0, 0);
    for (const QString& strLine : m_strText.split('\n', Qt::SkipEmptyParts)) {
        const QRect line = metrics.boundingRect(strLine);
        // The widest line sets the width and the heights add up: lines of 80x15 and 60x15 make
        // 80x30, and the padding on both sides makes that 120x50.
        text = {std::max(text.width(), line.width()), text.height() + line.height()};
    }
    return QRect(QPoint(), text + 2 * QSize(kSidePadding, kTopPadding));
}

void CToolTipGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kBackgroundColor);
    painter->drawRoundedRect(m_bounds, kCornerRadius, kCornerRadius);
    painter->setPen(Qt::white);
    painter->setFont(GetTipFont());
    // Only the left side is inset; the vertical centring shares out the padding above and below.
    painter->drawText(m_bounds.adjusted(kSidePadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_strText);
    painter->restore();
}
