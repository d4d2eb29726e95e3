#include "CanvasView.h"

#include "CanvasDataSendThread.h"
#include "Controls.h"
#include "History.h"

#include <QTimer>

#include <algorithm>

namespace {

/// After the last arrow key has been let go, a press within this time still belongs to the same run of nudges.
constexpr int kNudgePauseMs = 500;

/// Where the controls hold those cabinets; a cabinet that they no longer hold is left out.
QMap<QUuid, QPoint> ReadPositions(const QList<QUuid>& ids)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    QMap<QUuid, QPoint> positions;
    for (const QUuid& id : ids) {
        const auto it = cabinets.constFind(id);
        if (it != cabinets.constEnd())
            positions.insert(id, {it->nX, it->nY});
    }
    return positions;
}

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
    EndNudgeOfOtherSelection();
    if (!m_bNudging) {
        const CEditScope edit = BeginCommand();
        m_bNudging = true;
        m_listNudged = GetSelectedIds();
        m_mapNudgedFrom = ReadPositions(GetSelectedCabinets(true).keys());
        SetOpenEdit(this, [this](bool bRecord) { CloseNudge(bRecord); });
    }
    m_setNudgeKeys.insert(nKey);
    m_pNudgePause->stop();
    MoveSelectionBy(nKey);
}

QList<QUuid> CCanvasView::GetSelectedIds() const
{
    return GetSelectedCabinets(true).keys() + GetSelectedGroups().keys();
}

void CCanvasView::EndNudgeOfOtherSelection()
{
    if (m_bNudging && GetSelectedIds() != m_listNudged)
        EndNudge();
}

void CCanvasView::ReleaseNudgeKey(int nKey)
{
    m_setNudgeKeys.remove(nKey);
    if (m_bNudging && m_setNudgeKeys.isEmpty())
        m_pNudgePause->start(kNudgePauseMs);
}

/// Their releases will go to whichever widget has the focus now, so the pause begins at once.
void CCanvasView::ReleaseNudgeKeys()
{
    m_setNudgeKeys.clear();
    if (m_bNudging)
        m_pNudgePause->start(kNudgePauseMs);
}

void CCanvasView::EndNudge()
{
    CloseNudge(true);
}

/// The run spans many events, in which the host may change the wall too, so only the nudged cabinets are compared.
void CCanvasView::CloseNudge(bool bRecord)
{
    if (!std::exchange(m_bNudging, false))
        return;
    m_pNudgePause->stop();
    m_setNudgeKeys.clear();
    m_listNudged.clear();
    SetOpenEdit(this, nullptr);
    if (!bRecord) {
        m_mapNudgedFrom.clear();
        return; // its moves that have not gone out stay with the closed project
    }
    m_pSendWorker->Flush();
    const QMap<QUuid, QPoint> positions = ReadPositions(m_mapNudgedFrom.keys());
    const bool bMoved = std::any_of(positions.keyBegin(), positions.keyEnd(),
                                    [&](const QUuid& id) { return positions.value(id) != m_mapNudgedFrom.value(id); });
    m_mapNudgedFrom.clear();
    if (bMoved)
        RecordOperation(OPERATE_MOVE_CABINET);
}
