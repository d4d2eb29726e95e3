/*
 * Turns a press and drag in add mode into an array of new cabinets on the current output port.
 * Until the press, the cursor item follows the mouse at the size of the chosen type. The press
 * fixes the start corner and fills m_model, and each move of the drag builds the preview anew from
 * these. CommitAddedCabinets then copies the previewed records into the store, rebuilds the items
 * and records the edit. Resizing an array uses the same model and preview members, so only one of
 * the two gestures can run at a time.
 */
#include "CanvasView.h"

#include "ArrayPreview.h"
#include "Controls.h"
#include "CursorItem.h"
#include "Ports.h"
#include "PropertyPages.h"
#include "Snapping.h"
#include "Wiring.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr QColor kNewGroupColor{36, 33, 194};

} // namespace

// Each call makes a new id, so groups of the same name stay distinct. The record belongs to no
// store until it is passed to AddGroup.
SCanvasGroupRecord CCanvasView::MakeGroupRecord(const QString& strName)
{
    SCanvasGroupRecord group;
    group.m_id = QUuid::createUuid();
    group.m_strName = strName;
    group.m_color = kNewGroupColor;
    group.m_bSelected = true;
    return group;
}

SCanvasGroupRecord CCanvasView::MakeArrayGroup()
{
    return MakeGroupRecord(tr("Group", "组名"));
}

/// Only prepares the cursor; the next move shows it.
void CCanvasView::ShowAddCursor()
{
    // A visible cursor keeps its size and offset, so whoever needs a changed type to show has to
    // hide it first.
    if (m_pCursorItem->isVisible() || m_bAddPressed)
        return;
    const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
    // Centres the cabinet on the mouse: a type of 128 x 96 gives an offset of (64, 48).
    m_ptCursorOffset = {param.nWidth / 2, param.nHeight / 2};
    const QPoint ptMouse = mapToScene(viewport()->mapFromGlobal(QCursor::pos())).toPoint();
    m_pCursorItem->SetCursorRect({ptMouse - m_ptCursorOffset, QSize(param.nWidth, param.nHeight)});
}

void CCanvasView::MoveAddCursor(QPoint ptView)
{
    ShowAddCursor();
    const QPoint pt = mapToScene(ptView).toPoint() - m_ptCursorOffset;
    m_pCursorItem->setPos(KeepInControls({pt, m_pCursorItem->rect().size().toSize()}));
    if (!m_pCursorItem->isVisible()) {
        viewport()->setCursor(Qt::BlankCursor);
        m_pCursorItem->show();
    }
}

void CCanvasView::SnapAddCursor()
{
    if (!g_pPreferenceControl->IsSnapToCabinet())
        return;
    const QRect rcCursor = m_pCursorItem->sceneBoundingRect().toRect();
    // Selected cabinets count as targets too. KeepInControls comes after the snapping and so has
    // the last word.
    const QPoint pt = rcCursor.topLeft() + SnapToEdges(rcCursor, GetSnapTargets(rcCursor, true));
    m_pCursorItem->setPos(KeepInControls({pt, m_pCursorItem->rect().size().toSize()}));
}

void CCanvasView::PressInAddMode(QMouseEvent* event)
{
    // The right button alone leaves the mode; with the left one held as well, the press goes on as
    // an adding one.
    if (event->buttons().testFlag(Qt::RightButton) && !event->buttons().testFlag(Qt::LeftButton)) {
        ClearSelectedRecords();
        LeaveAddMode();
        UpdateCabinetInfo();
        return;
    }

    // The selection or the type may have changed since the last move.
    m_pCursorItem->hide();
    // Works out the size and offset again only because the cursor has just been hidden.
    MoveAddCursor(event->pos());
    // A resize handle under the mouse takes precedence over adding.
    m_nHandle = HitTestResizeHandles(event->pos());
    if (m_nHandle == HANDLE_NONE)
        BeginAdding();
    else
        BeginResizing(event->pos());
}

void CCanvasView::MoveInAddMode(QMouseEvent* event)
{
    if (m_bAddPressed) {
        m_pCursorItem->hide();
        BuildAddArrayPreview(event->pos());
    } else if (m_bResizing) {
        BuildResizeArrayPreview(event->pos());
    } else {
        MoveAddCursor(event->pos());
        HitTestResizeHandles(event->pos());
        QGraphicsView::mouseMoveEvent(event);
    }
}

void CCanvasView::BeginAdding()
{
    const int nPort = g_pRuntimeControl->GetCurrentOutputPort();
    const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
    const QSize size(param.nWidth, param.nHeight);
    m_nPortRoom = GetPortRoom(nPort);
    // Returning before m_bAddPressed is set means that the moves after a refused press go on
    // moving the cursor instead of laying out an array.
    if (g_pOutputPortControl->IsPortUnavailable(nPort, 0) || param.nType == 0 || size.isEmpty() || m_nPortRoom < 1)
        return;

    CabinetMap onPort;
    m_pData->GetPortCabinets(nPort, onPort);
    m_model = {};
    m_model.m_layerId = g_pRuntimeControl->GetCurrentLayerID();
    m_model.m_nLayerOrder = g_pCanvasControl->GetLayerOrder(m_model.m_layerId);
    m_model.m_nType = param.nType;
    m_model.m_nPort = nPort;
    m_model.m_colorPort = g_pOutputPortControl->GetPortColor(nPort);
    m_model.m_nTopologyIndex = GetNextPosition(onPort);
    m_model.SetRect({QPoint(), size});

    // The cursor's corner and not the mouse, so that a snap or a shift by KeepInControls carries
    // over to the array.
    m_ptArrayStart = m_pCursorItem->pos().toPoint();
    m_bAsGroup = g_pRuntimeControl->IsAddArrayAsGroup();
    m_bAddPressed = true;
    m_pScene->clearSelection();
}

/// The direction that grew first decides between columns and rows, and the drag's direction gives the start corner.
void CCanvasView::CalcArrayLayout(QPoint ptEnd)
{
    const QSize count = CountDraggedCells(m_ptArrayStart, ptEnd, m_model.GetRect().size());
    // Decided only while the array is a single row or column. Dragging down to 1 column by 3 rows
    // sets column first, and widening that to 2 by 3 keeps it; 1 by 1 resets it to rows.
    if (count.height() == 1 || count.width() == 1)
        m_bColumnFirst = count.height() > 1;
    const QPoint travel = ptEnd - m_ptArrayStart;
    // A travel of 0 on either axis has no direction, so the earlier pattern stays. A travel of
    // (-300, 200) starts from the right and from the top.
    if (travel.x() != 0 && travel.y() != 0)
        m_nWiringPattern = MakeWiringPattern(m_bColumnFirst, travel.x() < 0, travel.y() < 0);
}

/// When nothing new can be laid out, the last preview stays.
void CCanvasView::BuildAddArrayPreview(QPoint ptView)
{
    if (GetOperateMode() != OPERATE_MODE_ADD)
        return;
    // Less the same offset as the start corner, so the travel runs from corner to corner.
    const QPoint ptEnd = mapToScene(ptView).toPoint() - m_ptCursorOffset;
    CalcArrayLayout(ptEnd);

    const QSize pitch = g_pRuntimeControl->GetAddCabinetSize();
    auto layout = PlaceDraggedArray(m_ptArrayStart, ptEnd, m_model.GetRect().size(), m_nPortRoom);
    if (!layout || pitch.isEmpty())
        return;
    // May take columns away, so it has to come before the cells are worked out.
    KeepArrayInControls(*layout, pitch);
    ShowPreview(layout->GetCells(pitch, m_nWiringPattern), m_bAsGroup);
}

void CCanvasView::CommitAddedCabinets()
{
    m_bAddPressed = false;
    // The room is asked for again, since the port may have filled up after the press. An array
    // that no longer fits is dropped whole.
    if (!m_pPreview || static_cast<int>(m_pPreview->GetCabinets().size()) > GetPortRoom(m_model.m_nPort)) {
        ClearPreview();
        return;
    }

    // The preview owns its records and ClearPreview destroys them, so the store is given copies.
    if (const auto& group = m_pPreview->GetGroup())
        m_pData->AddGroup(new SCanvasGroupRecord(*group), false);
    const int nReceivers = g_pReceiverControl->GetReceiverCount(m_model.m_nPort);
    QList<SCanvasCabinetRecord*> records;
    for (const SCanvasCabinetRecord& rec : m_pPreview->GetCabinets()) {
        records.append(new SCanvasCabinetRecord(rec));
        records.last()->m_bHasReceiver = rec.m_nTopologyIndex < nReceivers;
    }
    m_pData->AddCabinetRecords(records, false);
    m_pData->RenumberTopology(m_model.m_nPort);

    ClearPreview();
    UpdateCabinetItem();
    RecordEdit(OPERATE_ADD_CABINET);
}

void CCanvasView::LeaveAddMode()
{
    g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
    g_pOutputPortControl->SetAddCabinetPort(kNoPort, false);
    UpdateCursor();
    ShowPropertyPages({});
    ShowCanvasTip(CUi::TIP_CANVAS);
}

void CCanvasView::ShowPreview(const QVector<QPoint>& cells, bool bInGroup)
{
    // Assigning alone would build the new preview while the old one is still in the scene, and
    // would destroy the old one without m_bItemUpdating set.
    ClearPreview();
    m_pPreview = std::make_unique<CArrayPreview>(m_pScene, m_model, cells,
                                                 bInGroup ? std::optional(MakeArrayGroup()) : std::nullopt);
}

void CCanvasView::ClearPreview()
{
    // The scene announces each item that goes, while its group is half destroyed.
    const QScopedValueRollback updating(m_bItemUpdating, true);
    m_pPreview.reset();
}

/// Where a rectangle is put instead so that it lies at x and y 0 or more both in the scene and in the controls. In rear
/// edit the controls' left edge is the mirrored canvas's right one.
QPoint CCanvasView::KeepInControls(const QRect& rcScene) const
{
    // Scene first, then controls: with a canvas 1920 wide from x 0 in rear edit, a rectangle 128
    // wide at x 1900 lies at -108 in the controls, is shifted to 0 there and comes back at 1792.
    const QRect rcInScene = rcScene.translated(qMax(0, -rcScene.left()), qMax(0, -rcScene.top()));
    const QRect rcControls = m_pData->MirrorInRearEdit(rcInScene);
    const QPoint shift(qMax(0, -rcControls.left()), qMax(0, -rcControls.top()));
    return m_pData->MirrorInRearEdit(rcControls.translated(shift)).topLeft();
}

/// In rear edit an array that grows to the right grows towards the controls' left edge, and ends there. It keeps its
/// first column.
void CCanvasView::KeepArrayInControls(SArrayLayout& layout, QSize pitch) const
{
    if (m_pData->GetViewMode() != VIEW_MODE_REAR_EDIT || pitch.width() <= 0)
        return;
    // How far the last column may start from the first. With a canvas 1000 wide, cabinets 100
    // wide, the origin at 300 and a pitch of 100 the room is 600, which allows 7 columns. The
    // lower bound keeps one column even when the room is negative.
    const qint64 nRoom = qint64{m_pData->GetCanvasRect().right()} + 1 - m_model.m_nWidth - layout.origin.x();
    layout.count.setWidth(static_cast<int>(qBound<qint64>(1, nRoom / pitch.width() + 1, layout.count.width())));
}
