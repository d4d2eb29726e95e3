#pragma once

#include "BaseThread.h"

#include <mutex>

/// A worker that writes the edits queued in a store to the controls, oldest first. It observes nothing: its store wakes
/// it through ActivateThread, which takes no store lock. Created and destroyed in the GUI thread.
class CDataSendThread : public CBaseThread
{
    Q_OBJECT

public:
    ~CDataSendThread() override;

    /// Returns when every edit made so far has reached the controls. GUI thread only, with no store lock held.
    void Flush();
    /// Flushes the send workers of all views.
    static void FlushAll();

    /// Edits are queued, or held back for a batch.
    virtual bool HasUnsentEdits() const = 0;

    void Update(int /*nMessage*/) final {}

public slots:
    void ThreadStart() final;

protected:
    explicit CDataSendThread(QObject* parent = nullptr);

    /// Writes the oldest queued edit to the controls; false when there is none. Runs on the worker's thread or, in a
    /// flush, on the GUI thread, but never on both at once.
    virtual bool SendNext() = 0;
    /// Queues at once the edits that the store holds back for a batch. GUI thread.
    virtual void ReleaseHeldEdits() {}

private:
    bool SendNextInTurn();

    std::mutex m_sendMutex; ///< keeps the edits in order between the worker and a flush
};
