#pragma once

#include "CabinetLibControl.h"
#include "SimState.h"

/// The library of cabinet types. A type's firmware suits every receiver type.
class CSimCabinetLibControl : public CCabinetLibControl
{
public:
    explicit CSimCabinetLibControl(SSimState& state);

    void GetCabinetParamList(QList<SCabinetParam>& params) const override;
    SCabinetParam GetCabinetParam(int nType) const override;
    bool HasFirmware(int nType, int nReceiverType) const override;

    /// Appends the type, or replaces the one with its code. A null id is replaced by a new one.
    void AddType(SCabinetParam param, bool bHasFirmware = true);
    void ClearTypes();
    void SetHasFirmware(int nType, bool bHasFirmware);

private:
    SSimState& m_state;
};
