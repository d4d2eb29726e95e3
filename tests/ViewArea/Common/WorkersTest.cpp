/*
 * Runs worker threads against a simulated host to check when they wake, how many passes they make,
 * and what becomes of edits they have not sent yet. One probe worker counts its passes and runs a
 * function given by the test, so a test can block a pass or sample a setting inside it. The other
 * keeps a single grid spacing, first held and then queued, and writes it through the canvas
 * control, where the tests read it back. Tests on running workers hand them to a CWorkerThread and
 * start it before they act.
 */
#include "DataSendThread.h"
#include "History.h"
#include "ObservingThread.h"
#include "Simulation.h"
#include "TestMain.h"
#include "WorkerThread.h"

#include <QSemaphore>

#include <thread>

namespace {

/// Counts its passes and runs a given function in each.
class CProbeThread : public CObservingThread
{
public:
    explicit CProbeThread(std::function<void()> pass = [] {})
        : CObservingThread({g_pPreferenceControl}, {0, 17, 48})
        , m_pass(std::move(pass))
    {
    }

    std::atomic<int> m_nPasses{0};

private:
    void RunPass() override
    {
        m_pass();
        // Counted after the function returns, so a pass still blocked inside it is missing from
        // the total.
        ++m_nPasses;
    }

    std::function<void()> m_pass;
};

/// Holds one change of the grid spacing back, as a store does for a batch.
class CHoldingSender : public CDataSendThread
{
public:
    void Hold(int nSpacing) { m_nHeld = nSpacing; }
    bool HasUnsentEdits() const override { return m_nHeld != 0 || m_nQueued != 0; }

private:
    // The exchange takes and clears the value in one step, so a Hold() from another thread at that
    // moment is either moved along or stays held. Zero means empty in both slots.
    void ReleaseHeldEdits() override { m_nQueued = m_nHeld.exchange(0); }
    void DropUnsent() override { m_nHeld = m_nQueued = 0; }

    bool SendNext() override
    {
        SCanvasGrid grid;
        grid.nSpacing = m_nQueued.exchange(0);
        if (grid.nSpacing != 0)
            g_pCanvasControl->SetGridInfo(grid);
        return grid.nSpacing != 0;
    }

    std::atomic<int> m_nHeld{0};
    std::atomic<int> m_nQueued{0};
};

int GetGridSpacing()
{
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    return grid.nSpacing;
}

} // namespace

class CWorkersTest : public QObject
{
    Q_OBJECT

private slots:
    void filtersMessages_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("wakes");
        for (const int nMessage : {0, 17, 48})
            QTest::addRow("%d", nMessage) << nMessage << false;
        // 64 and 81 leave the remainders 0 and 17 when divided by 64, so a filter that looked only
        // at the low six bits would wrongly ignore them.
        for (const int nMessage : {-1, 1, 18, 49, 64, 64 + 17})
            QTest::addRow("%d", nMessage) << nMessage << true;
    }

    void filtersMessages()
    {
        QFETCH(int, message);
        CProbeThread worker;
        // A new worker owes a first pass even without a message, so it has to be made idle before
        // the message can show its effect.
        worker.PauseThread();
        worker.Update(message);
        QTEST(!worker.IsIdle(), "wakes");
    }

    void burstDuringAPassCostsBoundedPasses_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("passes");
        QTest::newRow("one, during a pass that had no message") << 1 << 2;
        QTest::newRow("a small burst") << 5 << 5;
        // Adding 0 makes a temporary, so the stream operator does not bind its reference to the
        // constant itself.
        QTest::newRow("a whole wall selected") << 10000 << CBaseThread::kMaxQueuedMessages + 0;
    }

    void burstDuringAPassCostsBoundedPasses()
    {
        QFETCH(int, messages);
        // Declared before the thread and so destroyed after it, since the pass uses both
        // semaphores by reference.
        QSemaphore entered;
        QSemaphore proceed;
        auto* pWorker = new CProbeThread([&] {
            entered.release();
            proceed.acquire();
        });
        CWorkerThread thread(pWorker, nullptr);
        thread.start();

        // Waits until the first pass is blocked inside the function, so that the whole burst
        // arrives during it.
        entered.acquire();
        for (int i = 0; i < messages; ++i)
            pWorker->Update(MSG_STATE_CHANGED);
        // Enough for the blocked pass and one more per message: 5 messages give 6 permits, of
        // which the expected 5 passes use 5.
        proceed.release(messages + 1);
        QTRY_VERIFY(pWorker->IsIdle());
        QTEST(pWorker->m_nPasses.load(), "passes");
    }

    void seesTheLastChangeAndEndsUnderARacingNotifier()
    {
        for (int nRound = 0; nRound < 100; ++nRound) {
            std::atomic<bool> bSeen{false};
            auto* pWorker = new CProbeThread([&] { bSeen = g_pPreferenceControl->IsFahrenheit(); });
            auto pThread = std::make_unique<CWorkerThread>(pWorker, nullptr);
            pThread->start();

            // Alternates, so that each round after the first changes the value the round before
            // left behind.
            const bool bWanted = nRound % 2 == 0;
            std::this_thread::sleep_for(std::chrono::microseconds(nRound * 3)); // sweeps the moment of going idle
            m_simulation.Preferences().SetFahrenheit(bWanted);
            QVERIFY(QTest::qWaitFor([&] { return bSeen == bWanted && pWorker->IsIdle(); }));

            std::thread notifier([this] {
                for (int i = 0; i < 50; ++i)
                    m_simulation.Preferences().SetShowGrid(i % 2 == 0);
            });
            // Ends the worker while the notifier may still be sending changes to it.
            pThread.reset();
            notifier.join();
        }
    }

    void historyWaitsForHeldEdits()
    {
        auto* pSender = new CHoldingSender;
        CWorkerThread thread(pSender, nullptr);
        thread.start();
        const int nBefore = GetGridSpacing();

        pSender->Hold(33);
        RecordOperation(OPERATE_GRID_SPACING);
        // Belongs to no recorded step: it must be gone when undo returns, or it would later
        // overwrite the restored spacing, and redo must bring back 33, not 44.
        pSender->Hold(44);
        UndoOperation();
        QVERIFY(!pSender->HasUnsentEdits());
        QCOMPARE(GetGridSpacing(), nBefore);
        RedoOperation();
        QCOMPARE(GetGridSpacing(), 33);
    }

    void anotherProjectDropsWhatIsUnsent_data()
    {
        QTest::addColumn<bool>("bFromAnotherThread");
        QTest::newRow("loaded in the GUI thread") << false;
        QTest::newRow("loaded in another thread") << true;
    }

    /// Nothing held back or queued before the notification is sent; heard from another thread, neither is what comes
    /// until the GUI thread has ended the open edit. Then edits go out again.
    void anotherProjectDropsWhatIsUnsent()
    {
        QFETCH(bool, bFromAnotherThread);
        auto* pSender = new CHoldingSender;
        CWorkerThread thread(pSender, nullptr);
        thread.start();
        const COpenEditWatch watch;

        pSender->Hold(33);
        if (bFromAnotherThread)
            std::thread([this] { m_simulation.LoadSampleWall(); }).join();
        else
            m_simulation.LoadSampleWall();
        const int nLoaded = GetGridSpacing();
        QVERIFY(nLoaded != 33);
        if (bFromAnotherThread)
            pSender->Hold(44); // as the open edit still may, before the GUI thread has heard
        CDataSendThread::FlushAll();
        QCOMPARE(GetGridSpacing(), nLoaded);
        QVERIFY(!pSender->HasUnsentEdits());

        // Until these events run, an edit held after a load from another thread is dropped like
        // the 44 above, and the 55 would be too.
        QCoreApplication::processEvents(); // the GUI thread hears of it
        pSender->Hold(55);
        CDataSendThread::FlushAll();
        QCOMPARE(GetGridSpacing(), 55);
    }

private:
    // Shared by the tests of this class, so settings carry over from one to the next.
    CSimulation m_simulation;
};

VIEWAREA_TEST_MAIN(CWorkersTest)
#include "WorkersTest.moc"
