/*
 * Changes the size of an array of cabinets, either by dragging a handle of its frame or by giving
 * it a number of rows and columns. In a drag, BeginResizing stores the starting state,
 * BuildResizeArrayPreview works out a new layout from it for a mouse position, and
 * CommitResizedArray applies the last layout to the data. The records stay untouched until that
 * commit, which keeps the cabinets whose cells remain. ResizeArray needs no drag and replaces the
 * selected cabinets with new ones. Both ways finish by rewiring the selection, rebuilding the
 * items and recording the edit.
 */
#include "CanvasView.h"

#include "ArrayPreview.h"
#include "CabinetItem.h"
#include "ConnectLineItem.h"
#include "Controls.h"
#include "CursorItem.h"
#include "Ports.h"

#include <algorithm>
#include <set>

namespace {

// Limits the right and bottom edges of a cabinet, not just its corner.
constexpr qint64 kMaxCoordinate = 100000;

/// By EnResizeHandle.
constexpr Qt::CursorShape kHandleCursors[] = {
    Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::BlankCursor,
    Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::BlankCursor};

/// A selected, unlocked cabinet of the same kind, not yet placed or wired.
SCanvasCabinetRecord MakeSibling(const SCanvasCabinetRecord& rec)
{
    SCanvasCabinetRecord sibling;
    sibling.m_nType = rec.m_nType;
    sibling.m_nPort = rec.m_nPort;
    sibling.m_colorPort = rec.m_colorPort;
    sibling.m_nWidth = rec.m_nWidth;
    sibling.m_nHeight = rec.m_nHeight;
    sibling.m_bSelected = true;
    return sibling;
}

/// The top-left corner of a cell, counted column by column; it may lie beyond the coordinates that a cabinet can have.
std::pair<qint64, qint64> GetCellCorner(const SArrayLayout& layout, QSize pitch, qint64 nCell)
{
    // In an array of 3 columns and 2 rows with a pitch of 100 x 50, cell 3 is in column 3 / 2 = 1
    // and row 3 % 2 = 1, so it lies 100 right of and 50 below the origin. The 64-bit cell number
    // keeps the products from overflowing an int. The layout must have at least one row.
    return {layout.origin.x() + nCell / layout.count.height() * pitch.width(),
            layout.origin.y() + nCell % layout.count.height() * pitch.height()};
}

/// Column by column, with string positions counting on from the model's.
QList<SCanvasCabinetRecord*> MakeArray(SCanvasCabinetRecord model, const SArrayLayout& layout, QSize pitch)
{
    QList<SCanvasCabinetRecord*> records;
    // The position also advances over a cell that is skipped below.
    for (qint64 i = 0; i < layout.CountCells(); ++i, ++model.m_nTopologyIndex) {
        const auto [nX, nY] = GetCellCorner(layout, pitch, i);
        // A cabinet 100 wide at x = 99950 would end at 100050, so its cell stays empty.
        if (nX + model.m_nWidth > kMaxCoordinate || nY + model.m_nHeight > kMaxCoordinate)
            continue;
        model.m_id = QUuid::createUuid();
        model.m_nX = static_cast<int>(nX);
        model.m_nY = static_cast<int>(nY);
        records.append(new SCanvasCabinetRecord(model));
    }
    return records;
}

/// Whether the cabinets already stand in every cell of the array, each of the first one's type and size.
bool IsLaidOutAs(const CabinetMap& cabinets, const SArrayLayout& layout, QSize pitch)
{
    // With equal numbers, finding a cabinet in every cell below also proves that none stands
    // elsewhere or doubled. The caller has to rule out an empty selection, since first() is used
    // next.
    if (cabinets.size() != layout.CountCells())
        return false;
    const SCanvasCabinetRecord& first = *cabinets.first();
    std::set<std::pair<qint64, qint64>> corners;
    for (const SCanvasCabinetRecord* pRec : cabinets) {
        if (pRec->m_nType != first.m_nType || pRec->GetRect().size() != first.GetRect().size())
            return false;
        corners.emplace(pRec->m_nX, pRec->m_nY);
    }
    for (qint64 i = 0; i < layout.CountCells(); ++i) {
        if (corners.count(GetCellCorner(layout, pitch, i)) == 0)
            return false;
    }
    return true;
}

} // namespace

/// The cabinets have to be alike, but need not fill the frame.
bool CCanvasView::GetSelectedArrayFrame(QRect* pFrame) const
{
    const QList<CCabinetItem*> cabinets = FilterItems<CCabinetItem>(m_pScene->selectedItems());
    if (cabinets.isEmpty() || cabinets.first()->GetShownInfo().GetRect().isEmpty())
        return false;

    const auto getKind = [](const CCabinetItem* pCabinet) {
        const SCanvasCabinetRecord& rec = pCabinet->GetShownInfo();
        // The cabinet type is not compared, so types may be mixed as long as group, port and size
        // agree.
        return std::tuple(rec.m_groupId, rec.m_nPort, rec.m_nWidth, rec.m_nHeight);
    };
    // Starts as a null rectangle, which the union ignores. The caller's frame is written only
    // after every cabinet has passed.
    QRect rcFrame;
    for (const CCabinetItem* pCabinet : cabinets) {
        if (getKind(pCabinet) != getKind(cabinets.first()))
            return false;
        rcFrame |= pCabinet->GetShownInfo().GetRect();
    }
    *pFrame = rcFrame;
    return true;
}

/// Also sets the mouse cursor, by which alone the handles show.
EnResizeHandle CCanvasView::HitTestResizeHandles(QPoint ptView)
{
    if (GetOperateMode() != OPERATE_MODE_ADD) {
        UpdateCursor();
        return HANDLE_NONE;
    }

    QRect rcFrame;
    const EnResizeHandle handle =
        GetSelectedArrayFrame(&rcFrame) ? FindResizeHandle(rcFrame, mapToScene(ptView).toPoint()) : HANDLE_NONE;
    // The handle is used directly as the index, so the order of kHandleCursors has to follow the
    // enum.
    viewport()->setCursor(kHandleCursors[handle]);
    if (handle == HANDLE_NONE)
        SnapAddCursor();
    else
        m_pCursorItem->hide();
    return handle;
}

// Stores everything that the preview and the commit work from. When it returns early, m_bResizing
// is not set.
void CCanvasView::BeginResizing(QPoint ptView)
{
    const CabinetMap selection = GetSelectedCabinets(false);
    if (selection.isEmpty())
        return;
    const SCanvasCabinetRecord& first = *selection.first();
    if (first.GetRect().isEmpty() || GetPortRoom(first.m_nPort) < 1)
        return;

    m_mapResizeOldItems.clear();
    // Hidden cabinets and those on another port than the first take no part in the resizing.
    for (const SCanvasCabinetRecord* pRec : selection) {
        if (pRec->m_bVisible && pRec->m_nPort == first.m_nPort)
            m_mapResizeOldItems.insert(pRec->m_id, pRec->GetRect().topLeft());
    }
    const QVector<QPoint> corners = m_mapResizeOldItems.values().toVector();
    m_szResizePitch = MeasureArrayPitch(corners, first.GetRect().size());
    const SArrayLayout array = FrameArray(corners, m_szResizePitch);
    // 3 columns and 2 rows at a pitch of 100 x 50 give a frame of 300 x 100.
    m_rcArray = {array.origin,
                 QSize(array.count.width() * m_szResizePitch.width(), array.count.height() * m_szResizePitch.height())};
    m_resizedLayout.reset();
    m_ptResizePress = mapToScene(ptView).toPoint();
    m_nResizePattern = CCanvasViewData::GetArrayPattern(selection, m_pData->GetViewMode() == VIEW_MODE_REAR_EDIT);
    m_idResizeGroup = first.m_groupId;
    m_bAsGroup = g_pRuntimeControl->IsAddArrayAsGroup();

    // New cabinets are of the adding type, unless that would not fit the array's cells.
    m_model = MakeSibling(first);
    m_model.m_nTopologyIndex = 0;
    const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
    if (param.nType != 0 && QSize(param.nWidth, param.nHeight) == first.GetRect().size())
        m_model.m_nType = param.nType;

    // The preview counts all cells of the array, those of the old cabinets included, so the old
    // ids are passed along here.
    m_nPortRoom = GetPortRoom(first.m_nPort, m_mapResizeOldItems.keys());
    m_bResizing = true;
}

// Every call starts from the frame and press point that BeginResizing stored, not from the
// previous preview, so steps of a drag do not add up.
void CCanvasView::BuildResizeArrayPreview(QPoint ptView)
{
    ClearPreview();
    m_resizedLayout.reset();
    ConcealResizedItems();
    SArrayLayout layout =
        CalcResizedArray(m_rcArray, m_szResizePitch, m_nHandle, m_ptResizePress, mapToScene(ptView).toPoint());
    KeepArrayInControls(layout, m_szResizePitch);
    // Both the preview and the layout stay cleared here, so a commit at this point adds and
    // removes nothing.
    if (layout.CountCells() > m_nPortRoom)
        return;
    ShowPreview(layout.GetCells(m_szResizePitch, m_nResizePattern), false);
    m_resizedLayout = layout;
}

/// Until the next rebuild. Hiding them instead would deselect them.
void CCanvasView::ConcealResizedItems()
{
    for (CCabinetItem* pCabinet : qAsConst(m_listCabinetItem)) {
        const SCanvasCabinetRecord& rec = pCabinet->GetShownInfo();
        if (!rec.m_bSelected || !m_mapResizeOldItems.contains(rec.m_id))
            continue;
        // For a cabinet inside a group the top-level item is the group, which fades with it.
        // Either line may be null.
        const std::initializer_list<QGraphicsItem*> items{pCabinet->topLevelItem(), pCabinet->GetInLine(),
                                                          pCabinet->GetOutLine()};
        for (QGraphicsItem* pItem : items) {
            if (pItem)
                pItem->setOpacity(0.0);
        }
    }
}

void CCanvasView::CommitResizedArray()
{
    // The room was last counted when the drag began and may have changed since. Without the
    // preview, the commit just selects and regroups the old cabinets.
    if (m_pPreview &&
        static_cast<int>(m_pPreview->GetCabinets().size()) > GetPortRoom(m_model.m_nPort, m_mapResizeOldItems.keys()))
        ClearPreview();

    DeleteItems();
    const QUuid groupId = ChooseResizedGroup();
    CabinetMap onPort;
    m_pData->GetPortCabinets(m_model.m_nPort, onPort);
    for (auto it = m_mapResizeOldItems.cbegin(); it != m_mapResizeOldItems.cend(); ++it) {
        // The drag spans many events, so the cabinets are looked up again by id; one that has left
        // the port gives null and is skipped.
        if (SCanvasCabinetRecord* pRec = onPort.value(it.key())) {
            pRec->m_bSelected = true;
            pRec->m_groupId = groupId;
            m_pData->AddSendData(SEND_CABINET_SELECTED, it.key(), true);
            m_pData->AddSendData(SEND_CABINET_GROUP, it.key(), groupId);
        }
    }
    if (m_pPreview && m_resizedLayout)
        ApplyResizePreview(groupId);

    ClearPreview();
    m_resizedLayout.reset();
    viewport()->setCursor(Qt::ArrowCursor);
    // Comes after the adding and removing, so that the wiring covers the array in its final form.
    m_pData->RewireSelection(m_model.m_nPort, m_nResizePattern);
    UpdateCabinetItem();
    RecordEdit(OPERATE_ADD_CABINET);
}

QUuid CCanvasView::ChooseResizedGroup()
{
    // The null id also takes the old cabinets out of the group they were in.
    if (!m_bAsGroup)
        return {};
    // An existing group is kept, and without a preview no new group is made, since no cabinets
    // would be added to it.
    if (!m_idResizeGroup.isNull() || !m_pPreview)
        return m_idResizeGroup;
    const SCanvasGroupRecord group = MakeArrayGroup();
    m_pData->AddGroup(new SCanvasGroupRecord(group), false);
    return group.m_id;
}

/// A cabinet stays as it is while the array keeps the cell nearest to it, and goes with that cell. Only the cells that
/// no cabinet stays in get new ones.
void CCanvasView::ApplyResizePreview(const QUuid& groupId)
{
    // The caller has to make sure that both the layout and the preview exist.
    const SArrayLayout& layout = *m_resizedLayout;
    std::set<std::pair<int, int>> kept;
    QList<QUuid> removed;
    // When an array of 2 x 2 grows to 3 columns, its four cells are kept and two new cabinets are
    // made. When it shrinks to 1 column, the two cabinets of the lost column are removed.
    for (auto it = m_mapResizeOldItems.cbegin(); it != m_mapResizeOldItems.cend(); ++it) {
        const QPoint cell = layout.FindCell(it.value(), m_szResizePitch);
        if (layout.HasCell(cell))
            kept.emplace(cell.x(), cell.y());
        else
            removed.append(it.key());
    }

    CabinetMap connected;
    m_pData->GetConnectedCabinets(m_model.m_nPort, connected);
    // Worked out before the removal below, while the cabinets to be removed still count.
    // CommitResizedArray rewires the selection afterwards.
    int nNext = GetNextPosition(connected);
    QList<SCanvasCabinetRecord*> added;
    for (const SCanvasCabinetRecord& rec : m_pPreview->GetCabinets()) {
        const QPoint cell = layout.FindCell(rec.GetRect().topLeft(), m_szResizePitch);
        if (kept.count({cell.x(), cell.y()}) > 0)
            continue;
        // A copy of its own, because the preview is cleared after the commit.
        added.append(new SCanvasCabinetRecord(rec));
        added.last()->m_nTopologyIndex = nNext++;
        added.last()->m_groupId = groupId;
    }
    // Removing comes first, so the old and the new cabinets are never in the data together.
    if (!removed.isEmpty())
        m_pData->DeleteCabinets(removed, false);
    if (!added.isEmpty())
        m_pData->AddCabinetRecords(added, false);
}

void CCanvasView::ResizeArray(int nRows, int nCols)
{
    const CabinetMap selection = GetSelectedCabinets(false);
    if (selection.isEmpty())
        return;
    // The pattern is kept from call to call and read from the cabinets again only when it is
    // marked dirty or still negative, so repeated resizing goes on with the same one.
    if (g_pRuntimeControl->IsArrayPatternDirty() || m_nSelectionPattern < 0) {
        m_nSelectionPattern =
            CCanvasViewData::GetArrayPattern(selection, m_pData->GetViewMode() == VIEW_MODE_REAR_EDIT);
        g_pRuntimeControl->SetArrayPatternDirty(false);
    }

    // Copied by value, since the record behind the pointer is deleted below while its fields are
    // still needed.
    const SCanvasCabinetRecord first = *selection.first();
    const QList<QUuid> ids = selection.keys();
    const SArrayLayout layout{CCanvasViewData::GetBoundingRect(selection).topLeft(), {nCols, nRows}};
    const QSize pitch = g_pRuntimeControl->GetAddCabinetSize();
    // QSize counts as empty when either side is zero or negative, which covers bad row and column
    // numbers. All these tests come before the first deletion, so a refused call leaves the
    // cabinets in place.
    if (layout.count.isEmpty() || pitch.isEmpty() || first.GetRect().isEmpty() ||
        layout.CountCells() > GetPortRoom(first.m_nPort, ids))
        return;
    // Laying them out again would only give them new ids.
    if (IsLaidOutAs(selection, layout, pitch))
        return;

    // Has to be read before the deletion, after which the selection's pointers can no longer be
    // used.
    const int nTouchedPort = GetCommonPort(selection);
    DeleteItems();
    m_pData->DeleteCabinets(ids, true);
    g_pCabinetControl->DeleteCabinets(ids, false);
    // Closes the gaps before the cabinets left on the port are counted for the next free position.
    m_pData->RenumberTopology(nTouchedPort);

    CabinetMap rest;
    m_pData->GetPortCabinets(first.m_nPort, rest);
    SCanvasCabinetRecord model = MakeSibling(first);
    // MakeSibling does not carry over the group, the layer or the two orders, so they are set here
    // to keep the new cabinets where the old ones were.
    model.m_groupId = first.m_groupId;
    model.m_layerId = first.m_layerId;
    model.m_nLayerOrder = first.m_nLayerOrder;
    model.m_nStackOrder = first.m_nStackOrder;
    // With 5 cabinets left on the port, the new ones count on from 5.
    model.m_nTopologyIndex = rest.size();
    m_pData->AddCabinetRecords(MakeArray(model, layout, pitch), false);
    m_pData->RewireSelection(first.m_nPort, m_nSelectionPattern);
    UpdateCabinetItem();
    RecordEdit(OPERATE_ADD_CABINET);
}
