/*
 * Draws the Identify button straight from the row's identify state, with a fixed size at the left
 * of the cell. The base class's paint is not called, so a row that is off and not hovered gets
 * nothing drawn here.
 */
#include "ReportListDelegate.h"

#include "HealthReportModel.h"

#include <QPainter>

namespace {

constexpr QSize kButtonSize{64, 26};
constexpr int kButtonIndent = 10;
constexpr double kCornerRadius = 4.0;
constexpr int kFillAlpha = 25;

/// By EnIdentifyState.
constexpr QColor kButtonColors[] = {{143, 146, 150}, {237, 129, 29}, {186, 190, 196}};

} // namespace

QRectF CReportListDelegate::GetButtonRect(const QRect& cell)
{
    // Centred by height only: in a cell 40 high the button starts 7 below the top.
    return QRect(cell.topLeft() + QPoint(kButtonIndent, (cell.height() - kButtonSize.height()) / 2), kButtonSize);
}

void CReportListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int nState = index.data(CHealthReportModel::kIdentifyStateRole).toInt();
    if (nState != IDENTIFY_ON && !option.state.testFlag(QStyle::State_MouseOver))
        return;

    // The state is the index into the table, so a new state needs a color there.
    QColor fill = kButtonColors[nState];
    // Off has a fully transparent fill, leaving outline and text.
    fill.setAlpha(nState == IDENTIFY_OFF ? 0 : kFillAlpha);
    const QRectF button = GetButtonRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(kButtonColors[nState]);
    painter->setBrush(fill);
    painter->drawRoundedRect(button, kCornerRadius, kCornerRadius);
    painter->drawText(button, Qt::AlignCenter, tr("Identify"));
    painter->restore();
}

QSize CReportListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {kButtonSize.width() + 2 * kButtonIndent, QStyledItemDelegate::sizeHint(option, index).height()};
}
