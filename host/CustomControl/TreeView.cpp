#include "TreeView.h"

#include <QStyledItemDelegate>

namespace {

class CRowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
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
