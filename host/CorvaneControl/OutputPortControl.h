#pragma once

#include "CabinetRecords.h"
#include "ObservableControl.h"

#include <QColor>

/// The processor's output ports. Only GetPortInfo takes an index; the rest take a port number.
class CORVANECONTROL_EXPORT COutputPortControl : public CObservableControl
{
public:
    virtual int GetPortCount() const = 0;
    virtual SOutputPortInfo GetPortInfo(int nIndex) const = 0;
    virtual QColor GetPortColor(int nPort) const = 0;
    virtual bool IsPortOnline(int nPort) const = 0;
    /// True when the port takes no new cabinets; the view area always passes 0 as nReason.
    virtual bool IsPortUnavailable(int nPort, int nReason) const = 0;
    /// Marks the port that cabinets are being added to; kNoPort and false when adding ends.
    virtual void SetAddCabinetPort(int nPort, bool bAdding) = 0;
};

extern CORVANECONTROL_EXPORT COutputPortControl* g_pOutputPortControl;
