#pragma once

#include <QStyledItemDelegate>

/// Lines up the receivers' numbers whether or not they have a box, and paints status and progress as coloured text.
class CReceiverListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QString GetReloadStateText(int nState);
};
