/*
 * Runs a worker's loop for the whole life of a thread and stops it on destruction.
 */
#include "WorkerThread.h"

CWorkerThread::CWorkerThread(CBaseThread* pWorker, QObject* pOwner)
    : QThread(pOwner)
    , m_pWorker(pWorker)
{
    setObjectName(pWorker->metaObject()->className());
}

CWorkerThread::~CWorkerThread()
{
    // The loop must have ended before this body does, because the worker is deleted with the
    // members right after it.
    m_pWorker->ThreadExit();
    wait();
}

void CWorkerThread::run()
{
    m_pWorker->ThreadStart();
}
