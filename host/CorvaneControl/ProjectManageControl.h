#pragma once

#include "ObservableControl.h"

/// Announces that another project was opened.
class CORVANECONTROL_EXPORT CProjectManageControl : public CObservableControl
{
};

extern CORVANECONTROL_EXPORT CProjectManageControl* g_pProjectManageControl;
