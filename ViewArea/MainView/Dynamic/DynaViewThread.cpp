/*
 * Refreshes the store from the controls in each pass and reports a change in either half with one
 * signal.
 */
#include "DynaViewThread.h"

#include "Controls.h"
#include "DynaViewData.h"

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 17, 23, 24, 25, 48};

} // namespace

CDynaViewThread::CDynaViewThread(QObject* parent)
    : CObservingThread({g_pDynaColorControl, g_pPrcBasicControl, g_pPresetControl, g_pProjectManageControl,
                        g_pProtocalControl, g_pCabinetControl, g_pInputSignalControl, g_pRuntimeControl},
                       kIgnoredMessages, parent)
    , m_pData(CDynaViewData::GetInstance())
{
}

void CDynaViewThread::RunPass()
{
    // Both run before the test: a short circuit would leave the cabinets stale.
    const bool bSameInput = m_pData->UpdateDynaColorParam();
    const bool bSameCabinets = m_pData->UpdateColorSpaces();
    if (!bSameInput || !bSameCabinets)
        emit UpdateInputOutput();
    // Asked last, as either update may have put its refresh off.
    if (m_pData->TakeRefreshPutOff())
        ActivateThread();
}
