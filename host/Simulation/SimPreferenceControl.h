/*
 * Keeps the preferences as plain members that start from the defaults at the end of the class, so
 * a new object begins with those again. Each accessor reads or writes one member through the base
 * class's Get and Set.
 */
#pragma once

#include "PreferenceControl.h"
#include "SimControl.h"

/// The user's preferences, for the length of one run.
class CSimPreferenceControl : public CSimControl<CPreferenceControl, SUBJECT_PREFERENCE>
{
public:
    using CSimControl::CSimControl;

    bool IsFahrenheit() const override { return Get(m_bFahrenheit); }
    // Not marked override, like the setters of the topology index and the box selection mode;
    // reach these three through CSimulation::Preferences().
    void SetFahrenheit(bool bFahrenheit) { Set(m_bFahrenheit, bFahrenheit); }
    bool IsShowTopologyIndex() const override { return Get(m_bShowTopologyIndex); }
    void SetShowTopologyIndex(bool bShow) { Set(m_bShowTopologyIndex, bShow); }
    int GetBoxSelectMode() const override { return Get(m_nBoxSelectMode); }
    void SetBoxSelectMode(int nMode) { Set(m_nBoxSelectMode, nMode); }
    bool IsShowGrid() const override { return Get(m_bShowGrid); }
    void SetShowGrid(bool bShow) override { Set(m_bShowGrid, bShow); }
    bool IsSnapToGrid() const override { return Get(m_bSnapToGrid); }
    void SetSnapToGrid(bool bSnap) override { Set(m_bSnapToGrid, bSnap); }
    bool IsSnapToCabinet() const override { return Get(m_bSnapToCabinet); }
    void SetSnapToCabinet(bool bSnap) override { Set(m_bSnapToCabinet, bSnap); }

private:
    bool m_bFahrenheit = false;
    bool m_bShowTopologyIndex = true;
    int m_nBoxSelectMode = BOX_SELECT_TOUCHED;
    bool m_bShowGrid = true;
    bool m_bSnapToGrid = false;
    bool m_bSnapToCabinet = true;
};
