/*
 * Draws just the text, in the colour of the item's foreground brush, or black if it has none.
 */
#include "VideoListDelegate.h"

#include <QPainter>

void CVideoListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}
