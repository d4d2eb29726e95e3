#include "CanvasView.h"

#include "CanvasDataSendThread.h"
#include "History.h"

#include <QTimer>

namespace {

/// After the last arrow key has been let go, a press within this time still belongs to the same run of nudges.
constexpr int kNudgePauseMs = 500;

} // namespace

void CCanvasView::TakeWallBefore()
{
    m_wallBefore = SWallState::Capture();
}

/// An edit that gave the wall back as it was would make an undo step that seems to do nothing.
void CCanvasView::RecordEdit(EnOperateType type)
{
    m_pSendWorker->Flush();
    SWallState wall = SWallState::Capture();
    if (wall == m_wallBefore)
        return;
    m_wallBefore = std::move(wall);
    RecordOperation(type);
}

/// The first press of a run ends whatever else was going on; the run is recorded once, when it ends. The host may
/// have changed the selection in the meantime, and then the press begins another run.
void CCanvasView::PressNudgeKey(int nKey)
{
    const auto getSelection = [this] { return GetSelectedCabinets(true).keys() + GetSelectedGroups().keys(); };
    if (m_bNudging && getSelection() != m_listNudged)
        EndNudge();
    if (!m_bNudging) {
        const CEditScope edit = BeginCommand();
        m_bNudging = true;
        m_listNudged = getSelection();
        SetOpenEdit([this] { EndNudge(); });
    }
    m_setNudgeKeys.insert(nKey);
    m_pNudgePause->stop();
    MoveSelectionBy(nKey);
}

void CCanvasView::ReleaseNudgeKey(int nKey)
{
    m_setNudgeKeys.remove(nKey);
    if (m_bNudging && m_setNudgeKeys.isEmpty())
        m_pNudgePause->start(kNudgePauseMs);
}

void CCanvasView::EndNudge()
{
    if (!std::exchange(m_bNudging, false))
        return;
    m_pNudgePause->stop();
    m_setNudgeKeys.clear();
    m_listNudged.clear();
    SetOpenEdit(nullptr);
    const CEditScope edit(m_pData);
    RecordEdit(OPERATE_MOVE_CABINET);
}
