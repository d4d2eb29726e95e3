#pragma once

#include "BaseThread.h"

#include <mutex>

/// A worker that writes the edits queued in a store to the controls, oldest first. It observes nothing: its store wakes
/// it through ActivateThread, which takes no store lock. Created and destroyed in the GUI thread.
///
/// An edit belongs to the project on which it was made. Once the controls tell of another project, the edits that have
/// not reached them are dropped, and none is written until the GUI thread has ended the open edit as well.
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

    /// Another project has been opened: every view drops its unsent edits, and from here on drops what is queued
    /// instead of sending it. Any thread; returns once no old edit is being written. Each call is paired with one of
    /// EndDropping.
    static void BeginDropping();
    /// Drops once more what was queued meanwhile, and lets the edits go out again. GUI thread, after the open edit has
    /// ended.
    static void EndDropping();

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
    /// Empties the store's queue and what it holds back, without writing any of it. Any thread, never during SendNext.
    virtual void DropUnsent() = 0;

private:
    static void DropEverywhere();
    /// With m_sendMutex held.
    bool SendOrDrop();
    bool SendNextInTurn();

    std::mutex m_sendMutex; ///< keeps the edits in order between the worker and a flush
};
