/*
 * Turns change messages from the observed controls into passes: Update queues them on the
 * notifying thread, and the loop in ThreadStart makes a pass for the front one. CatchUp makes a
 * pass early on the caller's thread, and the pass mutex keeps two passes from overlapping.
 */
#include "ObservingThread.h"

#include "ObservableControl.h"

#include <QThread>

namespace {

constexpr unsigned long kPassIntervalMs = 10;
constexpr unsigned long kBusyPollMs = 20;

} // namespace

CObservingThread::CObservingThread(std::vector<CObservableControl*> controls, CIgnoreSet ignored, QObject* parent)
    : CBaseThread(parent)
    , m_controls(std::move(controls))
    , m_ignored(ignored)
{
    for (CObservableControl* pControl : m_controls)
        pControl->Attach(this);
}

CObservingThread::~CObservingThread()
{
    for (CObservableControl* pControl : m_controls)
        pControl->Detach(this);
}

void CObservingThread::Update(int nMessage)
{
    if (!m_ignored.Contains(nMessage))
        QueueMessage(nMessage);
}

/// A worker that is idle has no message queued: its store is in step.
void CObservingThread::CatchUp()
{
    // Locked before the test, so a pass under way on the worker ends before this returns.
    const std::lock_guard lock(m_passMutex);
    if (!IsIdle() && !IsBusy())
        RunPass();
}

void CObservingThread::ThreadStart()
{
    while (WaitForWork()) {
        if (IsBusy()) {
            QThread::msleep(kBusyPollMs);
            continue;
        }
        {
            const std::lock_guard lock(m_passMutex);
            RunPass();
        }
        // The message goes only after its pass, so the worker does not count as idle while the
        // store is still behind.
        if (RemoveFront() > 0 || !GoIdle())
            QThread::msleep(kPassIntervalMs);
    }
    emit ThreadFinished();
}
