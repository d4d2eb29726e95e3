/*
 * Steps the canvas store, the pass that detects changes and the flush that sends edits by hand, so
 * that each has finished before the next check. Before each test init() builds a fresh rig, puts
 * down six cabinets in two rows of three and runs one pass, which uses up the signals of the
 * start. A test then changes a control, the receivers or the store, runs a pass or a flush, and
 * compares the signal names, the store's records or the controls' values. The store is a singleton
 * and the controls are globals, so two rigs must not overlap.
 */
#include "CanvasDataSendThread.h"
#include "CanvasProject.h"
#include "CanvasViewData.h"
#include "CanvasViewThread.h"
#include "Simulation.h"
#include "TestMain.h"
#include "ViewAreaSignalsManage.h"

#include <QSignalSpy>

/// The store and both workers, stepped by hand on one thread.
class CCanvasDataTest : public QObject
{
    Q_OBJECT

    struct SRig
    {
        // The body runs before any member is destroyed, so the stores go while the workers, the
        // hub and the simulation still exist.
        ~SRig() { DestroyStores(); }

        CSimulation simulation;
        CViewAreaSignalsManage hub{nullptr};
        CCanvasViewThread detector;
        CCanvasDataSendThread sender;
    };

    static CCanvasViewData* Store() { return CCanvasViewData::GetInstance(); }

    static SCanvasCabinetRecord Record(int nCabinet)
    {
        QMap<QUuid, SCanvasCabinetRecord> records;
        Store()->GetCabinetInfoMap(records);
        // An id that is not in the map gives a default record, whose null id tells a test that the
        // cabinet is gone.
        return records.value(CabinetId(nCabinet));
    }

    static void QueueMove(int nCabinet, QPoint pt)
    {
        Store()->AddSendData(SEND_CABINET_POS, CabinetId(nCabinet), QRect(pt, QSize(kSide, kSide)));
    }

    /// The signals of one pass, in order.
    QString Pass()
    {
        QStringList names;
        // The connections end with this object. It is declared after the list and so destroyed
        // before it: no signal can reach a dead list, and a later pass is not logged twice.
        const QObject context;
        CCanvasViewThread* pDetector = &m_pRig->detector;
        const auto log = [&](auto signal, const char* pszName) {
            connect(pDetector, signal, &context, [&names, pszName] { names.append(pszName); });
        };
        log(&CCanvasViewThread::UpdateCursor, "cursor");
        log(&CCanvasViewThread::UpdateViewScale, "scale");
        log(&CCanvasViewThread::UpdateCanvas, "canvas");
        log(&CCanvasViewThread::UpdateActiveArea, "areas");
        log(&CCanvasViewThread::UpdateBackgroupImage, "background");
        log(&CCanvasViewThread::UpdateGrid, "grid");
        log(&CCanvasViewThread::UpdateCabinetInfo, "refresh");
        log(&CCanvasViewThread::UpdateCabinetItem, "rebuild");
        pDetector->RunPass();
        return names.join(' ');
    }

    std::unique_ptr<SRig> m_pRig;

private slots:
    void init()
    {
        m_pRig = std::make_unique<SRig>();
        AddBlock({0, 0}, {3, 2});
        m_pRig->simulation.ResetHistory();
        QCOMPARE(Pass(), "canvas areas background grid rebuild");
    }

    // Assigning a new rig in init() would destroy the old one only after the new one was built,
    // and the old destructor would then tear down the stores in use. Dropping it here keeps them
    // apart.
    void cleanup() { m_pRig.reset(); }

    void announcesWhatChanged()
    {
        // The steps run in order on one rig, so each starts from the state that the earlier ones
        // left. A scroll alone is announced as "scale".
        const std::pair<std::function<void()>, QString> steps[] = {
            {[] {}, ""},
            {[] { g_pRuntimeControl->SetOperateMode(OPERATE_MODE_TOPOLOGY); }, "cursor"},
            {[] { g_pCanvasControl->SetViewScale(0.3); }, "scale"},
            {[] {
                 g_pCanvasControl->SetScrollPos({-5, 7});
             },
             "scale"},
            {[] { g_pPreferenceControl->SetShowGrid(false); }, "grid"},
            {[] {
                 g_pCanvasControl->SetBackgroundInfo({true, false, {}, 2.0, 1, 1}, false);
             },
             "background"},
            {[] { g_pCanvasControl->SetShowGroupName(false); }, "refresh"},
            {[] {
                 g_pCabinetControl->SetCabinetPos(CabinetId(1), {7, 9});
             },
             "refresh"},
            {[] { g_pCabinetControl->SetTopologyIndex(CabinetId(5), kNotInString); }, "rebuild"},
            {[] { AddGroup({0}), SelectCabinets({1}); }, "rebuild"},
            {[] { ShowCurrentLayer(false); }, "refresh"},
            {[] { g_pRuntimeControl->SetViewMode(VIEW_MODE_VIDEO_ONLY); }, "areas rebuild"},
            {[] { g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT); },
             "canvas areas background grid refresh rebuild"},
        };
        for (const auto& [change, strSignals] : steps) {
            change();
            QCOMPARE(Pass(), strSignals);
            // A second pass without a change must stay silent, which shows that the first one took
            // the change in.
            QCOMPARE(Pass(), "");
        }
    }

    void followsTheReceivers()
    {
        CSimReceiverControl& receivers = m_pRig->simulation.Receivers();
        receivers.SetReceivers({MakeDemoReceiver(0, 0, DEMO_TYPE_SQUARE), MakeDemoReceiver(0, 1, DEMO_TYPE_TALL)});
        QCOMPARE(Pass(), "refresh");
        QVERIFY(Record(0).m_bHasReceiver && Record(0).m_bTypeMatch);
        QVERIFY(Record(1).m_bHasReceiver && !Record(1).m_bTypeMatch);
        QVERIFY(!Record(2).m_bHasReceiver);

        // Outside the heat map a new temperature is not announced. The pass after the switch of
        // mode gives the record its colour, whose green of 79 lies between the 97 just over 94
        // degrees and the 58 at 99.5.
        receivers.EditReceiver(0, 0, [](SReceiverMonitorInfo& card) { card.m_dTemperature = 94.9; });
        QCOMPARE(Pass(), "");
        g_pRuntimeControl->SetViewMode(VIEW_MODE_HEAT_MAP);
        Pass();
        QCOMPARE(Record(0).m_colorHeat, QColor(215, 79, 58));

        QCOMPARE(CCanvasViewThread::GetTemperatureColor(99.5), QColor(213, 58, 57));
        QCOMPARE(CCanvasViewThread::GetTemperatureColor(94.00001), QColor(217, 97, 58));
        QCOMPARE(CCanvasViewThread::GetTemperatureColor(0.0), QColor(59, 135, 217));
        QCOMPARE(CCanvasViewThread::GetTemperatureColor(-30.0), QColor(95, 59, 214));
    }

    void keepsACabinetThatReturnsBeforeThePurge()
    {
        g_pCabinetControl->DeleteCabinet(CabinetId(5));
        g_pRuntimeControl->AddOperateRecord(OPERATE_DELETE);
        QCOMPARE(Pass(), "rebuild");
        g_pRuntimeControl->Undo();
        QCOMPARE(Pass(), "rebuild");
        // The undo came after the deletion had been passed on but before this purge, so the purge
        // has to spare a record that is back in use.
        Store()->RemoveDeletedRecords();
        QCOMPARE(Record(5).m_id, CabinetId(5));
    }

    void anEditVoidsThePassThatItOverlaps()
    {
        const std::optional<SCanvasSnapshot> before = Store()->TakeSnapshot();
        QVERIFY(before);
        {
            const CEditScope edit(Store());
            QVERIFY(!Store()->TakeSnapshot());
            Store()->DeleteCabinet(CabinetId(0));
        }
        // The snapshot was taken before the edit. Committing it would bring cabinet 0 back, so it
        // is refused although the edit scope has already closed.
        QVERIFY(!Store()->Commit(*before, true));
        QVERIFY(Record(0).m_id.isNull());
    }

    void holdsMovesBackAndSendsTheLast()
    {
        QSignalSpy wakes(Store(), &CCanvasViewData::ActivateThread);
        for (const int nX : {1, 2, 3})
            QueueMove(0, {nX, 0});
        SThreadSendData edit;
        // Three moves are too few to be handed out at once. While they wait the store counts as
        // sending, even after SetSending(false), and a pass announces nothing, so older positions
        // cannot overwrite them.
        QVERIFY(!Store()->TakeSendData(edit));
        Store()->SetSending(false);
        QVERIFY(Store()->IsSending());
        QCOMPARE(Pass(), "");

        QTRY_COMPARE(wakes.size(), 1);
        m_pRig->sender.Flush();
        QCOMPARE(PosOf(0), QPoint(3, 0));
        QVERIFY(!Store()->IsBusy());
    }

    void cutsBatchesToWholePackets()
    {
        m_pRig->simulation.Cabinets().SetBatchSize(40);
        for (int i = 0; i < 150; ++i)
            QueueMove(0, {i, 0});

        QList<int> batches;
        for (SThreadSendData edit; Store()->TakeSendData(edit);)
            batches.append(edit.m_value2.value<QList<SThreadSendData>>().size());
        // 120 is three whole packets of 40, and the remaining 30 follow as a short batch. The sum
        // is 150, so moves of the same cabinet are not merged in the queue.
        QCOMPARE(batches, (QList<int>{120, 30}));
    }

    void mirrorsPositionsBothWaysInRearEdit()
    {
        g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        Pass();
        QCOMPARE(Store()->GetCanvasRect(), QRect(1922, 0, 1920, 1080));
        // The mirrored canvas ends before 1922 + 1920 = 3842, so a cabinet 128 wide at x = 0 lands
        // on 3842 - 128 - 0 = 3714. The move to 3704 below comes back as 3842 - 128 - 3704 = 10.
        QCOMPARE(Record(0).m_nX, 3714);

        QueueMove(0, {3704, 0});
        m_pRig->sender.Flush();
        QCOMPARE(PosOf(0), QPoint(10, 0));

        auto* pAdded = new SCanvasCabinetRecord(Record(1));
        pAdded->m_id = CabinetId(6);
        pAdded->m_layerId = {};
        Store()->AddCabinetRecord(pAdded, false);
        QCOMPARE(PosOf(6), PosOf(1));
        QCOMPARE(Cabinet(6).layerId, g_pRuntimeControl->GetCurrentLayerID());

        // A layer id that no layer has is treated like the null id above: the cabinet goes to the
        // current layer.
        auto* pOrphan = new SCanvasCabinetRecord(Record(1));
        pOrphan->m_id = CabinetId(7);
        pOrphan->m_layerId = QUuid::createUuid();
        Store()->AddCabinetRecord(pOrphan, false);
        QCOMPARE(Cabinet(7).layerId, g_pRuntimeControl->GetCurrentLayerID());
    }

    void renumbersAndRewires_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("nPattern");
        QTest::addColumn<QList<int>>("after");

        using L = QList<int>;
        // Ordered by index the string is cabinet 0, 5, 1, 3. Cabinet 2 repeats index 3 and goes to
        // the end as 4, and cabinet 4 stays out of the string.
        QTest::newRow("gaps and a repeat") << L{0, 3, 3, 9, -1, 2} << L{} << 0 << L{0, 2, 4, 3, -1, 1};
        // The new string runs through cabinets 5, 2, 1, 4, 3, 0: up the right column, down the
        // middle one and up the left one.
        QTest::newRow("all") << L{0, 1, 2, 3, 4, 5} << L{0, 1, 2, 3, 4, 5} << 3 << L{5, 2, 1, 4, 3, 0};
        // The selection takes positions 1 to 4, from its lowest old position on, in the order 1,
        // 4, 5, 2. Cabinet 3 is not selected and moves behind it, from 3 to 5.
        QTest::newRow("others in between") << L{0, 1, 2, 3, 4, 5} << L{1, 2, 4, 5} << 0 << L{0, 1, 4, 5, 2, 3};
        // Selected cabinets without a position go to the front as 5, 4, 3, and the wired ones move
        // back by three.
        QTest::newRow("not yet wired") << L{0, 1, 2, -1, -1, -1} << L{3, 4, 5} << 6 << L{3, 4, 5, 2, 1, 0};
        // With a pattern that is not known the selected cabinets leave the string, and the others
        // close up from 0.
        QTest::newRow("unknown pattern") << L{0, 1, 2, 3, 4, 5} << L{0, 1} << 9 << L{-1, -1, 0, 1, 2, 3};
    }

    void renumbersAndRewires()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, selection);
        QFETCH(int, nPattern);
        for (int i = 0; i < before.size(); ++i)
            g_pCabinetControl->SetTopologyIndex(CabinetId(i), before[i]);
        SelectCabinets(selection);
        Pass();

        if (selection.isEmpty())
            Store()->RenumberTopology(0);
        else
            Store()->RewireSelection(0, nPattern);
        QTEST(StringPositions(), "after");
        QCOMPARE(Pass(), "");
    }

    void findsTheSelectedArray()
    {
        const QUuid groupId = AddGroup({2, 5});
        SelectCabinets({0, 1, 3, 4});
        g_pCabinetControl->SetGroupSelected(groupId, true);
        Pass();
        QRect rcArray;
        QVERIFY(Store()->GetSelectedArrayRect(rcArray));
        // Cabinets 0, 1, 3 and 4 are a square of two by two, 256 pixels a side. The third column
        // is selected through its group and does not widen the rectangle, yet it counts among the
        // six selected cabinets. Without cabinet 4 the square has a hole and there is no array.
        QCOMPARE(rcArray, QRect(0, 0, 256, 256));
        CabinetMap selection;
        Store()->GetSelectedCabinets(selection, true);
        QCOMPARE(selection.size(), 6);

        SelectCabinets({0, 1, 3});
        Pass();
        QVERIFY(!Store()->GetSelectedArrayRect(rcArray));
    }
};

VIEWAREA_TEST_MAIN(CCanvasDataTest)
#include "CanvasDataTest.moc"
