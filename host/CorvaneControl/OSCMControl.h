#pragma once

#include "ColorRecords.h"
#include "ObservableControl.h"
#include "UiTypes.h"

/// On-screen colour management on the running wall.
class CORVANECONTROL_EXPORT COSCMControl : public CObservableControl
{
public:
    /// On leaving the mode, bCommit keeps the adjustments.
    virtual void SetOSCMMode(bool bOn, bool bCommit) = 0;
    virtual void SetOSCMViewVisible(bool bVisible) = 0;
    /// An EnOSCMColor.
    virtual void SetColor(int nColor) = 0;
    virtual void SelectSeam(SSeamInfo seam) = 0;
    /// Only the first 44 bytes of the record count.
    virtual void UnselectSeam(SSeamInfo seam) = 0;
    virtual void ClearSeamSelection() = 0;
};

extern CORVANECONTROL_EXPORT COSCMControl* g_pOSCMControl;
