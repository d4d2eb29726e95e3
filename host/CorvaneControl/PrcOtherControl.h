/*
 * Declares an abstract interface to the test pattern, whose on/off state and colour are set by
 * separate calls; observers attach through the base class.
 */
#pragma once

#include "ObservableControl.h"
#include "UiTypes.h"

/// The processor's test pattern.
class CORVANECONTROL_EXPORT CPrcOtherControl : public CObservableControl
{
public:
    virtual bool IsTestPattern() const = 0;
    virtual void SetTestPattern(bool bOn) = 0;
    /// An EnTestPatternColor.
    virtual int GetTestPatternColor() const = 0;
    virtual void SetTestPatternColor(int nColor) = 0;
};

extern CORVANECONTROL_EXPORT CPrcOtherControl* g_pPrcOtherControl;
