/*
 * Hands the base class the controls to observe and the message numbers to ignore; a pass refreshes
 * the store and emits the change bits, or nothing when they are zero.
 */
#include "InputsViewThread.h"

#include "Controls.h"

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 16, 17, 19, 23, 24, 25, 26, 48};

} // namespace

CInputsViewThread::CInputsViewThread()
    : CObservingThread({g_pCanvasControl, g_pInputSignalControl, g_pPreferenceControl, g_pProjectManageControl,
                        g_pProtocalControl, g_pRuntimeControl, g_pPresetControl, g_pPrcBasicControl,
                        g_pPrcOtherControl},
                       kIgnoredMessages)
{
}

void CInputsViewThread::RunPass()
{
    if (const int nChanged = m_store.RefreshData())
        emit Notify(static_cast<EnInputViewDataTypes>(nChanged));
}
