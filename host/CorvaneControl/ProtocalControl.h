#pragma once

#include "ObservableControl.h"

/// The link to the processor. It announces every change of receivers, ports, processor and health settings.
class CORVANECONTROL_EXPORT CProtocalControl : public CObservableControl
{
};

extern CORVANECONTROL_EXPORT CProtocalControl* g_pProtocalControl;
