#pragma once

#include "ConfigControl.h"

#include <atomic>

/// The settings of the user interface, for the length of one run.
class CSimConfigControl : public CConfigControl
{
public:
    bool IsPropertyExpanded() const override { return m_bPropertyExpanded; }
    void SetPropertyExpanded(bool bExpanded) override { m_bPropertyExpanded = bExpanded; }
    bool IsShowStandardGamut() const override { return m_bShowStandardGamut; }
    void SetShowStandardGamut(bool bShow) override { m_bShowStandardGamut = bShow; }

private:
    std::atomic_bool m_bPropertyExpanded = true;
    std::atomic_bool m_bShowStandardGamut = true;
};
