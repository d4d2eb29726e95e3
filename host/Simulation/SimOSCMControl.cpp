/*
 * Keeps seam adjustments in two maps, pending and committed. AdjustSelectedSeams adds steps to the
 * pending map, and leaving the mode through SetOSCMMode either adds them to the committed one or
 * drops them. The shared bOSCMChanged flag goes up with an adjustment and down on leaving, which
 * is why both calls also notify for SUBJECT_RUNTIME.
 */
#include "SimOSCMControl.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

CSimOSCMControl::Adjustment Sum(CSimOSCMControl::Adjustment total, const CSimOSCMControl::Adjustment& steps)
{
    std::transform(total.begin(), total.end(), steps.begin(), total.begin(), std::plus<>());
    return total;
}

} // namespace

bool CSimOSCMControl::SSeamOrder::operator()(const SSeamInfo& a, const SSeamInfo& b) const
{
    // Compared field by field from the left. Seams equal in all six are one entry in the selection
    // and in both maps.
    const auto key = [](const SSeamInfo& r) { return std::tie(r.nPort, r.nIndex, r.nX, r.nY, r.nWidth, r.nHeight); };
    return key(a) < key(b);
}

void CSimOSCMControl::SetOSCMMode(bool bOn, bool bCommit)
{
    m_state.Change({SUBJECT_OSCM, SUBJECT_RUNTIME}, [&] {
        const bool bModeChanged = Assign(m_bOn, bOn);
        // Switching on leaves the pending steps and the selection as they are.
        if (bOn)
            return bModeChanged;
        // Has to come before the clear below, or the steps would be lost.
        if (bCommit)
            CommitPending();
        m_pending.clear();
        m_bViewVisible = false;
        // Assign stands first so that the flag is lowered even when the mode changed; the other
        // way round, || would skip it.
        return Assign(m_state.bOSCMChanged, false) || bModeChanged;
    });
}

void CSimOSCMControl::CommitPending()
{
    // A seam without a committed entry starts from zeros. Committed 1, 1, 0 and pending 0, 2, 0
    // give 1, 3, 0.
    for (const auto& [seam, steps] : m_pending)
        m_committed[seam] = Sum(m_committed[seam], steps);
}

void CSimOSCMControl::SelectSeam(SSeamInfo seam)
{
    m_state.Locked([&] { m_selected.insert(seam); });
}

void CSimOSCMControl::UnselectSeam(SSeamInfo seam)
{
    m_state.Locked([&] { m_selected.erase(seam); });
}

void CSimOSCMControl::ClearSeamSelection()
{
    m_state.Locked([&] { m_selected.clear(); });
}

QList<SSeamInfo> CSimOSCMControl::GetSelectedSeams() const
{
    return m_state.Locked([&] { return QList<SSeamInfo>(m_selected.begin(), m_selected.end()); });
}

int CSimOSCMControl::GetSelectedSeamCount() const
{
    return m_state.Locked([&] { return static_cast<int>(m_selected.size()); });
}

void CSimOSCMControl::AdjustSelectedSeams(int nTarget, int nDelta)
{
    if (nTarget < 0 || nTarget >= static_cast<int>(std::tuple_size_v<Adjustment>) || nDelta == 0)
        return;
    m_state.Change({SUBJECT_OSCM, SUBJECT_RUNTIME}, [&] {
        if (m_selected.empty())
            return false;
        // A step of 1 and then of -1 leaves an entry of zeros, for which HasPendingAdjustments
        // still returns true.
        for (const SSeamInfo& seam : m_selected)
            m_pending[seam][nTarget] += nDelta;
        m_state.bOSCMChanged = true;
        return true;
    });
}

bool CSimOSCMControl::HasPendingAdjustments() const
{
    return m_state.Locked([&] { return !m_pending.empty(); });
}

CSimOSCMControl::Adjustment CSimOSCMControl::GetFirstSelectedAdjustment() const
{
    // First in the order of SSeamOrder, not the one selected first. The seam is copied out, as the
    // lock is released before the two lookups, which take it themselves.
    const auto first =
        m_state.Locked([&] { return m_selected.empty() ? std::nullopt : std::optional(*m_selected.begin()); });
    return first ? Sum(GetCommittedAdjustment(*first), GetPendingAdjustment(*first)) : Adjustment{};
}

CSimOSCMControl::Adjustment CSimOSCMControl::Find(const Adjustments& adjustments, const SSeamInfo& seam) const
{
    const std::lock_guard lock(m_state.mutex);
    const auto it = adjustments.find(seam);
    return it == adjustments.end() ? Adjustment{} : it->second;
}
