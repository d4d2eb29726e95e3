#pragma once

#include "CustomControlExport.h"
#include "Observer.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>

/// The base of a worker whose loop runs on a thread of its own. The loop alternates between WaitForWork and its work,
/// and calls GoIdle when it has none left; a wake-up between the two is never lost. It starts not idle, so a worker
/// makes one pass as soon as its thread runs.
class CUSTOMCONTROL_EXPORT CBaseThread : public QObject, public CObserver
{
    Q_OBJECT

public:
    /// Messages only count passes, so a longer backlog would just keep the worker busy.
    static constexpr int kMaxQueuedMessages = 8;

    explicit CBaseThread(QObject* parent = nullptr);

    /// Drops the oldest message and returns how many remain.
    int RemoveFront();
    /// The loop has run out of work, or is paused.
    bool IsIdle() const { return m_bIdle; }

public slots:
    /// The loop. It returns only when the worker is to end.
    virtual void ThreadStart() = 0;

    // These three may be called from any thread.
    void ThreadExit();
    void PauseThread();
    void ActivateThread();

signals:
    void ThreadFinished();

protected:
    /// Appends the message and wakes the loop.
    void QueueMessage(int nMessage);
    /// Blocks while the worker is idle. False when it is to end.
    bool WaitForWork();
    /// Goes idle unless the worker was activated since WaitForWork returned; true when it did.
    bool GoIdle();

private:
    std::atomic<bool> m_bExit{false};
    std::mutex m_mutex; ///< held for every change of the three flags
    std::condition_variable m_condition;
    std::atomic<bool> m_bIdle{false};
    bool m_bActivated = false;
    std::mutex m_queueMutex;
    QList<int> m_listMessage;
};
