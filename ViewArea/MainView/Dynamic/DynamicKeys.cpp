/*
 * Maps key events to zoom actions and asks by signal for the previous view, so that callers share
 * one set of shortcuts.
 */
#include "DynamicKeys.h"

#include "RuntimeControl.h"
#include "ViewAreaSignalsManage.h"

#include <QKeyEvent>

std::optional<EnDynamicAction> GetDynamicAction(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // An exact comparison: Ctrl+Shift+F does not match.
    if (event.key() == Qt::Key_F && modifiers == Qt::ControlModifier)
        return DYNAMIC_ZOOM_FIT;
    if (event.matches(QKeySequence::ZoomOut))
        return DYNAMIC_ZOOM_OUT;
    // Where plus is a shifted key, Ctrl and plus arrive with Shift as well.
    const bool bControlShift = modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier);
    if (event.matches(QKeySequence::ZoomIn) || (event.key() == Qt::Key_Plus && bControlShift))
        return DYNAMIC_ZOOM_IN;
    return std::nullopt;
}

void LeaveDynamicView()
{
    emit CViewAreaSignalsManage::GetInstance()->SignalSetView(g_pRuntimeControl->GetPreviousView());
}
