/*
 * Draws the sensor map's caption and colour legend, and owns the one set of state brushes that the
 * legend and the callers of FindStateBrush share. The legend is laid out from right to left: each
 * entry is placed against a right limit, and its own left edge gives the limit of the next.
 * Caption and legend both save and restore the painter, so their font, pen and brush do not leak
 * into the caller's painting.
 */
#include "HealthLegend.h"

#include "HealthGraphicsView.h"
#include "HealthTypes.h"

#include <QPainter>

namespace {

constexpr QColor kNoSensorColor{76, 80, 87};
constexpr QColor kNoRecordColor{49, 58, 58};
constexpr QColor kNormalColor{93, 153, 51};
constexpr QColor kWarningColor{229, 141, 25};
constexpr QColor kErrorColor{204, 51, 51};

constexpr int kFontPixelSize = 12;
constexpr QPoint kCaptionBaseline{22, 22};
constexpr int kLegendMargin = 10;
constexpr int kEntryGap = 20;
// The negative offset puts the swatch left of its text: it starts 26 px before the text and is 20
// px wide, which leaves a gap of 6 px.
constexpr QRect kSwatch{-26, 0, 20, 14}; ///< from the top left of its text
constexpr QSize kTextSlack{10, 5};

void SelectFont(QPainter& painter, const QString& strFamily, QFont::Weight weight)
{
    QFont font(strFamily);
    font.setWeight(weight);
    font.setPixelSize(kFontPixelSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
}

/// Returns the right limit of the next entry.
int PaintEntry(QPainter& painter, int nRight, EnHealthState state, const QString& strText)
{
    // With a right limit of 790 and a text 30 px wide, the text starts at 760 and the swatch at
    // 734, so the next entry must end at 714.
    const QSize textSize = painter.fontMetrics().boundingRect(strText).size();
    const QPoint textPos(nRight - textSize.width(), kLegendMargin);
    const QRect swatch = kSwatch.translated(textPos);
    painter.setBrush(*FindStateBrush(state));
    painter.drawRect(swatch);
    painter.drawText(QRect(textPos, textSize + kTextSlack), strText, QTextOption());
    return swatch.left() - kEntryGap;
}

} // namespace

const QBrush* FindStateBrush(int nState)
{
    // The state is the index, so the order must follow the values of EnHealthState. The array is
    // static, which keeps the returned pointers valid after the call.
    static const QBrush brushes[] = {kNoSensorColor, kNoRecordColor, kNormalColor, kWarningColor, kErrorColor};
    return nState >= HEALTH_NO_SENSOR && nState <= HEALTH_ERROR ? &brushes[nState] : nullptr;
}

void PaintCaption(QPainter& painter, const QString& strName)
{
    painter.save();
    SelectFont(painter, QStringLiteral("Mircosoft Yahai"), QFont::Bold);
    painter.drawText(kCaptionBaseline, strName);
    painter.restore();
}

void PaintLegend(QPainter& painter, int nViewWidth, bool bWithWarning)
{
    painter.save();
    SelectFont(painter, painter.font().family(), QFont::Normal);
    int nRight = PaintEntry(painter, nViewWidth - kLegendMargin, HEALTH_ERROR, CHealthGraphicsView::tr("Error"));
    // Without the warning entry nRight stays as the error entry left it, so the normal entry moves
    // up and leaves no hole.
    if (bWithWarning)
        nRight = PaintEntry(painter, nRight, HEALTH_WARNING, CHealthGraphicsView::tr("Warning"));
    PaintEntry(painter, nRight, HEALTH_NORMAL, CHealthGraphicsView::tr("Normal"));
    painter.restore();
}
