/*
 * Tests the simulated controls without a window. Each test builds a CSimulation, changes it
 * through accessors such as Cabinets() or OSCM(), and reads the state back through getters and
 * helpers like AllCabinets(). Where notifications matter, a CProbe on one of the controls counts
 * them or runs a callback for them. Two tests also call in from other threads, to see that Detach
 * waits for a running notification and that a firmware reload goes on after its caller has ended.
 */
#include "IdText.h"
#include "SimulationProbes.h"
#include "TestMain.h"

#include <QSemaphore>

#include <future>

using namespace std::chrono_literals;

class CSimulationControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void NotifiesOnlyOnRealChanges();
    void DetachWaitsForNotification();
    void KeepsPreviousView();
    void SelectionAndGroupsFollowEdits();
    void RelayoutKeepsArrayPattern();
    void GeneratesLargestWall();
    void ReloadsFirmware();
    void StacksSignalLayers();
    void FindsSignalLayersBySignal();
    void EditsEachLayerOfASignalById();
    void CommitsAndDiscardsSeams();
};

void CSimulationControlsTest::NotifiesOnlyOnRealChanges()
{
    CSimulation sim;
    sim.LoadSampleWall();
    const QUuid id = AllCabinets().firstKey();
    const SSignalMask mask = sim.InputSignals().GetSignals().first();
    // Each row names the control to watch and a change it must report. The rows share one
    // simulation and build on each other: the cabinet is selected before the selection is locked
    // and cleared, and it is deleted only after the last row that needs it.
    const struct
    {
        CObservableControl* pControl;
        std::function<void()> change;
    } cases[] = {
        {g_pCabinetControl,
         [&] {
             sim.Cabinets().SetCabinetsPos({{IdToText(id), 7, 9}});
         }},
        {g_pCabinetControl, [&] { sim.Cabinets().SetTopologyIndex(id, 1 << 30); }},
        {g_pCabinetControl, [&] { sim.Cabinets().SetCabinetSelected(id, true); }},
        {g_pCabinetControl, [&] { sim.Cabinets().SetSelectionLocked(true); }},
        {g_pCabinetControl, [&] { sim.Cabinets().ClearSelection(); }},
        {g_pCabinetControl, [&] { sim.Cabinets().DeleteCabinet(id); }},
        {g_pCanvasControl, [&] { sim.Canvas().SetScrollPos({}); }},
        {g_pCanvasControl, [&] { sim.Canvas().SetGridInfo({}); }},
        {g_pInputSignalControl,
         [&] {
             sim.InputSignals().SetSignalLayerRect(mask, {1, 2, 3, 4});
         }},
        {g_pProtocalControl, [&] { sim.Receivers().ClearCableError(kAllPorts); }},
        {g_pProtocalControl, [&] { sim.OutputPorts().SetPortOnline(1, false); }},
        {g_pProtocalControl,
         [&] {
             sim.OutputPorts().SetPorts({1, 5});
         }},
        {g_pProtocalControl, [&] { sim.Processor().SetProcessorName("Spare"); }},
    };
    for (const auto& entry : cases) {
        // The getter would block if the notification came with the mutex held.
        CProbe probe(entry.pControl, [] { AllCabinets(); });
        entry.change();
        entry.change();
        // The change is made twice but may be reported once, since the second call finds the value
        // already set. The pointer difference is the index of the failing row.
        QVERIFY2(probe.TakeCount() == 1, qPrintable(QString::number(&entry - cases)));
    }
}

void CSimulationControlsTest::DetachWaitsForNotification()
{
    CSimulation sim;
    // The callback releases entered once it is running and then waits for mayLeave, which holds
    // the notification open for as long as the test needs.
    QSemaphore entered;
    QSemaphore mayLeave;
    CProbe probe(g_pCanvasControl, [&] {
        entered.release();
        mayLeave.acquire();
    });
    // Needs a thread of its own, because the callback blocks inside SetViewScale and this thread
    // is the one that lets it go.
    const auto notifier = std::async(std::launch::async, [&] { sim.Canvas().SetViewScale(2.0); });
    // Detach may start only once the callback is running, or it would have nothing to wait for.
    entered.acquire();
    const auto detacher = std::async(std::launch::async, [&] { sim.Canvas().Detach(&probe); });
    // The outcome is only stored here and checked further down. A check that failed now would
    // return with the callback still blocked, and the destructors of the two futures would then
    // wait for ever.
    const std::future_status status = detacher.wait_for(50ms);
    mayLeave.release();
    detacher.wait();
    QVERIFY(status == std::future_status::timeout);

    sim.Canvas().SetViewScale(3.0);
    // The 1 is from the first change of scale; the second came after the detach and must not reach
    // the probe.
    QCOMPARE(probe.TakeCount(), 1);
}

void CSimulationControlsTest::KeepsPreviousView()
{
    CSimulation sim;
    for (const int nView : {CUi::VIEW_HEALTH, CUi::VIEW_OSCM, CUi::VIEW_OSCM})
        sim.Runtime().SetCurrentView(nView);
    // Setting the same view again must not make it its own predecessor, so the second VIEW_OSCM
    // leaves VIEW_HEALTH as the previous one. The page is also still that of the health view.
    QCOMPARE(sim.Runtime().GetPreviousView(), CUi::VIEW_HEALTH);
    QCOMPARE(sim.Runtime().GetCurrentPage(), PAGE_HEALTH);
}

void CSimulationControlsTest::SelectionAndGroupsFollowEdits()
{
    CSimulation sim;
    sim.LoadGeneratedWall(6, 3);
    CSimCabinetControl& cabinets = sim.Cabinets();
    // The map is sorted by id, so these indexes stay in the order in which later calls to keys()
    // list the cabinets.
    const QList<QUuid> ids = AllCabinets().keys();
    const QUuid groupId = AllCabinets().first().groupId;

    cabinets.SetGroupSelected(groupId, true);
    // The random id belongs to no cabinet and must be passed over without spoiling the rest of the
    // call.
    cabinets.SetCabinetsSelected({ids[5], QUuid::createUuid()}, true);
    // The group is selected as a whole, so a cabinet that joins it becomes selected too.
    cabinets.SetCabinetGroup(ids[3], groupId);
    // Cabinet 1 takes over place 0, which cabinet 0 leaves, and GetCabinetId(0, 0) finds it there
    // below.
    cabinets.DeleteCabinetsAndReorder({ids[0]}, {{ids[1], 0}});
    cabinets.SetCabinetsType({ids[1], ids[5]}, DEMO_TYPE_TALL);
    // The group brought in 0, 1 and 2, the direct selection 5 and the change of group 3. Deleting
    // 0 leaves 1, 2, 3 and 5, and the change of type does not disturb them.
    QCOMPARE(SelectedCabinets(true).keys(), (QList<QUuid>{ids[1], ids[2], ids[3], ids[5]}));
    QCOMPARE(SelectedCabinets(true).first().nHeight, 256);
    QCOMPARE(SelectedCabinets().first().nHeight, 256);
    QCOMPARE(cabinets.GetCabinetId(0, 0), ids[1]);

    cabinets.ClearSelection();
    QVERIFY(SelectedCabinets(true).isEmpty());
    // Removes the group but not its cabinets, which go on without a group id.
    cabinets.DeleteGroup(groupId);
    QVERIFY(AllCabinets().first().groupId.isNull());

    sim.CabinetLib().ClearTypes();
    // The type must still be found after the library's types have been cleared.
    QCOMPARE(FindCabinetParam(DEMO_TYPE_TALL).nModuleRows, 4);
}

void CSimulationControlsTest::RelayoutKeepsArrayPattern()
{
    CSimulation sim;
    sim.LoadGeneratedWall(2);
    sim.Cabinets().SetCabinetsSelected(AllCabinets().keys(), true);
    // The flag is reset after the selection is made, so that only what follows can set it.
    sim.Runtime().SetArrayPatternDirty(false);

    // A copy taken before the deletion, so the same cabinets, with the same ids, can be added
    // again.
    const auto array = AllCabinets();
    sim.Cabinets().DeleteCabinets(array.keys(), false);
    sim.Cabinets().AddCabinets(array.values());
    QVERIFY(!sim.Runtime().IsArrayPatternDirty());
    sim.Cabinets().SetCabinetSelected(array.firstKey(), false);
    // Taking one cabinet out of the selection does change the pattern, which shows that the flag
    // still works.
    QVERIFY(sim.Runtime().IsArrayPatternDirty());
}

void CSimulationControlsTest::GeneratesLargestWall()
{
    CSimulation sim;
    sim.LoadGeneratedWall(kMaxGeneratedCabinets);
    QCOMPARE(sim.Canvas().GetCanvasRect(), QRect(0, 0, 16384, 10240));
    QCOMPARE(sim.OutputPorts().GetPortCount(), 40);
    QList<SReceiverMonitorInfo> receivers;
    sim.Receivers().GetReceiverList(receivers);
    QCOMPARE(receivers.size(), kMaxGeneratedCabinets);

    QSet<QPair<int, int>> places;
    for (const SCabinetInfo& cabinet : AllCabinets()) {
        places.insert({cabinet.nX, cabinet.nY});
        sim.Cabinets().SetCabinetSelected(cabinet.id, true);
    }
    // A set drops duplicates, so the sizes match only if no two cabinets have the same corner.
    QCOMPARE(places.size(), kMaxGeneratedCabinets);
    QCOMPARE(SelectedCabinets().size(), kMaxGeneratedCabinets);
}

void CSimulationControlsTest::ReloadsFirmware()
{
    CSimulation sim;
    sim.LoadGeneratedWall(3);
    sim.Receivers().SetReloadStepTime(1ms);
    // One of the receivers to be reloaded is marked as not supported, so that it ends in another
    // state than the first.
    sim.Receivers().EditReceiver(0, 2, [](SReceiverMonitorInfo& receiver) { receiver.m_bSupported = false; });

    QStringList steps;
    // Records one text for each notification, with one digit for each receiver's state in list
    // order.
    const CProbe probe(g_pProtocalControl, [&] {
        QList<SReceiverMonitorInfo> receivers;
        sim.Receivers().GetReceiverList(receivers);
        QString strStates;
        for (const SReceiverMonitorInfo& receiver : std::as_const(receivers))
            strStates += QString::number(receiver.m_nReloadState);
        steps.append(strStates);
    });
    // The calling thread is over as soon as the call returns, so the steps that follow must not
    // depend on it.
    std::thread([&] { sim.Receivers().ReloadFirmware({{0, {0, 2, 99}}}); }).join();
    // Receivers 0 and 2 go through 1 and 2 together, then 0 ends at 3 and the unsupported 2 at 4.
    // Receiver 1 was not asked for and stays at 0, and 99 names no receiver and changes nothing.
    QTRY_COMPARE(steps, (QStringList{"101", "202", "304"}));
}

void CSimulationControlsTest::StacksSignalLayers()
{
    CSimulation sim;
    sim.LoadSampleWall();
    CSimInputSignalControl& inputs = sim.InputSignals();
    const QList<SSignalMask> masks = inputs.GetSignals();
    const auto orders = [&] {
        return QList<int>{inputs.GetSignalLayerZOrder(masks[0]), inputs.GetSignalLayerZOrder(masks[1]),
                          inputs.GetSignalLayerZOrder(masks[2])};
    };

    // This layer is in front already, so nothing moves and the call says so.
    QVERIFY(!inputs.MoveSignalLayer(masks[2], true));
    QVERIFY(!inputs.MoveSignalLayer(masks[3], true));
    QVERIFY(inputs.MoveSignalLayer(masks[0], true));
    // Layer 0 is now in front at 2, and the other two fill 0 and 1 in the order they had.
    QCOMPARE(orders(), (QList<int>{2, 0, 1}));
    QVERIFY(inputs.MoveSignalLayer(masks[2], false));
    // Layers 1 and 2 have traded places, and layer 0 is not touched.
    QCOMPARE(orders(), (QList<int>{2, 1, 0}));

    inputs.SetSignalLayout({kFreeSignalLayout, {masks[1]}});
    // The new layout names only masks[1], so the layer of masks[0] is gone.
    QVERIFY(inputs.GetSignalLayerId(masks[0]).isNull());
    QCOMPARE(inputs.GetSignalCropRect(masks[1]).nWidth, 3840);
    inputs.SetSignalValid(masks[1], false);
    QCOMPARE(inputs.GetSignalFormat(masks[1]).nWidth, 0);
}

// A signal's mask names its oldest layer, also when the layers come and go, and a mask that differs only in its third
// field names the same signal.
void CSimulationControlsTest::FindsSignalLayersBySignal()
{
    CSimulation sim;
    CSimInputSignalControl& inputs = sim.InputSignals();
    const SSignalMask first{0, 0, 0, 0, 0};
    const SSignalMask second{0, 0, 0, 1, 0};
    inputs.PlaceSignal(first, {0, 0, 10, 10});
    // Placing a signal again adds a second layer and does not move the first.
    inputs.PlaceSignal(first, {20, 0, 10, 10});
    inputs.PlaceSignal(second, {40, 0, 10, 10});
    const QUuid oldest = inputs.GetSignalLayerId(first);
    QCOMPARE(inputs.GetSignalLayer(oldest).nX, 0);
    QCOMPARE(inputs.GetSignalLayerId({0, 0, 7, 0, 0}), oldest);
    // The two layers of the first signal take 0 and 1, which leaves 2 for this one.
    QCOMPARE(inputs.GetSignalLayerZOrder(second), 2);

    inputs.SetSignalLayerRect(first, {1, 1, 10, 10});
    inputs.RemoveSignalLayer(oldest, true);
    // The edit by mask went to the oldest layer, which has since been removed, so the next one
    // still has its own x of 20.
    QCOMPARE(inputs.GetSignalLayerRect(first).nX, 20);
    QVERIFY(inputs.GetSignalLayer(oldest).id.isNull());

    SInputSignalLayer moved = inputs.GetSignalLayer(inputs.GetSignalLayerId(second));
    moved.mask = first;
    // The id is already in use, so the layer is changed in place: it leaves the second signal and
    // joins the first.
    inputs.AddSignalLayer(moved.id, moved, true);
    QCOMPARE(inputs.GetSignalLayerRect(first).nX, 20); // still the older one
    QVERIFY(inputs.GetSignalLayerId(second).isNull());
    inputs.RemoveSignalLayer(inputs.GetSignalLayerId(first), true);
    QCOMPARE(inputs.GetSignalLayerId(first), moved.id);

    inputs.RemoveSignalLayer(moved.id, true);
    inputs.PlaceSignal(second, {0, 0, 10, 10});
    // No layers were left, so counting starts again at 0.
    QCOMPARE(inputs.GetSignalLayerZOrder(second), 0);
}

// Each layer of a signal placed twice is edited by its id alone, and the signal lists them oldest first.
void CSimulationControlsTest::EditsEachLayerOfASignalById()
{
    CSimulation sim;
    CSimInputSignalControl& inputs = sim.InputSignals();
    const SSignalMask signal{0, 0, 0, 0, 0};
    inputs.PlaceSignal(signal, {0, 0, 10, 10});
    inputs.PlaceSignal(signal, {20, 0, 10, 10});
    const QList<QUuid> ids = inputs.GetSignalLayerIds(signal);
    QCOMPARE(ids.size(), 2);
    QCOMPARE(ids.constFirst(), inputs.GetSignalLayerId(signal));

    // The mask would lead to the older layer, so the second one can be reached only by its id.
    inputs.SetLayerRect(ids.at(1), {30, 5, 40, 50});
    inputs.SetLayerLock(ids.at(1), true);
    QVERIFY(!inputs.MoveLayer(ids.at(1), true)); // in front already
    QVERIFY(inputs.MoveLayer(ids.at(1), false));
    const SInputSignalLayer first = inputs.GetSignalLayer(ids.at(0));
    const SInputSignalLayer second = inputs.GetSignalLayer(ids.at(1));
    QCOMPARE(QRect(second.nX, second.nY, second.nWidth, second.nHeight), QRect(30, 5, 40, 50));
    QVERIFY(second.bLocked && !first.bLocked);
    QCOMPARE(first.nX, 0);
    // The second layer was moved behind the first, so its order is now the lower one.
    QVERIFY(second.nZOrder < first.nZOrder);
    QVERIFY(inputs.GetSignalLayerIds({0, 0, 0, 5, 0}).isEmpty());
}

void CSimulationControlsTest::CommitsAndDiscardsSeams()
{
    CSimulation sim;
    CSimOSCMControl& oscm = sim.OSCM();
    const SSeamInfo seam{0, 1, 63, 0, 2, 64, 64, 64};
    oscm.SetOSCMMode(true, false);
    oscm.AdjustSelectedSeams(0, 1);
    // No seam was selected when the adjustment was made, so there is nothing to commit.
    QVERIFY(!sim.Runtime().IsOSCMChanged());

    CProbe probe(g_pOSCMControl);
    oscm.SelectSeam(seam);
    // Selecting a seam is not reported to observers of this control.
    QCOMPARE(probe.TakeCount(), 0);
    oscm.AdjustSelectedSeams(1, -1);
    oscm.SetOSCMMode(true, false);
    // Entering the mode while already in it must keep the adjustment that is still pending.
    QVERIFY(sim.Runtime().IsOSCMChanged());
    // On leaving, the second argument decides: true commits what is pending, false discards it.
    oscm.SetOSCMMode(false, true);

    oscm.SetOSCMMode(true, false);
    oscm.AdjustSelectedSeams(2, 1);
    oscm.SetOSCMMode(false, false);
    // Entry 1 holds the committed -1, while the 1 added to entry 2 was dropped on leaving.
    QCOMPARE(oscm.GetCommittedAdjustment(seam), (CSimOSCMControl::Adjustment{0, -1, 0}));
    QVERIFY(!oscm.HasPendingAdjustments() && !sim.Runtime().IsOSCMChanged());

    // Names the seam by its first six fields and leaves the last two at their defaults.
    oscm.UnselectSeam({0, 1, 63, 0, 2, 64});
    QVERIFY(oscm.GetSelectedSeams().isEmpty());
}

VIEWAREA_TEST_MAIN(CSimulationControlsTest)
#include "SimulationControlsTest.moc"
