#include "DataSendThread.h"

#include <atomic>

namespace {

// Changed in the GUI thread only, under the mutex; read there without it, and elsewhere with it.
std::mutex g_workersMutex;
QList<CDataSendThread*> g_workers;
std::atomic<int> g_nDropping{0}; // other projects heard of whose open edit the GUI thread has not ended yet

} // namespace

CDataSendThread::CDataSendThread(QObject* parent)
    : CBaseThread(parent)
{
    const std::lock_guard lock(g_workersMutex);
    g_workers.append(this);
}

CDataSendThread::~CDataSendThread()
{
    const std::lock_guard lock(g_workersMutex);
    g_workers.removeOne(this);
}

void CDataSendThread::Flush()
{
    ReleaseHeldEdits();
    const std::lock_guard lock(m_sendMutex);
    while (SendOrDrop()) {
    }
}

void CDataSendThread::FlushAll()
{
    for (CDataSendThread* pWorker : qAsConst(g_workers))
        pWorker->Flush();
}

void CDataSendThread::BeginDropping()
{
    ++g_nDropping;
    DropEverywhere();
}

void CDataSendThread::EndDropping()
{
    DropEverywhere();
    --g_nDropping;
}

void CDataSendThread::DropEverywhere()
{
    const std::lock_guard lock(g_workersMutex);
    for (CDataSendThread* pWorker : qAsConst(g_workers)) {
        const std::lock_guard sending(pWorker->m_sendMutex); // waits for a write under way
        pWorker->DropUnsent();
    }
}

void CDataSendThread::ThreadStart()
{
    while (WaitForWork()) {
        if (!SendNextInTurn())
            GoIdle();
    }
    emit ThreadFinished();
}

bool CDataSendThread::SendOrDrop()
{
    if (g_nDropping > 0) {
        DropUnsent();
        return false;
    }
    return SendNext();
}

bool CDataSendThread::SendNextInTurn()
{
    const std::lock_guard lock(m_sendMutex);
    return SendOrDrop();
}
