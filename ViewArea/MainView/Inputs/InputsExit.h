#pragma once

#include "RuntimeControl.h"
#include "ViewAreaSignalsManage.h"

#include <QKeyEvent>

/// Asks the host for the view that was current before.
inline void ExitInputsView()
{
    emit CViewAreaSignalsManage::GetInstance()->SignalSetView(g_pRuntimeControl->GetPreviousView());
    emit CViewAreaSignalsManage::GetInstance()->SignalExpandEdit(false);
}

inline bool IsInputsExitKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape && g_pRuntimeControl->GetCurrentView() == CUi::VIEW_INPUTS;
}
