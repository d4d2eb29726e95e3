/*
 * Turns keys into actions: arrows move the selected seams, a held digit picks what an adjustment
 * applies to, V shows the video while held, and Ctrl+A selects all that the mode offers. Digit and
 * V are states kept between press and release, in m_adjustTarget and m_bVideoHeld, and
 * ReleaseHeldKeys ends both when the view loses focus or is hidden. Moving reduces the selection
 * to joints, looks up each one's neighbour and selects the results.
 */
#include "OSCMView.h"
#include "RuntimeControl.h"
#include "ViewAreaSignalsManage.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

/// Seams whose midpoints are this close on both axes are one joint, and move as one.
constexpr int kSameJointDistance = 5;

/// A digit counts with Shift too, which + needs on a US keyboard.
std::optional<int> GetAdjustTarget(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_1:
    case Qt::Key_Exclam:
        return 0;
    case Qt::Key_2:
    case Qt::Key_At:
        return 1;
    case Qt::Key_3:
    case Qt::Key_NumberSign:
        return 2;
    default:
        return std::nullopt;
    }
}

/// One seam of each joint, ordered by x and then y. Of seams with the same midpoint, the last selected stands for all.
std::vector<const SLineInfo*> GetJoints(const std::vector<SLineInfo>& seams)
{
    using Entry = std::pair<QPoint, const SLineInfo*>;
    std::vector<Entry> entries;
    entries.reserve(seams.size());
    // Walking backwards puts the last selected seam first among equals, and stable_sort keeps it
    // there.
    for (auto it = seams.crbegin(); it != seams.crend(); ++it)
        entries.emplace_back(it->line.center().toPoint(), &*it);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::pair(a.first.x(), a.first.y()) < std::pair(b.first.x(), b.first.y());
    });

    std::vector<const SLineInfo*> joints;
    QPoint lastKept;
    for (const auto& [midpoint, pSeam] : entries) {
        const QPoint gap = midpoint - lastKept;
        // Measured from the last kept midpoint, not the previous one: at x 100, 104 and 108 with
        // equal y, 104 is dropped, while 108 is 8 away from 100 and stays.
        if (!joints.empty() && std::max(qAbs(gap.x()), qAbs(gap.y())) <= kSameJointDistance)
            continue;
        joints.push_back(pSeam);
        lastKept = midpoint;
    }
    return joints;
}

} // namespace

void COSCMView::keyPressEvent(QKeyEvent* event)
{
    const int nKey = event->key();
    const bool bSideways = nKey == Qt::Key_Left || nKey == Qt::Key_Right;

    // The arrows never reach the base class, which would scroll.
    if (bSideways && m_adjustTarget) {
        Adjust(nKey == Qt::Key_Left ? -1 : 1);
        return;
    }
    if (bSideways || nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
        MoveSelection(nKey);
        return;
    }

    if (const std::optional<int> target = GetAdjustTarget(*event)) {
        m_adjustTarget = target;
    } else if (nKey == Qt::Key_V && !event->isAutoRepeat()) {
        HoldVideo(true);
    } else if (nKey == Qt::Key_Plus || nKey == Qt::Key_Minus) {
        // Has no effect unless a digit is held, as Adjust checks m_adjustTarget.
        Adjust(nKey == Qt::Key_Minus ? -1 : 1);
    } else if (nKey == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        ClearSelection();
        SelectWithin(std::nullopt);
    }
    QGraphicsView::keyPressEvent(event);
}

void COSCMView::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases give no target here, so a digit that is held down keeps its own.
    if (GetAdjustTarget(*event))
        m_adjustTarget.reset();
    else if (event->key() == Qt::Key_V && !event->isAutoRepeat())
        HoldVideo(false);
    QGraphicsView::keyReleaseEvent(event);
}

void COSCMView::Adjust(int nDelta) const
{
    if (m_adjustTarget)
        emit CViewAreaSignalsManage::GetInstance()->SeamKeyPress(*m_adjustTarget, nDelta);
}

void COSCMView::HoldVideo(bool bHeld)
{
    m_bVideoHeld = bHeld;
    emit ShowVideo(bHeld);
}

void COSCMView::ReleaseHeldKeys()
{
    m_adjustTarget.reset();
    if (m_bVideoHeld)
        HoldVideo(false);
}

void COSCMView::PropertyToView(int /*nProperty*/, const QVariant& value)
{
    if (isVisible())
        MoveSelection(value.toInt());
}

void COSCMView::MoveSelection(int nKey)
{
    if (m_selection.GetSeamLines().empty())
        return;
    const int nMode = g_pRuntimeControl->GetOSCMSelectMode();
    std::vector<SLineInfo> moved;
    moved.reserve(m_selection.GetSeamLines().size());
    // One seam per joint is enough, since FindSeamsAt can return both seams at the new place.
    // Starting from both halves could add each result twice.
    for (const SLineInfo* pSeam : GetJoints(m_selection.GetSeamLines())) {
        for (const SLineInfo& neighbour : FindNeighbourSeam(nKey, nMode, *pSeam))
            moved.push_back(neighbour);
    }
    // Cleared only now, because the joints are pointers into the selection's own vector. A joint
    // without a neighbour adds nothing, so the selection can end up empty.
    ClearSelection();
    m_selection.AddSeamLines(moved);
}

std::vector<SLineInfo> COSCMView::FindNeighbourSeam(int nKey, int nMode, const SLineInfo& seam) const
{
    const std::optional<QPoint> point = GetNeighbourPoint(seam, nKey, nMode);
    return point ? FindSeamsAt(*point) : std::vector<SLineInfo>();
}
