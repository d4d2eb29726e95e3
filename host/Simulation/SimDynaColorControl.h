#pragma once

#include "DynaColorControl.h"
#include "SimControl.h"

/// The input's colour space, the standard gamuts and at most one measurement of the wall.
class CSimDynaColorControl : public CSimControl<CDynaColorControl, SUBJECT_DYNA_COLOR>
{
public:
    using CSimControl::CSimControl;

    SInputColorSpace GetInputColorSpace() const override { return Get(m_state.project.inputColorSpace); }
    void SetInputColorSpace(SInputColorSpace colorSpace) override { Set(m_state.project.inputColorSpace, colorSpace); }
    bool HasGamut(uint nCabinetType) const override { return Get(m_measuredType) == nCabinetType; }
    SColorGamut GetGamut() const override { return Get(m_gamut); }
    /// Replaces the measurement, of which there is none at first. Always counts as a change.
    void SetGamut(uint nCabinetType, const SColorGamut& gamut);
    void GetStandardGamut(int nId, SStandardGamut& gamut) const override;

private:
    std::optional<uint> m_measuredType;
    SColorGamut m_gamut;
};
