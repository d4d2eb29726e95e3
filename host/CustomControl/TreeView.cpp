/*
 * Gives rows a common height and a background that spans the full width of the view. viewportEvent
 * remembers the row under the mouse, and drawRow reads it when it paints that background.
 */
#include "TreeView.h"

#include <QHoverEvent>
#include <QStyledItemDelegate>

namespace {

class CRowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // An item with its own size hint keeps the height that the base class took from it.
        if (!index.data(Qt::SizeHintRole).isValid())
            size.setHeight(CTreeView::GetRowHeight());
        return size;
    }
};

} // namespace

CTreeView::CTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setMouseTracking(true);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setRootIsDecorated(false);
    setUniformRowHeights(true); // or laying out a wall's receivers measures every row
    setItemDelegate(new CRowHeightDelegate(this));
}

bool CTreeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        m_hoverRow = indexAt(static_cast<QHoverEvent*>(event)->pos()).siblingAtColumn(0);
    else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
        m_hoverRow = QModelIndex();
    return QTreeView::viewportEvent(event);
}

void CTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only this copy is widened. The base class draws the cells with the untouched option, and
    // after the background, or they would be covered.
    QStyleOptionViewItem row = option;
    row.rect.setWidth(viewport()->width());
    row.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
    row.state.setFlag(QStyle::State_MouseOver, m_hoverRow == index.siblingAtColumn(0));
    style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, this);
    QTreeView::drawRow(painter, option, index);
}
