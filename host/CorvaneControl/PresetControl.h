#pragma once

#include "ObservableControl.h"

/// Announces that a preset was applied.
class CORVANECONTROL_EXPORT CPresetControl : public CObservableControl
{
};

extern CORVANECONTROL_EXPORT CPresetControl* g_pPresetControl;
