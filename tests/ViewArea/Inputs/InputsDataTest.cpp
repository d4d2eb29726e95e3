/*
 * Tests the store between the input view and the control. Edits queued with SetData go out in
 * batches through the send worker, and RefreshData brings the control's state back and returns
 * flags for what changed. The store and the controls are singletons that the tests share, so init
 * builds a simulation and a store that agrees with it, and cleanup takes both down. The tests
 * before the last one do the workers' steps on their own thread, which fixes the order; the last
 * one lets both workers run.
 */
#include "InputsViewDataSendThread.h"
#include "InputsViewThread.h"
#include "Simulation.h"
#include "TestMain.h"
#include "WorkerThread.h"

#include <QSignalSpy>

namespace {

constexpr SSignalMask kFirst{0, 0, 0, 0, 0};
constexpr SSignalMask kSecond{0, 0, 0, 1, 0};

QRect GetControlRect(const SSignalMask& mask)
{
    const SSignalRect rect = g_pInputSignalControl->GetSignalLayerRect(mask);
    return {rect.nX, rect.nY, rect.nWidth, rect.nHeight};
}

struct SChangeCounter final : CObserver
{
    void Update(int /*nMessage*/) override { ++nChanges; }

    int nChanges = 0;
};

} // namespace

class CInputsDataTest : public QObject
{
    Q_OBJECT

    static CInputsViewData& Store() { return *CInputsViewData::GetInstance(); }

    static void HandIn(int nType, const SSignalMask& mask, const QRectF& rect)
    {
        Store().SetData(nType, QVariant::fromValue(mask), rect);
    }

    std::unique_ptr<CSimulation> m_pSim;

private slots:
    void init()
    {
        m_pSim = std::make_unique<CSimulation>();
        m_pSim->InputSignals().PlaceSignal(kFirst, {0, 0, 100, 100});
        m_pSim->InputSignals().PlaceSignal(kSecond, {200, 0, 100, 100});
        // The first refresh of a new store reports the layout and the canvas size. Taking that
        // report here leaves store and control equal, so that a later refresh returns just what
        // the test changed.
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYOUT | INPUT_VIEW_CANVAS_SIZE);
    }

    void cleanup()
    {
        // Down in the reverse order of init: the stores go while the simulation that they were
        // filled from still exists.
        DestroyStores();
        m_pSim.reset();
    }

    void refreshReportsWhatChanged()
    {
        QCOMPARE(Store().RefreshData(), 0);
        g_pInputSignalControl->SetSignalLayerLock(kSecond, true);
        g_pCanvasControl->SetCanvasSize({800, 600});
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYER | INPUT_VIEW_CANVAS_SIZE);
        QVERIFY(Store().GetLayer(kSecond).bLocked);

        // A rectangle without width and height changes nothing: no flag comes back, and x stays
        // 200 instead of becoming 5.
        g_pInputSignalControl->SetSignalLayerRect(kSecond, {5, 5, 0, 0});
        QCOMPARE(Store().RefreshData(), 0);
        QCOMPARE(Store().GetLayer(kSecond).nX, 200);

        g_pInputSignalControl->SetSignalLayout({kFreeSignalLayout, {kFirst}});
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYOUT);
        QVERIFY(Store().GetLayer(kSecond).id.isNull());
    }

    void rectanglesWaitForTheTimerOrTheTwentyFirst()
    {
        QSignalSpy woken(&Store(), &CInputsViewData::ActivateThread);
        SThreadSendData batch;
        for (int i = 0; i < 20; ++i)
            HandIn(INPUT_VIEW_LAYER, kFirst, QRectF(i, 0, 10, 10));
        QVERIFY(!Store().TakeSendData(batch));
        QVERIFY(Store().HasPendingData());
        QCOMPARE(woken.size(), 0);

        // Twenty edits wait; the twenty-first releases the batch by number, with m_value1 false.
        // The pair after it is released by the timer, with m_value1 true.
        HandIn(INPUT_VIEW_HOST_RECT, kFirst, {});
        QVERIFY(Store().TakeSendData(batch));
        QCOMPARE(batch.m_value2.value<QList<SThreadSendData>>().size(), 21);
        QVERIFY(!batch.m_value1.toBool());

        HandIn(INPUT_VIEW_LAYER, kFirst, {});
        HandIn(INPUT_VIEW_HOST_RECT, kFirst, {});
        QTRY_COMPARE(woken.size(), 2);
        QVERIFY(Store().TakeSendData(batch));
        QVERIFY(batch.m_value1.toBool());
        // A batch that was taken still counts as pending until the next TakeSendData, which finds
        // nothing and returns false. HasPendingData therefore also covers a batch that is still
        // being written.
        QVERIFY(Store().HasPendingData());
        QVERIFY(!Store().TakeSendData(batch));
        QVERIFY(!Store().HasPendingData());
    }

    void aBurstIsWrittenOnceWithItsLastRectangle()
    {
        SChangeCounter counter;
        g_pInputSignalControl->Attach(&counter);
        CInputsViewDataSendThread sender;
        for (int i = 1; i < 10; ++i)
            HandIn(INPUT_VIEW_LAYER, kFirst, QRectF(i, i, 50, 50));
        // The fractions are cut toward zero: -0.5 gives 0 and 10.9 gives 10, where rounding down
        // would give -1 and rounding to the nearest 11.
        HandIn(INPUT_VIEW_LAYER, kFirst, {-0.5, 3.7, 10.9, 20.9});
        sender.Flush();
        // Detached before the checks, because a failing QCOMPARE returns at once and would leave
        // the control with a pointer to a dead local.
        g_pInputSignalControl->Detach(&counter);

        QCOMPARE(counter.nChanges, 1);
        QCOMPARE(GetControlRect(kFirst), QRect(0, 3, 10, 20));
        QCOMPARE(Store().RefreshData(), 0);
    }

    void theHostsRectangleIsReportedEvenFromAMixedBatch()
    {
        CInputsViewDataSendThread sender;
        HandIn(INPUT_VIEW_LAYER, kFirst, {1, 1, 50, 50});
        // Converting a double that is not a number or lies beyond int is undefined, so the values
        // are bounded first: NaN becomes 0 and 1e300 becomes 16777216.
        HandIn(INPUT_VIEW_HOST_RECT, kSecond, {qQNaN(), 2, 1e300, 60});
        sender.Flush();
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYER);
        QCOMPARE(GetControlRect(kSecond), QRect(0, 2, 1 << 24, 60));
    }

    // A signal placed twice has a record per place, each of its own layer, and a rectangle for one layer reaches it
    // alone; a rectangle for the signal reaches the layer that its mask names, as the records by signal hold it.
    void eachPlaceHasALayerOfItsOwn()
    {
        m_pSim->InputSignals().PlaceSignal(kFirst, {0, 300, 50, 50});
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYOUT);
        const QList<QUuid> ids = g_pInputSignalControl->GetSignalLayerIds(kFirst);
        QCOMPARE(ids.size(), 2);
        const auto placedRect = [](std::size_t nPlace) {
            const SInputSignalLayer layer = Store().GetPlacedLayers().at(nPlace);
            return QRect(layer.nX, layer.nY, layer.nWidth, layer.nHeight);
        };
        QCOMPARE(Store().GetPlacedLayers().at(2).id, ids.at(1));
        QCOMPARE(placedRect(2), QRect(0, 300, 50, 50));

        const QVariant secondLayer = QVariant::fromValue(SSignalLayerKey{kFirst, ids.at(1)});
        QVERIFY(secondLayer.value<SSignalMask>() == kFirst);
        CInputsViewDataSendThread sender;
        // Both edits are in one batch and name the same signal, one by its layer and one by its
        // mask. They must not be merged, as a burst for a single target is.
        Store().SetData(INPUT_VIEW_LAYER, secondLayer, QRectF(5, 6, 70, 80));
        HandIn(INPUT_VIEW_LAYER, kFirst, {1, 2, 30, 40});
        sender.Flush();
        const auto controlRect = [](const QUuid& id) {
            const SInputSignalLayer layer = g_pInputSignalControl->GetSignalLayer(id);
            return QRect(layer.nX, layer.nY, layer.nWidth, layer.nHeight);
        };
        QCOMPARE(controlRect(ids.at(0)), QRect(1, 2, 30, 40));
        QCOMPARE(controlRect(ids.at(1)), QRect(5, 6, 70, 80));
        QCOMPARE(placedRect(0), QRect(1, 2, 30, 40));
        QCOMPARE(placedRect(2), QRect(5, 6, 70, 80));
        QCOMPARE(Store().GetLayer(kFirst).nX, 1);
        QCOMPARE(Store().RefreshData(), 0);

        g_pInputSignalControl->SetLayerRect(ids.at(1), {9, 9, 20, 20});
        QCOMPARE(Store().RefreshData(), INPUT_VIEW_LAYER);
        QCOMPARE(placedRect(2), QRect(9, 9, 20, 20));
        QCOMPARE(Store().GetLayer(kFirst).nX, 1);
    }

    void noEditIsStrandedWhileBothWorkersRun()
    {
        CWorkerThread sendThread(new CInputsViewDataSendThread, nullptr);
        CWorkerThread viewThread(new CInputsViewThread, nullptr);
        sendThread.start();
        viewThread.start();
        // 5000 is 238 times 21 plus 2, so with a batch per 21 edits the last two depend on the
        // timer. Host rectangles come into the store by way of the control and a refresh, which
        // brings both workers into play.
        for (int i = 1; i <= 5000; ++i)
            HandIn(INPUT_VIEW_HOST_RECT, kFirst, QRectF(i, 0, 10, 10));
        QTRY_COMPARE(Store().GetLayer(kFirst).nX, 5000);
        QTRY_VERIFY(!Store().HasPendingData());
    }
};

VIEWAREA_TEST_MAIN(CInputsDataTest)
#include "InputsDataTest.moc"
