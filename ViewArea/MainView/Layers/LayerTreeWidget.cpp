/*
 * Shows the canvas's layers as a flat tree view, one model row each, and turns presses, drags and
 * edits on the rows into changes of the canvas and the current layer. Rebuild fills the model from
 * the canvas, and the delegate paints each row and writes the eye's hit area back into its record,
 * which the mouse handlers then test. A drag carries no row data: the source is m_curIndex and the
 * target is the hover row. While m_bRebuilding is set, changes of the view's current row do not
 * reach the runtime control.
 */
#include "LayerTreeWidget.h"

#include "CabinetControl.h"
#include "CanvasControl.h"
#include "History.h"
#include "LayerNodeInfo.h"
#include "LayerTreeDelegate.h"
#include "RuntimeControl.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QStandardItemModel>

namespace {

// Only marks a drag as one of a row; its data stays empty.
constexpr char kRowMimeType[] = "Item Data";
constexpr int kIndentation = 18;
constexpr int kHighlightRightMargin = 6;
constexpr double kCornerRadius = 5.0;
constexpr int kDragImageLeftMargin = 15;
constexpr QColor kSelectedColor(95, 99, 109);
constexpr QColor kHoverColor(47, 50, 55);
constexpr QColor kHalfTransparent(0, 0, 0, 128);

QStandardItem* CreateRow(const SLayerNodeInfo& info)
{
    auto* pItem = new QStandardItem;
    pItem->setSizeHint({0, CLayerTreeWidget::kRowHeight});
    pItem->setData(QVariant::fromValue(info), LAYER_ROLE_INFO);
    return pItem;
}

// The pixmap's size is in device pixels but the painter works in logical ones, hence the division:
// at a ratio of 2, a 400 x 48 pixmap gets a 200 x 24 outline.
QPixmap MakeDragImage(const QPixmap& row)
{
    QPixmap image(row.size());
    image.setDevicePixelRatio(row.devicePixelRatio());
    image.fill(Qt::transparent);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(), row.size() / row.devicePixelRatio()), kCornerRadius, kCornerRadius);

    QPainter painter(&image);
    painter.setClipPath(outline);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, row);
    // Keeps the row's colours and scales its opacity by the fill's alpha, 128 of 255; the fill's
    // own colour does not show.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), kHalfTransparent);
    return image;
}

void DeselectCabinetsOn(const QUuid& layerId)
{
    QMap<QUuid, SCabinetInfo> selected;
    g_pCabinetControl->GetSelectedCabinets(selected, false);
    QList<QUuid> ids;
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        if (it->layerId == layerId)
            ids.append(it.key());
    }
    if (!ids.isEmpty())
        g_pCabinetControl->SetCabinetsSelected(ids, false);
}

} // namespace

// The parent must not be null: HideParentUnlessUnderMouse uses it unchecked.
CLayerTreeWidget::CLayerTreeWidget(QWidget* parent)
    : QTreeView(parent)
    , m_pModel(new QStandardItemModel(this))
    , m_pDelegate(new CLayerTreeDelegate(this))
    , m_pParent(parent)
{
    setObjectName("LayerTree");
    setItemDelegate(m_pDelegate);
    setModel(m_pModel);
    connect(m_pDelegate, &CLayerTreeDelegate::SetHide, this, &CLayerTreeWidget::HideParentUnlessUnderMouse);

    setHeaderHidden(true);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setMouseTracking(true);
    setIndentation(kIndentation);
    setRootIsDecorated(true);
    setDragDropMode(InternalMove);
    setDragEnabled(true);
    setFocusPolicy(Qt::ClickFocus);
    // Moving from the viewport onto the scroll bar does not leave the tree, so leaveEvent is not
    // called then; the filter sees the viewport's own Leave.
    viewport()->installEventFilter(this);
}

void CLayerTreeWidget::Rebuild()
{
    // Otherwise setCurrentIndex below would write the current layer back through currentChanged.
    const QScopedValueRollback rebuilding(m_bRebuilding, true);
    setUpdatesEnabled(false);
    m_pModel->clear();
    m_pModel->setColumnCount(1);

    const QUuid currentId = g_pRuntimeControl->GetCurrentLayerID();
    QList<SLayerRecord> layers;
    g_pCanvasControl->GetLayerList(layers);
    for (const SLayerRecord& layer : qAsConst(layers)) {
        QStandardItem* pItem =
            CreateRow({layer.bVisible, {}, IdToText(layer.id), QString::fromStdString(layer.strName)});
        m_pModel->appendRow(pItem);
        if (layer.id == currentId) {
            // Set here because currentChanged skips it during a rebuild.
            m_curIndex = pItem->index();
            setCurrentIndex(m_curIndex);
        }
    }
    setUpdatesEnabled(true);
}

void CLayerTreeWidget::verticalScrollbarValueChanged(int nValue)
{
    // Scrolling moves the rows under a cursor that stands still, with no mouse move to update the
    // hover row.
    SetHoverRow(indexAt(mapFromGlobal(QCursor::pos())));
    QTreeView::verticalScrollbarValueChanged(nValue);
}

void CLayerTreeWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // An invalid index leaves the last current layer in force.
    if (current.isValid() && !m_bRebuilding) {
        m_curIndex = current;
        g_pRuntimeControl->SetCurrentLayerID(GetLayerID(current));
    }
    QTreeView::currentChanged(current, previous);
}

void CLayerTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (IsOnEye(event)) {
        // The base is not called, so toggling a layer does not select its row, and moving on with
        // the button held starts no drag.
        m_bPressed = false;
        ToggleLayer(indexAt(event->pos()));
        return;
    }
    if (event->buttons().testFlag(Qt::LeftButton)) {
        m_pressPos = event->pos();
        m_bPressed = true;
    }
    QTreeView::mousePressEvent(event);
}

// The base is left out: it would start a drag of its own, or make a row current when a press on its eye slips.
void CLayerTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    SetHoverRow(indexAt(event->pos()));
    const bool bFarEnough = (event->pos() - m_pressPos).manhattanLength() > QApplication::startDragDistance();
    // m_bPressed can outlast the press, so the button must still be down. With a drag distance of
    // 10, 6 pixels across and 4 down are too few; 6 and 5 are enough.
    if (m_bPressed && bFarEnough && event->buttons().testFlag(Qt::LeftButton))
        DragSelectedRow(event->pos());
}

void CLayerTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press has already toggled the layer, so a double click on the eye toggles it once.
    if (IsOnEye(event))
        return;
    m_bPressed = false;
    QTreeView::mouseDoubleClickEvent(event);
}

void CLayerTreeWidget::leaveEvent(QEvent* event)
{
    SetHoverRow({});
    QTreeView::leaveEvent(event);
}

void CLayerTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(event->mimeData()->hasFormat(kRowMimeType));
}

void CLayerTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(event->mimeData()->hasFormat(kRowMimeType));
    if (!event->isAccepted())
        return;
    // Also picks the drop target, as dropEvent reads the hover row and not its own position. Over
    // empty space the index is invalid and a drop is refused.
    SetHoverRow(indexAt(event->pos()));
    event->setDropAction(Qt::MoveAction);
}

void CLayerTreeWidget::dropEvent(QDropEvent* event)
{
    setCursor(Qt::ArrowCursor);
    const bool bMoves = m_curIndex.isValid() && m_hoverIndex.isValid() && m_hoverIndex != m_curIndex;
    event->setAccepted(bMoves && event->mimeData()->hasFormat(kRowMimeType));
    if (!event->isAccepted())
        return;
    MoveRowAbove(m_curIndex.row(), m_hoverIndex.row());
    // Rebuild discards the moved rows and reads the canvas again, so the new order lasts only if
    // it has been stored there by the time this returns.
    emit SortIndex();
    Rebuild();
}

void CLayerTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool bSelected = selectionModel()->isSelected(index);
    const bool bHovered = m_bHover && m_hoverIndex.row() == index.row() && option.showDecorationSelected;
    // Drawn before the base, so that the eye and name land on top; selection wins over hover.
    if (bSelected || bHovered) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(bSelected ? kSelectedColor : kHoverColor);
        painter->drawRoundedRect(option.rect.adjusted(0, 0, -kHighlightRightMargin, 0), kCornerRadius, kCornerRadius);
        painter->restore();
    }
    QTreeView::drawRow(painter, option, index);
}

bool CLayerTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Leave)
        m_bHover = false;
    return QTreeView::eventFilter(watched, event);
}

bool CLayerTreeWidget::IsOnEye(const QMouseEvent* event) const
{
    // Off the rows, or before a row's first paint, the rectangle is empty and contains no point.
    return GetNodeInfo(indexAt(event->pos())).m_rcEye.contains(viewport()->mapToParent(event->pos()));
}

void CLayerTreeWidget::ToggleLayer(const QModelIndex& index)
{
    SLayerNodeInfo info = GetNodeInfo(index);
    info.m_bVisible = !info.m_bVisible;
    SetNodeInfo(index, info);

    // Not from the row, whose name and order the host may have undone since it was filled.
    SLayerRecord layer = g_pCanvasControl->GetLayer(TextToId(info.m_strLayerID));
    // No signal and no history entry when the canvas lacks the layer or already has this
    // visibility.
    if (layer.id.isNull() || layer.bVisible == info.m_bVisible)
        return;
    layer.bVisible = info.m_bVisible;
    g_pCanvasControl->SetLayer(layer.id, layer);
    if (!layer.bVisible)
        DeselectCabinetsOn(layer.id);
    emit CheckShow();
    RecordOperation(OPERATE_LAYER_ORDER);
}

void CLayerTreeWidget::SetHoverRow(const QModelIndex& index)
{
    m_bHover = index.isValid();
    m_hoverIndex = index;
    // The whole viewport, as both the old and the new hover row change.
    viewport()->update();
}

void CLayerTreeWidget::DragSelectedRow(QPoint pos)
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    m_bPressed = false;
    // dropEvent moves this row.
    m_curIndex = rows.first();
    const QRect rect = visualRect(m_curIndex).adjusted(-kDragImageLeftMargin, 0, 0, 0);
    m_dragPixmap = MakeDragImage(grab(rect));

    auto* pData = new QMimeData;
    pData->setData(kRowMimeType, {});
    auto* pDrag = new QDrag(this); // Qt deletes it after the drop
    pDrag->setMimeData(pData);
    pDrag->setPixmap(m_dragPixmap);
    // Keeps the image under the cursor where it was grabbed: with the row at x 18, the image
    // starts at 3, so a cursor at 50 gives 47.
    pDrag->setHotSpot(pos - rect.topLeft());
    // Blocks until the drag ends. A drop here runs dropEvent inside this call and rebuilds the
    // model, so no row index from above may be used afterwards.
    pDrag->exec(Qt::MoveAction);
}

void CLayerTreeWidget::MoveRowAbove(int nRow, int nTargetRow)
{
    // Taking out the current row makes a neighbour current, which would otherwise change the
    // current layer.
    const QScopedValueRollback rebuilding(m_bRebuilding, true);
    const QList<QStandardItem*> row = m_pModel->takeRow(nRow);
    // Taking a row out shifts those below it up by one. In A B C D, moving row 0 onto row 2
    // inserts at 1 and gives B A C D; moving row 3 onto row 1 inserts at 1 and gives A D B C.
    m_pModel->insertRow(nTargetRow > nRow ? nTargetRow - 1 : nTargetRow, row);
}

void CLayerTreeWidget::HideParentUnlessUnderMouse()
{
    // Finishing a rename with the cursor still over the tree or its parent keeps the parent open.
    if (!underMouse() && !m_pParent->underMouse())
        m_pParent->hide();
}
