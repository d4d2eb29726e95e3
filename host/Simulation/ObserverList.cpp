/*
 * Keeps a list of observers and hands them messages with the mutex released around each Update.
 * Notify enters the observer and its thread in m_calls before it unlocks, and Detach waits on
 * m_callEnded until no other thread has such an entry for its observer.
 */
#include "ObserverList.h"

#include <algorithm>

void CObserverList::Attach(CObserver* pObserver)
{
    const std::lock_guard lock(m_mutex);
    if (pObserver && !IsAttached(pObserver))
        m_observers.push_back(pObserver);
}

void CObserverList::Detach(CObserver* pObserver)
{
    std::unique_lock lock(m_mutex);
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), pObserver), m_observers.end());
    // Entries of this thread do not count, or an observer that detaches itself inside Update would
    // wait for itself.
    m_callEnded.wait(lock, [&] {
        return std::none_of(m_calls.begin(), m_calls.end(), [&](const auto& call) {
            return call.first == pObserver && call.second != std::this_thread::get_id();
        });
    });
}

void CObserverList::Notify(int nMessage)
{
    std::unique_lock lock(m_mutex);
    const std::vector<CObserver*> observers = m_observers;
    for (CObserver* pObserver : observers) {
        // The copy may be out of date: an earlier Update or another thread can have detached this
        // one.
        if (!IsAttached(pObserver))
            continue;
        const std::pair call(pObserver, std::this_thread::get_id());
        m_calls.push_back(call);
        lock.unlock();
        pObserver->Update(nMessage);
        lock.lock();
        m_calls.erase(std::find(m_calls.begin(), m_calls.end(), call));
        m_callEnded.notify_all();
    }
}

bool CObserverList::IsAttached(const CObserver* pObserver) const
{
    return std::find(m_observers.begin(), m_observers.end(), pObserver) != m_observers.end();
}
