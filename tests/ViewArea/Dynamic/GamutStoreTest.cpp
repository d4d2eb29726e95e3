/*
 * Tests the store between the dynamic view and the controls. Its update calls read the controls
 * and return true when nothing that shows has changed; edits go the other way, into the store at
 * once and through a queue to the controls. The store is a single instance, so each test starts
 * from a new simulation with both updates already made and destroys the stores at the end.
 */
#include "DynaViewData.h"
#include "DynaViewDataSendThread.h"
#include "DynaViewThread.h"
#include "Simulation.h"
#include "TestMain.h"
#include "WorkerThread.h"

namespace {

constexpr uint kFirstType = DEMO_TYPE_SQUARE;
constexpr uint kOtherType = DEMO_TYPE_WIDE;
constexpr uint kUnusedType = 7;

CDynaViewData& Store()
{
    return *CDynaViewData::GetInstance();
}

} // namespace

class CGamutStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSimulation> m_pSim;

private slots:
    void init()
    {
        m_pSim = std::make_unique<CSimulation>();
        m_pSim->LoadSampleWall();
        // Without these first updates, a later one would report the loading of the wall as well as
        // the change under test.
        Store().UpdateDynaColorParam();
        Store().UpdateColorSpaces();
    }

    void cleanup()
    {
        // The stores read the controls of the simulation, so they go first.
        DestroyStores();
        m_pSim.reset();
    }

    void repairsTheSelection_data()
    {
        using Types = QList<uint>;
        QTest::addColumn<bool>("emptyWall");
        QTest::addColumn<Types>("selected");
        QTest::addColumn<Types>("repaired");
        QTest::newRow("nothing selected") << false << Types() << Types{kFirstType};
        // Only the first entry decides: if no cabinet has that type, the whole list is replaced.
        // An unused type further back stays, as the next row shows.
        QTest::newRow("first unused") << false << Types{kUnusedType, kOtherType} << Types{kFirstType};
        QTest::newRow("second unused") << false << Types{kOtherType, kUnusedType} << Types{kOtherType, kUnusedType};
        QTest::newRow("no cabinets") << true << Types{kFirstType} << Types();
    }

    void repairsTheSelection()
    {
        QFETCH(bool, emptyWall);
        QFETCH(QList<uint>, selected);
        QFETCH(QList<uint>, repaired);
        if (emptyWall)
            m_pSim->LoadEmptyWall();
        g_pRuntimeControl->SetSelectedCabinetTypes(selected);
        // The first update repairs the selection and reports a change; the second must find
        // nothing left to do.
        QVERIFY(!Store().UpdateColorSpaces());
        QVERIFY(Store().UpdateColorSpaces());

        g_pRuntimeControl->GetSelectedCabinetTypes(selected);
        QCOMPARE(selected, repaired);
        for (const uint nType : {kFirstType, kOtherType, kUnusedType})
            QCOMPARE(Store().GetCabinetParam(nType).nType != 0, repaired.contains(nType));
    }

    void reportsOnlyChangesThatShow()
    {
        SInputColorSpace input = g_pDynaColorControl->GetInputColorSpace();
        // The steps add up, so the second round is 1.05e-5 above the start. Only that one is large
        // enough to be reported.
        for (const double dStep : {5e-7, 1e-5}) {
            input.dBlueY += dStep;
            g_pDynaColorControl->SetInputColorSpace(input);
            QCOMPARE(Store().UpdateDynaColorParam(), dStep < 1e-6);
        }

        SCabinetColorSpace cabinet = g_pCabinetControl->GetCabinetColorSpace(kFirstType);
        cabinet.dRedLum = 55;
        g_pCabinetControl->SetCabinetColorSpace(kFirstType, cabinet);
        // The red luminance is taken over although the update reports no change; the white
        // luminance below is reported.
        QVERIFY(Store().UpdateColorSpaces());
        QCOMPARE(Store().GetCabinetParam(kFirstType).colorSpace.dRedLum, 55.0);

        cabinet.dWhiteLum = 200;
        g_pCabinetControl->SetCabinetColorSpace(kFirstType, cabinet);
        QVERIFY(!Store().UpdateColorSpaces());
        m_pSim->DynaColor().SetGamut(kFirstType, {{1, 0.6F, 0.3F}});
        QVERIFY(!Store().UpdateColorSpaces());
    }

    void sendsEditsInOrderAndDropsUnknownKinds()
    {
        SCabinetColorSpace cabinet;
        for (const double dX : {0.5, 0.6}) {
            cabinet.dRedTargetX = dX;
            Store().SetCabinetColorSpace(kOtherType, cabinet);
            // The last entry of the unknown kind 2 comes after the 0.6, so applying its default
            // values would overwrite what is checked below.
            Store().AddSendData(2, kOtherType, QVariant::fromValue(SCabinetColorSpace()));
        }
        CDynaViewDataSendThread().Flush();
        QCOMPARE(g_pCabinetControl->GetCabinetColorSpace(kOtherType).dRedTargetX, 0.6);
        QVERIFY(!g_pDynaColorControl->GetInputColorSpace().bFixed);
        QVERIFY(!Store().HasUnsentEdits());
    }

    void putsOffARefreshThatWouldTakeBackAnEdit()
    {
        SInputColorSpace input = Store().GetInputColorSpace();
        input.dRedX = 0.5;
        Store().SetInputColorSpace(input);
        SThreadSendData onItsWay;
        // The edit has now left the queue but has not reached the controls. A refresh at this
        // moment would read the old red back over 0.5.
        QVERIFY(Store().TakeSendData(onItsWay));
        QVERIFY(Store().UpdateDynaColorParam());
        QCOMPARE(Store().GetInputColorSpace().dRedX, 0.5);

        // The worker comes back to it without a further notification.
        g_pRuntimeControl->SetSelectedCabinetTypes({kOtherType});
        Store().TakeRefreshPutOff();
        auto* pWorker = new CDynaViewThread;
        CWorkerThread thread(pWorker, nullptr);
        thread.start();
        // The worker stays busy while the taken edit is outstanding. The next take finds the queue
        // empty, and after that the refresh gets through.
        QVERIFY(!QTest::qWaitFor([&] { return pWorker->IsIdle(); }, 100));
        QVERIFY(!Store().TakeSendData(onItsWay));
        QTRY_VERIFY(Store().GetCabinetParam(kOtherType).nType != 0);
    }
};

VIEWAREA_TEST_MAIN(CGamutStoreTest)
#include "GamutStoreTest.moc"
