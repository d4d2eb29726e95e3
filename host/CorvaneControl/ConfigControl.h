#pragma once

#include "CorvaneControlExport.h"

/// Settings of the user interface that outlast a run.
class CORVANECONTROL_EXPORT CConfigControl
{
public:
    virtual ~CConfigControl() = default;

    virtual bool IsPropertyExpanded() const = 0;
    virtual void SetPropertyExpanded(bool bExpanded) = 0;
    virtual bool IsShowStandardGamut() const = 0;
    virtual void SetShowStandardGamut(bool bShow) = 0;
};

extern CORVANECONTROL_EXPORT CConfigControl* g_pConfigControl;
