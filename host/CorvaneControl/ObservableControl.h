#pragma once

#include "CorvaneControlExport.h"
#include "Observer.h"

/// A control that tells its observers of every change. All operations of all controls may be called from any thread.
class CORVANECONTROL_EXPORT CObservableControl
{
public:
    virtual ~CObservableControl() = default;

    virtual void Attach(CObserver* pObserver) = 0;
    /// Returns only when no notification of the observer is under way, so that it can be destroyed at once.
    virtual void Detach(CObserver* pObserver) = 0;
};
