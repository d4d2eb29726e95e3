#pragma once

#include <QTreeView>

class CLayerTreeDelegate;
class QStandardItemModel;

/// The list of the canvas's layers, the top layer first. A click makes a layer current, a press on its eye shows or
/// hides it, a double click renames it and a drag puts it above another. Every change goes to the controls at once.
class CLayerTreeWidget : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 32;

    /// The parent is the layers pop-up.
    explicit CLayerTreeWidget(QWidget* parent);

    /// Replaces all rows by the control's layers.
    void Rebuild();

signals:
    /// A drop reordered the rows. The receiver writes the order to the control before the emission returns.
    void SortIndex();
    /// An eye showed or hid its layer.
    void CheckShow();

protected slots:
    void verticalScrollbarValueChanged(int nValue) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOnEye(const QMouseEvent* event) const;
    void ToggleLayer(const QModelIndex& index);
    void SetHoverRow(const QModelIndex& index);
    void DragSelectedRow(QPoint pos);
    void MoveRowAbove(int nRow, int nTargetRow);
    void HideParentUnlessUnderMouse();

    QStandardItemModel* m_pModel;
    CLayerTreeDelegate* m_pDelegate;
    QWidget* m_pParent;
    bool m_bHover = false;
    QPersistentModelIndex m_hoverIndex; ///< also the target of a drop
    QPersistentModelIndex m_curIndex;   ///< the row made current last, or the one being dragged
    QPoint m_pressPos;
    QPixmap m_dragPixmap;
    bool m_bPressed = false;    ///< the press at m_pressPos may still start a drag
    bool m_bRebuilding = false; ///< a change of the current row is not the user's
};
