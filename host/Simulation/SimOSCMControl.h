#pragma once

#include "OSCMControl.h"
#include "SimControl.h"

#include <array>
#include <map>
#include <set>

/// The selected seams and their adjustments, which are pending until the mode ends. Selecting a seam wakes nobody.
class CSimOSCMControl : public CSimControl<COSCMControl, SUBJECT_OSCM>
{
public:
    /// The steps taken on each of a seam's three targets.
    using Adjustment = std::array<int, 3>;

    using CSimControl::CSimControl;

    void SetOSCMMode(bool bOn, bool bCommit) override;
    bool IsOSCMMode() const { return Get(m_bOn); }
    void SetOSCMViewVisible(bool bVisible) override { Set(m_bViewVisible, bVisible); }
    void SetColor(int nColor) override { Set(m_nColor, nColor); }
    int GetColor() const { return Get(m_nColor); }

    void SelectSeam(SSeamInfo seam) override;
    void UnselectSeam(SSeamInfo seam) override;
    void ClearSeamSelection() override;
    /// Ordered by port, string position and rectangle.
    QList<SSeamInfo> GetSelectedSeams() const;
    int GetSelectedSeamCount() const;

    /// Steps target 0 to 2 of every selected seam and tells the runtime control that there is something to commit.
    void AdjustSelectedSeams(int nTarget, int nDelta);
    bool HasPendingAdjustments() const;
    /// What the next commit adds to the committed adjustment.
    Adjustment GetPendingAdjustment(const SSeamInfo& seam) const { return Find(m_pending, seam); }
    Adjustment GetCommittedAdjustment(const SSeamInfo& seam) const { return Find(m_committed, seam); }
    /// Committed and pending together; zero while no seam is selected.
    Adjustment GetFirstSelectedAdjustment() const;

private:
    /// Ignores the module size, which the record that unselects a seam lacks.
    struct SSeamOrder
    {
        bool operator()(const SSeamInfo& a, const SSeamInfo& b) const;
    };
    using Adjustments = std::map<SSeamInfo, Adjustment, SSeamOrder>;

    Adjustment Find(const Adjustments& adjustments, const SSeamInfo& seam) const;
    /// With the mutex held.
    void CommitPending();

    bool m_bOn = false;
    bool m_bViewVisible = false;
    int m_nColor = OSCM_COLOR_WHITE;
    std::set<SSeamInfo, SSeamOrder> m_selected;
    Adjustments m_pending;
    Adjustments m_committed;
};
