/*
 * Checks undo and redo of a simulated wall. Each test builds its own CSimulation, loads a wall,
 * edits it through the controls and closes a step with AddOperateRecord, which has to come after
 * the edits it covers. Undo and Redo then move between those recorded states, and the results are
 * read back through the controls, partly by way of the global pointers.
 */
#include "SimulationProbes.h"
#include "TestMain.h"

#include <QTemporaryDir>

// Qt Test runs the private slots as test cases. Because Q_OBJECT stands in a .cpp file, the
// generated .moc has to be included at the end of this same file.
class CSimulationUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void StepsBackAndForth();
    void RestoresDeletedLayer();
    void RestoresSettingsButNotTheView();
    void KeepsSelectionAndCurrentLayerValid();
    void ForgetsTheOldestSteps();
    void TellsEmptyRecordsAndUnrecordedEdits();
};

void CSimulationUndoTest::StepsBackAndForth()
{
    CSimulation sim;
    sim.LoadGeneratedWall(3);
    CSimRuntimeControl& runtime = sim.Runtime();
    const QUuid id = sim.Cabinets().GetCabinetId(0, 1);
    QVERIFY(!runtime.CanUndo());

    sim.Cabinets().SetCabinetPos(id, {500, 600});
    runtime.AddOperateRecord(OPERATE_MOVE_CABINET);
    sim.Cabinets().DeleteCabinet(id);
    runtime.AddOperateRecord(OPERATE_DELETE);

    // Attached after the edits, so only undo notifications are counted. Being declared after sim,
    // it is destroyed first and detaches while sim still exists.
    CProbe probe(g_pCabinetControl);
    runtime.Undo();
    QCOMPARE(AllCabinets().value(id).nX, 500);
    QCOMPARE(runtime.GetUndoText(), "Move cabinets");
    QCOMPARE(runtime.GetRedoText(), "Delete");
    runtime.Undo();
    // Only two steps were recorded, so this third Undo has nothing to take back: the position
    // stays at the loaded 128 and the count stays at 2.
    runtime.Undo();
    QCOMPARE(AllCabinets().value(id).nX, 128);
    QCOMPARE(probe.TakeCount(), 2);

    runtime.Redo();
    QCOMPARE(AllCabinets().value(id).nX, 500);
    // Recording after an Undo cuts off the steps ahead: OPERATE_DELETE disappears and the new step
    // follows the move.
    runtime.AddOperateRecord(OPERATE_ARRANGE);
    QVERIFY(!runtime.CanRedo());
    QCOMPARE(runtime.GetRecordedOperations(), (QList<int>{OPERATE_MOVE_CABINET, OPERATE_ARRANGE}));
}

/// Selecting is no edit; moving is until it is recorded; a record after it changes nothing.
void CSimulationUndoTest::TellsEmptyRecordsAndUnrecordedEdits()
{
    CSimulation sim;
    sim.LoadGeneratedWall(3);
    CSimRuntimeControl& runtime = sim.Runtime();
    const QUuid id = sim.Cabinets().GetCabinetId(0, 1);
    sim.Cabinets().SetCabinetSelected(id, true);
    QVERIFY(runtime.IsEveryEditRecorded());

    sim.Cabinets().SetCabinetPos(id, {500, 600});
    QVERIFY(!runtime.IsEveryEditRecorded());
    // Toggling the current value guarantees a real change whatever the default is. Two parts are
    // now unrecorded, and the single record below covers both.
    sim.Canvas().SetCabinetEditEnabled(!g_pCanvasControl->IsCabinetEditEnabled());
    QCOMPARE(runtime.FindUnrecordedParts(), QStringList({"cabinets", "cabinet editing"}));
    runtime.AddOperateRecord(OPERATE_MOVE_CABINET);
    QVERIFY(runtime.IsEveryEditRecorded());
    sim.Canvas().SetCabinetEditEnabled(!g_pCanvasControl->IsCabinetEditEnabled());
    runtime.AddOperateRecord(OPERATE_MOVE_CABINET);
    QVERIFY(runtime.IsEveryEditRecorded());
    // Nothing was edited since the previous record, so of the three move records only this one is
    // reported as empty.
    runtime.AddOperateRecord(OPERATE_MOVE_CABINET);
    sim.Canvas().SetShowGroupName(!g_pCanvasControl->IsShowGroupName());
    runtime.AddOperateRecord(OPERATE_SHOW_GROUP_NAME);
    QCOMPARE(runtime.GetEmptyRecords(), QList<int>{OPERATE_MOVE_CABINET});

    // Undo also moves the state that edits are compared with; otherwise the reverted group name
    // setting would show up as an unrecorded edit.
    runtime.Undo();
    QVERIFY(runtime.IsEveryEditRecorded());
    sim.Cabinets().SetCabinetsType({QUuid::createUuid()}, DEMO_TYPE_TALL); // no cabinet takes the type
    QVERIFY(runtime.IsEveryEditRecorded());
}

void CSimulationUndoTest::RestoresDeletedLayer()
{
    CSimulation sim;
    sim.LoadSampleWall();
    const auto before = AllCabinets();
    const QUuid bottomId = sim.Runtime().GetCurrentLayerID();
    const QUuid topId = MakeDemoId(DEMO_ID_LAYER, 1);
    QMap<QUuid, SGroupInfo> groups;
    QList<SCabinetParam> types;

    sim.Canvas().DeleteLayer(bottomId);
    sim.Runtime().AddOperateRecord(OPERATE_DELETE_LAYER);
    QCOMPARE(AllCabinets().size(), 6);
    // With the bottom layer gone, the top one moves down from order 1 to 0; undoing both deletions
    // has to put it back at 1.
    QCOMPARE(sim.Canvas().GetLayerOrder(topId), 0);
    sim.Canvas().DeleteLayer(topId);
    sim.Runtime().AddOperateRecord(OPERATE_DELETE_LAYER);
    sim.Cabinets().GetGroupMap(groups);
    sim.Cabinets().GetCabinetParamList(types);
    QVERIFY(groups.isEmpty() && types.isEmpty());

    sim.Runtime().Undo();
    sim.Runtime().Undo();
    const auto after = AllCabinets();
    // Passing both end iterators makes a differing size fail instead of reading past the end. QMap
    // iterates in key order, so the values line up pairwise.
    QVERIFY(std::equal(before.begin(), before.end(), after.begin(), after.end(),
                       [](const auto& a, const auto& b) { return IsSame(a, b); }));
    QCOMPARE(sim.Canvas().GetLayerOrder(topId), 1);
    sim.Cabinets().GetCabinetParamList(types);
    QCOMPARE(types.size(), 3);
    sim.Cabinets().GetGroupMap(groups);
    // Selecting one restored group must reach 4 cabinets, which shows that membership came back
    // and not just the group entries.
    sim.Cabinets().SetGroupSelected(groups.firstKey(), true);
    QCOMPARE(SelectedCabinets(true).size(), 4);
}

void CSimulationUndoTest::RestoresSettingsButNotTheView()
{
    CSimulation sim;
    sim.LoadSampleWall();
    const QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir.filePath("a.png")));

    sim.Canvas().SetBackgroundInfo({true, true, dir.filePath("a.png").toStdString()}, true);
    // The cache key identifies the pixel data of a QImage. Finding the same key after Redo proves
    // that the image was kept, not decoded from the file again.
    const qint64 nImageKey = sim.Canvas().GetBackgroundImage().cacheKey();
    sim.Canvas().SetBackgroundInfo({true, false, "", 2.0}, false);
    SInputColorSpace input;
    input.dRedX = 0.5;
    sim.DynaColor().SetInputColorSpace(input);
    sim.Cabinets().SetCabinetColorSpace(DEMO_TYPE_WIDE, {});
    sim.Runtime().AddOperateRecord(OPERATE_CABINET_GAMUT_R);
    // Set after the record and not part of the history, so Undo must leave the scale at 3.0.
    sim.Canvas().SetViewScale(3.0);

    sim.Runtime().Undo();
    QVERIFY(sim.Canvas().GetBackgroundImage().isNull());
    QCOMPARE(sim.DynaColor().GetInputColorSpace().dRedX, 0.708);
    QCOMPARE(sim.Cabinets().GetCabinetColorSpace(DEMO_TYPE_WIDE).nState, TARGET_CUSTOM);
    double dScale = 0.0;
    QVERIFY(sim.Canvas().GetViewScale(dScale));
    QCOMPARE(dScale, 3.0);

    sim.Runtime().Redo();
    QCOMPARE(sim.Canvas().GetBackgroundImage(), image);
    QCOMPARE(sim.Canvas().GetBackgroundImage().cacheKey(), nImageKey);
    QCOMPARE(sim.DynaColor().GetInputColorSpace().dRedX, 0.5);
    QCOMPARE(sim.Cabinets().GetCabinetColorSpace(DEMO_TYPE_WIDE).nState, TARGET_NONE);
}

void CSimulationUndoTest::KeepsSelectionAndCurrentLayerValid()
{
    CSimulation sim;
    sim.LoadGeneratedWall(2);
    const QList<QUuid> ids = AllCabinets().keys();
    const QUuid firstLayerId = sim.Runtime().GetCurrentLayerID();
    const QUuid newLayerId = QUuid::createUuid();
    sim.Cabinets().SetCabinetSelected(ids[0], true);
    // History starts with ids[0] selected. An Undo that restored the selection would bring ids[0]
    // back, whereas the test expects ids[1] to stay selected.
    sim.ResetHistory();

    sim.Canvas().AddLayer({newLayerId, "New", 1, true});
    sim.Runtime().SetCurrentLayerID(newLayerId);
    sim.Runtime().AddOperateRecord(OPERATE_ADD_LAYER);
    sim.Cabinets().ClearSelection();
    sim.Cabinets().SetCabinetSelected(ids[1], true);

    // This removes the layer that is current, so the current ID has to return to one that still
    // exists.
    sim.Runtime().Undo();
    QCOMPARE(sim.Runtime().GetCurrentLayerID(), firstLayerId);
    QCOMPARE(SelectedCabinets().keys(), QList<QUuid>{ids[1]});
}

void CSimulationUndoTest::ForgetsTheOldestSteps()
{
    constexpr int kExtraSteps = 5;
    CSimulation sim;
    sim.LoadGeneratedWall(1);
    // Records five steps more than the history holds. The states for nX 1 to 4 are dropped along
    // with the loaded one, so undoing everything stops at nX = 5.
    for (int nX = 1; nX <= CUndoHistory::kMaxSteps + kExtraSteps; ++nX) {
        sim.Cabinets().SetCabinetPos(AllCabinets().firstKey(), {nX, 0});
        sim.Runtime().AddOperateRecord(OPERATE_MOVE_CABINET);
    }
    while (sim.Runtime().CanUndo())
        sim.Runtime().Undo();
    QCOMPARE(AllCabinets().first().nX, kExtraSteps);
}

VIEWAREA_TEST_MAIN(CSimulationUndoTest)
#include "SimulationUndoTest.moc"
