/*
 * Draws the receiver list's cells, choosing by column between coloured text and the standard
 * delegate. For the two coloured columns, paint takes the raw value from the model's ROLE_VALUE
 * and turns it into a colour, while the words come from ROLE_STATUS_TEXT or from
 * GetReloadStateText. Nothing is kept between calls, so a cell changes as soon as the model
 * announces it.
 */
#include "ReceiverListDelegate.h"

#include "ReceiverListModel.h"

#include <QApplication>

namespace {

constexpr QColor kNeutralColor{169, 179, 188};
constexpr QColor kSuccessColor{67, 194, 65};
constexpr QColor kFailureColor{204, 51, 51};
constexpr int kBoxWidth = 22;
constexpr int kTextInset = 10;

QColor GetReloadStateColor(int nState)
{
    if (nState == RELOAD_SUCCEEDED)
        return kSuccessColor;
    return nState == RELOAD_FAILED ? kFailureColor : kNeutralColor;
}

void PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QString& strText, const QColor& color)
{
    // The colour goes into a copy of the palette under the Text role, because drawItemText takes
    // its pen from the role it is given.
    QPalette palette = option.palette;
    palette.setColor(QPalette::Text, color);
    QApplication::style()->drawItemText(painter, option.rect.adjusted(kTextInset, kTextInset, 0, 0),
                                        Qt::AlignLeft | Qt::AlignTop, palette, true, strText, QPalette::Text);
}

} // namespace

void CReceiverListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant value = index.data(CReceiverListModel::ROLE_VALUE);
    if (index.column() == RECEIVER_COLUMN_STATUS) {
        PaintText(painter, option, index.data(CReceiverListModel::ROLE_STATUS_TEXT).toString(),
                  value.toBool() ? kNeutralColor : kFailureColor);
    } else if (index.column() == RECEIVER_COLUMN_PROGRESS) {
        PaintText(painter, option, GetReloadStateText(value.toInt()), GetReloadStateColor(value.toInt()));
    } else {
        // The model sets ItemIsUserCheckable only on a cell with a box, so a number without one
        // moves right by kBoxWidth, the room the box would take.
        QStyleOptionViewItem cell = option;
        if (index.column() == RECEIVER_COLUMN_NUMBER && !index.flags().testFlag(Qt::ItemIsUserCheckable))
            cell.rect.adjust(kBoxWidth, 0, 0, 0);
        QStyledItemDelegate::paint(painter, cell, index);
    }
}

QString CReceiverListDelegate::GetReloadStateText(int nState)
{
    switch (nState) {
    case RELOAD_WAITING:
        return tr("Waiting for upgrade...");
    case RELOAD_UPGRADING:
        return tr("Upgrading...");
    case RELOAD_SUCCEEDED:
        return tr("Succeeded");
    case RELOAD_FAILED:
        return tr("Failed");
    default:
        return {};
    }
}
