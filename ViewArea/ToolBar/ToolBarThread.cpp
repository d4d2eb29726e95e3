/*
 * Compares the controls with the copy in CToolBarData on each pass and emits a signal for each
 * group of state that has to be shown anew. Two groups are compared here and three by the store's
 * own methods. All of them store the new values before they return false, so a slot that reads the
 * store on the signal finds them there.
 */
#include "ToolBarThread.h"

#include "Controls.h"
#include "ToolBarData.h"

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 16, 17, 23, 24, 25, 48};

bool IsAnythingSelected()
{
    QMap<QUuid, SGroupInfo> groups;
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetSelectedGroups(groups);
    g_pCabinetControl->GetSelectedCabinets(cabinets, false);
    return !groups.isEmpty() || !cabinets.isEmpty();
}

} // namespace

CToolBarThread::CToolBarThread(QObject* parent)
    : CObservingThread({g_pCabinetControl, g_pCanvasControl, g_pInputSignalControl, g_pOutputPortControl,
                        g_pPreferenceControl, g_pProjectManageControl, g_pProtocalControl, g_pRuntimeControl,
                        g_pPrcOtherControl, g_pDynaColorControl, g_pOSCMControl},
                       kIgnoredMessages, parent)
    , m_pData(CToolBarData::GetInstance())
{
}

void CToolBarThread::RunPass()
{
    if (!CheckUndoRedo())
        emit UpdateUndoRedo();
    if (!CheckCanvasToolState())
        emit UpdateCanvasToolState();
    if (!m_pData->CheckHealthState())
        emit UpdateHealthState();
    if (!m_pData->CheckOSCMState())
        emit UpdateOSCMInfo();
    if (!m_pData->CheckDynaState())
        emit UpdateDynaInfo();
}

bool CToolBarThread::CheckUndoRedo()
{
    const SUndoRedoInfo stored = m_pData->GetUndoRedoInfo();
    const SUndoRedoInfo info = SUndoRedoInfo::Read();
    // The texts count as well as the flags: after another edit both flags can be the same while
    // the step to undo has a different name.
    if (info.bCanUndo == stored.bCanUndo && info.bCanRedo == stored.bCanRedo &&
        info.strUndoText == stored.strUndoText && info.strRedoText == stored.strRedoText)
        return true;

    m_pData->SetUndoRedoInfo(info);
    return false;
}

bool CToolBarThread::CheckCanvasToolState()
{
    const int nPage = g_pRuntimeControl->GetCurrentPage();
    const int nOperateMode = g_pRuntimeControl->GetOperateMode();
    const int nViewMode = g_pRuntimeControl->GetViewMode();
    const QString strLayerName =
        QString::fromStdString(g_pCanvasControl->GetLayer(g_pRuntimeControl->GetCurrentLayerID()).strName);
    const bool bNavigator = g_pRuntimeControl->IsNavigatorVisible();
    const bool bCanAdd =
        g_pRuntimeControl->GetCurrentOutputPort() != kNoPort && g_pOutputPortControl->GetPortCount() > 0;
    // This value stands if GetViewScale leaves its argument alone.
    double dScale = 1.0;
    g_pCanvasControl->GetViewScale(dScale);
    const bool bSelection = IsAnythingSelected();

    // One differing field is enough to store all eight and report the group. The zoom can be
    // compared exactly, because the stored value is an unrounded copy of an earlier reading.
    if (nPage == m_pData->GetCurrentPage() && nOperateMode == m_pData->GetOperateMode() &&
        nViewMode == m_pData->GetViewMode() && bSelection == m_pData->HasSelection() &&
        strLayerName == m_pData->GetLayerName() && bNavigator == m_pData->IsNavigatorVisible() &&
        bCanAdd == m_pData->CanAddCabinet() && dScale == m_pData->GetViewScale())
        return true;

    // Whatever is compared above must be stored here too, or it would still differ on the next
    // pass and the signal would repeat every time.
    m_pData->SetCurrentPage(nPage);
    m_pData->SetViewMode(nViewMode);
    m_pData->SetOperateMode(nOperateMode);
    m_pData->SetHasSelection(bSelection);
    m_pData->SetLayerName(strLayerName);
    m_pData->SetNavigatorVisible(bNavigator);
    m_pData->SetCanAddCabinet(bCanAdd);
    m_pData->SetViewScale(dScale);
    return false;
}
