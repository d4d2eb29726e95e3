#pragma once

#include "CorvaneControlExport.h"

/// The processor's scaler. The view area calls nothing of it.
class CORVANECONTROL_EXPORT CScalerControl
{
public:
    virtual ~CScalerControl() = default;
};

extern CORVANECONTROL_EXPORT CScalerControl* g_pScalerControl;
