/*
 * Keeps whether the test pattern is on and which colour it has as two independent values in
 * memory, so choosing a colour does not switch the pattern on; both setters hand Assign's answer
 * to ChangeDevice.
 */
#pragma once

#include "PrcOtherControl.h"
#include "SimControl.h"

/// The processor's test pattern.
class CSimPrcOtherControl : public CSimControl<CPrcOtherControl, SUBJECT_PRC_OTHER>
{
public:
    using CSimControl::CSimControl;

    bool IsTestPattern() const override { return Get(m_bOn); }
    void SetTestPattern(bool bOn) override
    {
        ChangeDevice([&] { return Assign(m_bOn, bOn); });
    }
    int GetTestPatternColor() const override { return Get(m_nColor); }
    void SetTestPatternColor(int nColor) override
    {
        ChangeDevice([&] { return Assign(m_nColor, nColor); });
    }

private:
    bool m_bOn = false;
    int m_nColor = TEST_PATTERN_WHITE;
};
