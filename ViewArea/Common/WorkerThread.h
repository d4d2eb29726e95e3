#pragma once

#include "BaseThread.h"

#include <QThread>

#include <memory>

/// Owns one worker and the thread that it runs on. The owner connects the worker's signals, calls start(), and deletes
/// this object first thing in its destructor: that ends the loop, waits for it and deletes the worker. Only the loop
/// runs on the thread; the worker object stays with its owner, since nothing would deliver a queued call on that
/// thread.
class CWorkerThread : public QThread
{
    Q_OBJECT

public:
    /// Takes over the worker, which has no parent.
    CWorkerThread(CBaseThread* pWorker, QObject* pOwner);
    ~CWorkerThread() override;

    CBaseThread* GetWorker() const { return m_pWorker.get(); }

protected:
    void run() override;

private:
    const std::unique_ptr<CBaseThread> m_pWorker;
};
