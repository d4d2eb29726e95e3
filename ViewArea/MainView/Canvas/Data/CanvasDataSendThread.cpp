/*
 * Takes edits from the canvas store's queue one at a time and turns each into a call on the
 * cabinet or runtime control. The type of an edit decides which call is made and how its second
 * value is read. The store is the shared instance and keeps both the queue and the sending flag,
 * so this class holds no edits of its own.
 */
#include "CanvasDataSendThread.h"

#include "CabinetControl.h"
#include "CanvasViewData.h"
#include "IdText.h"
#include "RuntimeControl.h"

namespace {

/// Only the last position of each cabinet goes out.
void SendMoves(const QList<SThreadSendData>& moves)
{
    QMap<QUuid, QPoint> latest;
    // Inserting under the same id replaces the earlier entry: moves of one cabinet to x = 10, 20
    // and 30 leave just 30.
    for (const SThreadSendData& move : moves)
        latest.insert(move.m_value1.toUuid(), move.m_value2.toRect().topLeft());
    if (latest.isEmpty())
        return;

    std::vector<SCabinetPos> positions;
    positions.reserve(latest.size());
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        positions.push_back({IdToText(it.key()), it->x(), it->y()});
    g_pCabinetControl->SetCabinetsPos(positions);
}

void Send(const SThreadSendData& edit)
{
    const QUuid id = edit.m_value1.toUuid();
    const QVariant& value = edit.m_value2;
    // The value must hold what its type expects: a rectangle for a cabinet's position but a point
    // for a group's, and a list of further edits for SEND_CABINETS_POS. An unknown type is dropped
    // without a call.
    switch (edit.m_nType) {
    case SEND_CABINET_SELECTED:
        return g_pCabinetControl->SetCabinetSelected(id, value.toBool());
    case SEND_CABINET_POS:
        return g_pCabinetControl->SetCabinetPos(id, value.toRect().topLeft());
    case SEND_CABINETS_POS:
        return SendMoves(value.value<QList<SThreadSendData>>());
    case SEND_TOPOLOGY_INDEX:
        return g_pCabinetControl->SetTopologyIndex(id, value.toInt());
    case SEND_CABINET_GROUP:
        return g_pCabinetControl->SetCabinetGroup(id, value.toUuid());
    case SEND_GROUP_SELECTED:
        return g_pCabinetControl->SetGroupSelected(id, value.toBool());
    case SEND_GROUP_POS:
        return g_pCabinetControl->SetGroupPos(id, value.toPoint());
    case SEND_CURRENT_LAYER:
        return g_pRuntimeControl->SetCurrentLayerID(value.toUuid());
    default:
        return;
    }
}

} // namespace

CCanvasDataSendThread::CCanvasDataSendThread(QObject* parent)
    : CDataSendThread(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
}

bool CCanvasDataSendThread::HasUnsentEdits() const
{
    return m_pData->IsSending();
}

bool CCanvasDataSendThread::SendNext()
{
    SThreadSendData edit;
    const bool bTaken = m_pData->TakeSendData(edit);
    if (bTaken)
        Send(edit);
    // Cleared after the call and not before it, because the store refuses snapshots and commits
    // while the flag is set. It is also cleared when there was nothing to take.
    m_pData->SetSending(false);
    return bTaken;
}

void CCanvasDataSendThread::DropUnsent()
{
    m_pData->DropSendData();
}

void CCanvasDataSendThread::ReleaseHeldEdits()
{
    m_pData->ReleasePendingMoves();
}
