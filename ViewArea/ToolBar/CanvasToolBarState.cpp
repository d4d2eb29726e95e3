/*
 * Brings the toolbar in line with the current page, mode, selection and zoom. RefreshToolState is
 * the full pass: SyncViewButtons decides what is visible, EnableTools what can be used, and then
 * checks, undo state and texts follow. SwitchView needs only the first part. Most values come from
 * CToolBarData, while the page, the view mode for EnableTools and the scale are read from the
 * controls directly.
 */
#include "CanvasToolBar.h"

#include "CanvasControl.h"
#include "HealthPushButton.h"
#include "HealthToolBarArea.h"
#include "IconTextHorButton.h"
#include "LayersSettingDlg.h"
#include "RuntimeControl.h"
#include "SpecialPushButton.h"
#include "ToolBarData.h"
#include "ToolButton.h"
#include "Zoom.h"

void CCanvasToolBar::UpdateUndoRedo()
{
    ShowUndoRedo(TOOL_UNDO, TOOL_REDO, m_pToolBarData->GetUndoRedoInfo());
}

void CCanvasToolBar::UpdateCanvasToolState()
{
    RefreshToolState();
}

void CCanvasToolBar::UpdateHealthArea()
{
    m_pHealthArea->Update();
}

void CCanvasToolBar::SyncViewButtons()
{
    const int nPage = g_pRuntimeControl->GetCurrentPage();
    // Qt ignores setChecked(false) on the checked button of an exclusive group. It is the
    // setChecked(true) for the current page that moves the check.
    m_pCanvasBtn->setChecked(nPage == PAGE_CANVAS);
    m_pOnlineBtn->setChecked(nPage == PAGE_ONLINE);
    m_pHealthBtn->setChecked(nPage == PAGE_HEALTH);

    // The tools and the health area together would push the window wider, so one goes before the other comes.
    if (nPage != PAGE_HEALTH)
        m_pHealthArea->hide();
    ShowTools(nPage == PAGE_CANVAS, m_pToolBarData->GetOperateMode() == OPERATE_MODE_ADD);
    m_pHealthArea->setVisible(nPage == PAGE_HEALTH);
}

void CCanvasToolBar::SwitchView(CUi::EnViewID viewID, EnRuntimePage page)
{
    emit SetView(viewID);
    g_pRuntimeControl->PrepareMainView();
    g_pRuntimeControl->SetCurrentView(viewID);
    g_pRuntimeControl->SetCurrentPage(page);
    // Reads the page that was set just above, so it has to come last.
    SyncViewButtons();
}

void CCanvasToolBar::RefreshToolState()
{
    SyncViewButtons();
    EnableTools();
    UpdateUndoRedo();
    // setChecked does not emit clicked, so this does not set off DealButton.
    m_mapButtons[TOOL_EDIT_TOPOLOGY]->setChecked(m_pToolBarData->GetOperateMode() == OPERATE_MODE_TOPOLOGY);
    m_mapButtons[TOOL_NAVIGATOR]->setChecked(m_pToolBarData->IsNavigatorVisible());
    ShowMode(m_pToolBarData->GetViewMode());

    m_pLayersBtn->SetText(m_pToolBarData->GetLayerName());
    if (m_pLayersDlg && m_pLayersDlg->isVisible())
        m_pLayersBtn->setFocus(Qt::OtherFocusReason);
}

void CCanvasToolBar::ShowTools(bool bOnCanvas, bool bAdding)
{
    m_pCanvasBtn->setVisible(!bAdding);
    m_pOnlineBtn->setVisible(!bAdding);
    m_pHealthBtn->setVisible(!bAdding);
    m_pExitBtn->setVisible(bOnCanvas && bAdding);
    for (const int nID : {SEPARATOR_HISTORY, TOOL_UNDO, TOOL_REDO})
        GetTool(nID)->setVisible(bOnCanvas);
    m_pLayersBtn->setVisible(bOnCanvas);

    const bool bEditing = bOnCanvas && !bAdding;
    // Relies on the enum order: undo and redo lie before this range because they stay visible
    // while adding, and a tool placed between the two ends is covered without further change.
    for (int nID = TOOL_ADD_CABINET; nID <= TOOL_NAVIGATOR; ++nID)
        GetTool(nID)->setVisible(bEditing);
    for (const int nID : {SEPARATOR_ADD, SEPARATOR_TOPOLOGY, SEPARATOR_ZOOM})
        GetTool(nID)->setVisible(bEditing);
    m_pModeBtn->setVisible(bEditing);
    m_pPropertyBtn->setVisible(bEditing);
}

void CCanvasToolBar::EnableTools()
{
    const bool bEditMode = g_pRuntimeControl->GetViewMode() == VIEW_MODE_EDIT;
    const bool bSelection = m_pToolBarData->HasSelection();
    double dScale = 1.0;
    // The scale stays 1.0 if the call does not set it.
    g_pCanvasControl->GetViewScale(dScale);

    m_mapButtons[TOOL_ADD_CABINET]->setEnabled(bEditMode && m_pToolBarData->CanAddCabinet());
    m_mapButtons[TOOL_EDIT_TOPOLOGY]->setEnabled(bEditMode);
    m_mapButtons[TOOL_CLEAR_TOPOLOGY]->setEnabled(bEditMode && bSelection);
    m_mapButtons[TOOL_ZOOM_SELECTION]->setEnabled(bSelection);
    m_mapButtons[TOOL_ZOOM_OUT]->setEnabled(dScale > kCanvasZoomLimits.dMin);
    // Zooming in needs room for a full step below the maximum, while zooming out only needs a
    // scale above the minimum.
    m_mapButtons[TOOL_ZOOM_IN]->setEnabled(dScale * kZoomStep < kCanvasZoomLimits.dMax);
}
