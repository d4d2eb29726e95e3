#include "DataSendThread.h"

namespace {

QList<CDataSendThread*> g_workers; // GUI thread only

} // namespace

CDataSendThread::CDataSendThread(QObject* parent)
    : CBaseThread(parent)
{
    g_workers.append(this);
}

CDataSendThread::~CDataSendThread()
{
    g_workers.removeOne(this);
}

void CDataSendThread::Flush()
{
    ReleaseHeldEdits();
    const std::lock_guard lock(m_sendMutex);
    while (SendNext()) {
    }
}

void CDataSendThread::FlushAll()
{
    for (CDataSendThread* pWorker : qAsConst(g_workers))
        pWorker->Flush();
}

void CDataSendThread::ThreadStart()
{
    while (WaitForWork()) {
        if (!SendNextInTurn())
            GoIdle();
    }
    emit ThreadFinished();
}

bool CDataSendThread::SendNextInTurn()
{
    const std::lock_guard lock(m_sendMutex);
    return SendNext();
}
