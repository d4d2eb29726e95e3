/*
 * Declares an abstract interface to the user's preferences. The grid and both snapping options can
 * be changed through it, while the temperature unit, topology index and box selection mode can
 * only be read.
 */
#pragma once

#include "ObservableControl.h"
#include "UiTypes.h"

/// The user's preferences.
class CORVANECONTROL_EXPORT CPreferenceControl : public CObservableControl
{
public:
    virtual bool IsFahrenheit() const = 0;
    virtual bool IsShowTopologyIndex() const = 0;
    /// An EnBoxSelectMode.
    virtual int GetBoxSelectMode() const = 0;
    virtual bool IsShowGrid() const = 0;
    virtual void SetShowGrid(bool bShow) = 0;
    virtual bool IsSnapToGrid() const = 0;
    virtual void SetSnapToGrid(bool bSnap) = 0;
    virtual bool IsSnapToCabinet() const = 0;
    virtual void SetSnapToCabinet(bool bSnap) = 0;
};

extern CORVANECONTROL_EXPORT CPreferenceControl* g_pPreferenceControl;
