#pragma once

#include "Observer.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

/// The observers of one control. No lock is held while an observer runs, so it may call any control, even Detach.
class CObserverList
{
public:
    void Attach(CObserver* pObserver);
    /// Waits until no other thread is notifying the observer.
    void Detach(CObserver* pObserver);
    void Notify(int nMessage);

private:
    bool IsAttached(const CObserver* pObserver) const;

    std::mutex m_mutex;
    std::condition_variable m_callEnded;
    std::vector<CObserver*> m_observers;
    std::vector<std::pair<CObserver*, std::thread::id>> m_calls; ///< the notifications under way
};
