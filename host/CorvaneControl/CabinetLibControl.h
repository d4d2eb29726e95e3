#pragma once

#include "CabinetParam.h"
#include "CorvaneControlExport.h"

#include <QList>

/// The library of cabinet types and their firmware.
class CORVANECONTROL_EXPORT CCabinetLibControl
{
public:
    virtual ~CCabinetLibControl() = default;

    virtual void GetCabinetParamList(QList<SCabinetParam>& params) const = 0;
    /// A default record, whose id is null, for a type that the library does not know.
    virtual SCabinetParam GetCabinetParam(int nType) const = 0;
    virtual bool HasFirmware(int nType, int nReceiverType) const = 0;
};

extern CORVANECONTROL_EXPORT CCabinetLibControl* g_pCabinetLibControl;
