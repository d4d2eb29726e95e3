/*
 * Hands the base class the controls to observe and the message numbers to ignore. Each pass that
 * the base runs then refreshes the shared health store, which does the actual reading.
 */
#include "HealthThread.h"

#include "Controls.h"
#include "HealthData.h"

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 16, 23, 24, 25, 48};

} // namespace

CHealthThread::CHealthThread(QObject* parent)
    : CObservingThread({g_pReceiverControl, g_pCabinetControl, g_pCanvasControl, g_pInputSignalControl,
                        g_pOutputPortControl, g_pPreferenceControl, g_pProjectManageControl, g_pProtocalControl,
                        g_pRuntimeControl, g_pPresetControl, g_pPrcBasicControl},
                       kIgnoredMessages, parent)
{
}

void CHealthThread::RunPass()
{
    CHealthData::GetInstance()->Refresh();
}
