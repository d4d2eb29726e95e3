/*
 * Parks a worker's loop while it is idle, with flags that change under m_mutex, and keeps the
 * message list under a mutex of its own.
 */
#include "BaseThread.h"

CBaseThread::CBaseThread(QObject* parent)
    : QObject(parent)
{
}

int CBaseThread::RemoveFront()
{
    const std::lock_guard lock(m_queueMutex);
    if (!m_listMessage.isEmpty())
        m_listMessage.removeFirst();
    return m_listMessage.size();
}

void CBaseThread::ThreadExit()
{
    const std::lock_guard lock(m_mutex);
    m_bExit = true;
    m_condition.notify_all();
}

void CBaseThread::PauseThread()
{
    const std::lock_guard lock(m_mutex);
    m_bIdle = true;
}

void CBaseThread::ActivateThread()
{
    const std::lock_guard lock(m_mutex);
    m_bIdle = false;
    m_bActivated = true;
    m_condition.notify_all();
}

void CBaseThread::QueueMessage(int nMessage)
{
    {
        const std::lock_guard lock(m_queueMutex);
        if (m_listMessage.size() < kMaxQueuedMessages)
            m_listMessage.append(nMessage);
    }
    // Runs even when the full list has refused the message, so the loop still wakes. The queue
    // lock is released by now, so the two mutexes are not held together here.
    ActivateThread();
}

bool CBaseThread::WaitForWork()
{
    std::unique_lock lock(m_mutex);
    m_condition.wait(lock, [this] { return m_bExit || !m_bIdle; });
    m_bActivated = false;
    return !m_bExit;
}

bool CBaseThread::GoIdle()
{
    const std::lock_guard lock(m_mutex);
    // Setting m_bIdle now would erase a wake-up that came during the pass.
    if (m_bActivated)
        return false;
    m_bIdle = true;
    return true;
}
