#pragma once

#include <QStyledItemDelegate>

/// Paints a cell's text in the cell's own colour, whether or not its row is selected.
class CVideoListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
