/*
 * Helpers for styling widgets, building checked colours and showing tool tip text literally.
 */
#include "WidgetTools.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

void PaintStyledBackground(QWidget* pWidget)
{
    QStyleOption option;
    option.initFrom(pWidget);
    QPainter painter(pWidget);
    pWidget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, pWidget);
}

void Repolish(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

QColor MakeColor(int nRed, int nGreen, int nBlue, int nAlpha)
{
    constexpr int kMaxComponent = 255;
    const auto [nLowest, nHighest] = std::minmax({nRed, nGreen, nBlue, nAlpha});
    // Testing the lowest and highest covers all four components: (300, 0, 0, 255) has 300 as its
    // highest and gives the invalid colour.
    if (nLowest < 0 || nHighest > kMaxComponent)
        return {};
    return {nRed, nGreen, nBlue, nAlpha};
}

QString ToPlainToolTip(const QString& strText)
{
    if (!Qt::mightBeRichText(strText))
        return strText;
    // Escaping shows markup as typed, and the pre style keeps the line breaks and repeated spaces
    // that rich text would fold.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(strText.toHtmlEscaped());
}
