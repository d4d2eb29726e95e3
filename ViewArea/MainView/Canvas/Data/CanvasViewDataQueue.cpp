/*
 * Carries edits to the send worker through two lists. Moves gather in m_listPosData, while other
 * edits go straight to m_listSendData, where a single marker stands for the gathered moves. The
 * marker is exchanged for them only when it is taken, so moves that arrive after it was queued
 * still join the batch.
 */
#include "CanvasViewData.h"

#include "CabinetControl.h"

#include <QTimer>

namespace {

constexpr int kMaxWaitingMoves = 100;
constexpr int kPositionBatchKind = 1;

} // namespace

void CCanvasViewData::SetSending(bool bSending)
{
    // Locks directly instead of through Edit, so the revision stays as it is and a snapshot taken
    // before remains valid for Commit.
    const QWriteLocker locker(&m_lock);
    m_bSending = bSending || !m_listPosData.isEmpty() || !m_listSendData.isEmpty();
}

void CCanvasViewData::AddSendData(int nType, const QVariant& value1, const QVariant& value2)
{
    AddSendData({nType, value1, value2});
}

void CCanvasViewData::AddSendData(const SThreadSendData& data)
{
    Edit([&] {
        m_bSending = true;
        if (data.m_nType != SEND_CABINET_POS) {
            Enqueue(data);
            return;
        }
        // Later moves do not restart the timer, so a steady drag cannot put off its batch. The
        // 101st waiting move queues the marker at once.
        if (!m_pPosTimer->isActive())
            m_pPosTimer->start();
        m_listPosData.append({data.m_nType, data.m_value1, MirrorUnlocked(data.m_value2.toRect())});
        if (m_listPosData.size() > kMaxWaitingMoves)
            EnqueueBatchMarker();
    });
}

void CCanvasViewData::ReleasePendingMoves()
{
    m_pPosTimer->stop();
    const QWriteLocker locker(&m_lock);
    if (!m_listPosData.isEmpty())
        EnqueueBatchMarker();
}

bool CCanvasViewData::TakeSendData(int& nType, QVariant& value1, QVariant& value2)
{
    const QWriteLocker locker(&m_lock);
    if (m_listSendData.isEmpty())
        return false;

    const SThreadSendData front = m_listSendData.takeFirst();
    nType = front.m_nType;
    if (nType == SEND_CABINETS_POS) {
        value2 = QVariant::fromValue(TakeMoveBatch());
    } else {
        value1 = front.m_value1;
        value2 = front.m_value2;
    }
    return true;
}

bool CCanvasViewData::TakeSendData(SThreadSendData& data)
{
    return TakeSendData(data.m_nType, data.m_value1, data.m_value2);
}

void CCanvasViewData::DropSendData()
{
    const QWriteLocker locker(&m_lock);
    m_listSendData.clear();
    m_listPosData.clear();
    // Has to go together with the marker in the cleared list; left set, it would keep
    // EnqueueBatchMarker from ever queuing another.
    m_bBatchQueued = false;
    m_bSending = false;
}

void CCanvasViewData::Enqueue(const SThreadSendData& data)
{
    m_listSendData.append(data);
    // A worker woken in the middle of a bulk edit would fight it for the lock at every record.
    if (m_nEditDepth == 0)
        emit ActivateThread();
}

void CCanvasViewData::EnqueueBatchMarker()
{
    if (!std::exchange(m_bBatchQueued, true))
        Enqueue({SEND_CABINETS_POS});
}

/// Whole packets go first; what is left follows with a marker of its own.
QList<SThreadSendData> CCanvasViewData::TakeMoveBatch()
{
    // Cleared first so that a remainder can get a new marker. With packets of 40, 101 moves send
    // 80 and leave 21; the next take finds no whole packet and sends all 21.
    m_bBatchQueued = false;
    const int nPacket = g_pCabinetControl->GetBatchSize(kPositionBatchKind);
    const int nCut = nPacket > 0 ? m_listPosData.size() / nPacket * nPacket : 0;
    if (nCut == 0 || nCut == m_listPosData.size())
        return std::exchange(m_listPosData, {});

    QList<SThreadSendData> batch = m_listPosData.mid(0, nCut);
    m_listPosData = m_listPosData.mid(nCut);
    EnqueueBatchMarker();
    return batch;
}
