/*
 * Routes the commands of the menu bar, the canvas actions and the property pages to the methods
 * that carry them out. Menu codes with an action of their own pass through ActionSlots, which
 * deals with zooming and preferences itself and hands the range of editing actions to
 * RunEditAction. There one edit scope covers the whole command, including the recording at its
 * end. Property edits arrive between a begin and an end code and take their own scope.
 */
#include "CanvasView.h"

#include "CanvasCommands.h"
#include "Controls.h"
#include "DataSendThread.h"
#include "History.h"

namespace {

constexpr std::pair<EnMenuBarSignal, EnCanvasAction> kMenuActions[] = {
    {MENU_COPY, ACTION_COPY},
    {MENU_PASTE, ACTION_PASTE},
    {MENU_CLEAR_TOPOLOGY, ACTION_CLEAR_TOPOLOGY},
    {MENU_GROUP, ACTION_GROUP},
    {MENU_UNGROUP, ACTION_UNGROUP},
    {MENU_DELETE, ACTION_DELETE},
    {MENU_TOGGLE_NAVIGATOR, ACTION_TOGGLE_NAVIGATOR},
};

// Only rec is asked whether it is in the string; of first, the port alone counts.
bool IsInSameString(const SCanvasCabinetRecord& first, const SCanvasCabinetRecord& rec)
{
    return rec.m_nPort == first.m_nPort && rec.IsInString();
}

bool IsOfSameType(const SCanvasCabinetRecord& first, const SCanvasCabinetRecord& rec)
{
    return rec.m_nType == first.m_nType;
}

} // namespace

void CCanvasView::DealMenuBarSignal(int nCode)
{
    // Runs for every code, even one that then does nothing here, such as a zoom while the canvas
    // is hidden.
    EndOpenEdit();
    for (const auto& [code, action] : kMenuActions) {
        if (code == nCode)
            ActionSlots(action);
    }

    if (nCode == MENU_UNDO || nCode == MENU_REDO) {
        // Records what a running drag has already changed before the history moves.
        AbandonGesture();
        nCode == MENU_UNDO ? UndoOperation() : RedoOperation();
    } else if (nCode == MENU_SELECT_ALL) {
        SelectAll();
    } else if (nCode == MENU_EDIT_TOPOLOGY) {
        const bool bOn = GetOperateMode() == OPERATE_MODE_TOPOLOGY;
        g_pRuntimeControl->SetOperateMode(bOn ? OPERATE_MODE_SELECT : OPERATE_MODE_TOPOLOGY);
    } else if (nCode >= MENU_VIEW_EDIT && nCode <= MENU_VIEW_VIDEO_ON_CABINETS) {
        // Relies on the menu's view codes having the same order as the view modes: MENU_VIEW_EDIT
        // gives mode 0, the code after it mode 1.
        g_pRuntimeControl->SetViewMode(nCode - MENU_VIEW_EDIT);
    } else if (isVisible()) {
        ZoomByMenu(nCode);
    }
}

void CCanvasView::ActionSlots(int nAction, const QVariant& value)
{
    switch (nAction) {
    case ACTION_ZOOM_FIT:
        return ZoomToFit();
    case ACTION_ZOOM_SELECTION:
        return ZoomToSelection();
    case ACTION_ZOOM_ORIGINAL:
        return ZoomFromOrigin(1.0F);
    case ACTION_TOGGLE_NAVIGATOR:
        g_pRuntimeControl->SetNavigatorVisible(!g_pRuntimeControl->IsNavigatorVisible());
        return UpdateToggleNavigator();
    case ACTION_SNAP_GRID:
        return g_pPreferenceControl->SetSnapToGrid(value.toBool());
    case ACTION_SNAP_CABINET:
        return g_pPreferenceControl->SetSnapToCabinet(value.toBool());
    case ACTION_CHANGE_TYPE:
        return ChangeSelectionType();
    case ACTION_PASTE:
        // Kept out of RunEditAction, whose BeginCommand would end the gesture before Paste could
        // see that an array is being laid out and refuse.
        return Paste();
    default:
        // An editing action has to lie between these two codes in the enumeration, or it is
        // ignored without a word.
        if (nAction >= ACTION_GROUP && nAction <= ACTION_SEND_TO_BACK)
            RunEditAction(nAction, value);
    }
}

void CCanvasView::RunEditAction(int nAction, const QVariant& value)
{
    // Lives until the function returns, so a RecordEdit in a return statement still runs inside
    // it.
    const CEditScope edit = BeginCommand();
    switch (nAction) {
    case ACTION_GROUP:
        return GroupSelection();
    case ACTION_UNGROUP:
        return UngroupSelection();
    case ACTION_CUT:
        // The clipboard copies the selected records, so this has to come before they are deleted.
        // The cut is recorded as one deletion.
        CopySelection(true);
        DeleteSelection();
        return RecordEdit(OPERATE_DELETE);
    case ACTION_COPY:
        return CopySelection(false);
    case ACTION_DELETE:
        DeleteSelection();
        return RecordEdit(OPERATE_DELETE);
    case ACTION_SHOW_GROUP_NAME:
        SetSwitch(&SCanvasInfoFlags::m_bShowGroupName, value.toBool());
        g_pCanvasControl->SetShowGroupName(value.toBool());
        UpdateCabinetInfo();
        return RecordEdit(OPERATE_SHOW_GROUP_NAME);
    case ACTION_SHOW_GRID:
        // Unlike the group names, the grid is a preference and gets no record here.
        SetSwitch(&SCanvasInfoFlags::m_bShowGrid, value.toBool());
        g_pPreferenceControl->SetShowGrid(value.toBool());
        return UpdateGrid();
    case ACTION_CABINET_EDIT:
        SetSwitch(&SCanvasInfoFlags::m_bCabinetEditEnabled, value.toBool());
        g_pCanvasControl->SetCabinetEditEnabled(value.toBool());
        UpdateCabinetInfo();
        return RecordEdit(OPERATE_CABINET_EDIT);
    case ACTION_ADD_TO_GROUP:
        // False means that no cabinet was selected, and then nothing is recorded.
        if (SetSelectionGroup(value.toUuid()))
            RecordEdit(OPERATE_ADD_TO_GROUP);
        return;
    case ACTION_REMOVE_FROM_GROUP:
        if (SetSelectionGroup({}))
            RecordEdit(OPERATE_UNGROUP);
        return;
    case ACTION_SELECT_STRING:
        if (SelectLike(IsInSameString))
            UpdateCabinetItem();
        return;
    case ACTION_CLEAR_TOPOLOGY:
        return ClearTopology();
    case ACTION_SELECT_SAME_TYPE:
        if (SelectLike(IsOfSameType))
            UpdateCabinetInfo();
        return;
    case ACTION_MOVE_TO_LAYER:
        return MoveSelectionToLayer(value.toUuid());
    case ACTION_SEND_TO_BACK:
        return SendSelectionToBack();
    default:
        return;
    }
}

/// In the store too, so that the detector does not report the change back.
void CCanvasView::SetSwitch(bool SCanvasInfoFlags::*pFlag, bool bOn)
{
    // The whole set is read and written back with one member changed, so the other switches keep
    // their values.
    SCanvasInfoFlags flags = m_pData->GetInfoFlags();
    flags.*pFlag = bOn;
    m_pData->SetInfoFlags(flags);
}

void CCanvasView::PropertyToView(int nType, const QVariant& value)
{
    // Also while hidden: the edit may have begun before the user left the canvas, and the host's panel is about to
    // change the controls whichever view is current.
    if (nType == PROPERTY_EDIT_END) {
        // While a mouse button is held the flag stays set, so the end of a page's edit does not
        // clear it in the middle of a gesture.
        m_pData->SetPropertyEditing(m_bButtonHeld);
        return;
    }
    if (nType == PROPERTY_EDIT_BEGIN) {
        // The host may be about to open another project: what every view has queued reaches this one first.
        EndOpenEdit();
        CDataSendThread::FlushAll();
    }
    // The begin code passes this check too, so on a visible canvas it also ends the running
    // gesture through BeginCommand. The range relies on the order of the enumeration.
    if (!isVisible() || nType < PROPERTY_EDIT_BEGIN || nType > PROPERTY_ARRAY_SIZE)
        return;

    const CEditScope edit = BeginCommand();
    m_pData->SetPropertyEditing(true);
    // The array size carries the rows in its width and the columns in its height: QSize(3, 5) asks
    // for 3 rows of 5 cabinets.
    if (nType == PROPERTY_ARRANGE)
        ArrangeSelection(value.toInt());
    else if (nType == PROPERTY_WIRING)
        SetSelectionWiring(value.toInt());
    else if (nType == PROPERTY_ARRAY_SIZE)
        ResizeArray(value.toSize().width(), value.toSize().height());
    // Only the begin code leaves the flag set, for the end code to clear; a single edit such as
    // PROPERTY_ARRANGE holds it just while it runs.
    m_pData->SetPropertyEditing(nType == PROPERTY_EDIT_BEGIN);
}
