#pragma once

#include "BaseThread.h"

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <vector>

class CObservableControl;

/// The change messages that do not wake a worker. Only small ids can be members.
class CIgnoreSet
{
public:
    constexpr CIgnoreSet(std::initializer_list<int> messages)
    {
        for (const int nMessage : messages)
            m_nBits |= std::uint64_t{1} << nMessage;
    }

    constexpr bool Contains(int nMessage) const
    {
        return nMessage >= 0 && nMessage < kCapacity && ((m_nBits >> nMessage) & 1U) != 0;
    }

private:
    static constexpr int kCapacity = 64;

    std::uint64_t m_nBits = 0;
};

/// A worker that observes controls and makes one pass per change message. A pass re-reads everything that the worker
/// watches, writes the differences into its store and emits one signal per changed part.
class CObservingThread : public CBaseThread
{
    Q_OBJECT

public:
    ~CObservingThread() override;

    /// Runs on the notifying thread.
    void Update(int nMessage) final;
    /// Makes at once, on the calling thread, the pass that the worker has yet to make, unless the store is busy. A
    /// command calls it first, so that it acts on what the controls hold even when the host has just changed them.
    void CatchUp();

public slots:
    void ThreadStart() final;

protected:
    /// Attaches to the controls in order; messages queue up from then on.
    CObservingThread(std::vector<CObservableControl*> controls, CIgnoreSet ignored, QObject* parent = nullptr);

    /// A pass that has to give up half way calls ActivateThread to be run again.
    virtual void RunPass() = 0;
    /// While true, the pass is put off and its message stays queued.
    virtual bool IsBusy() const { return false; }

private:
    const std::vector<CObservableControl*> m_controls;
    const CIgnoreSet m_ignored;
    std::mutex m_passMutex; ///< held for every pass, on whichever thread it runs
};
