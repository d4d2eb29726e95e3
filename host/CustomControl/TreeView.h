#pragma once

#include "CustomControlExport.h"

#include <QTreeView>

/// The base of the read-only lists: it selects whole rows and tracks the mouse.
class CUSTOMCONTROL_EXPORT CTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

    /// In pixels. It holds for items that have neither a size hint nor a delegate of their own.
    static constexpr int GetRowHeight() { return kRowHeight; }

protected:
    bool viewportEvent(QEvent* event) override;
    /// Lays the style's background under the whole row, cells whose delegate paints none included.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kRowHeight = 36;

    QPersistentModelIndex m_hoverRow;
};
