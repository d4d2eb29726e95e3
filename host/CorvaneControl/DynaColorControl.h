#pragma once

#include "ColorRecords.h"
#include "ObservableControl.h"

/// The input's colour space and the gamuts shown beside it.
class CORVANECONTROL_EXPORT CDynaColorControl : public CObservableControl
{
public:
    virtual SInputColorSpace GetInputColorSpace() const = 0;
    virtual void SetInputColorSpace(SInputColorSpace colorSpace) = 0;
    /// True when GetGamut holds a measurement of that cabinet type.
    virtual bool HasGamut(uint nCabinetType) const = 0;
    virtual SColorGamut GetGamut() const = 0;
    /// nId is an EnStandardGamut.
    virtual void GetStandardGamut(int nId, SStandardGamut& gamut) const = 0;
};

extern CORVANECONTROL_EXPORT CDynaColorControl* g_pDynaColorControl;
