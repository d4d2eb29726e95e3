#include "CanvasFixture.h"

#include <QApplication>

using Numbers = QList<int>;

/// Drags that change the wall, and the undo history that has to cover them. Cabinets 0 to 2 stand in a row on port 0,
/// 3 and 4 are a group below them, and 5 is a locked cabinet on port 1 and a layer of its own. The history starts with
/// one record, so that a move left out of it would be lost by undo and redo, not only by undo.
class CCanvasDraggingTest : public QObject
{
    Q_OBJECT

    /// On the cabinet as it first stands, clear of its arrows.
    static QPoint On(int nCabinet) { return OnRowOrTower(nCabinet); }

    /// Left of cabinet 3's face, inside the group's frame.
    static constexpr QPoint kGroupMargin{95, 460};

    std::unique_ptr<CCanvasFixture> m_pWall;
    QStringList m_before;

    /// The gesture has added one record, and undo then redo give back the wall before it and the wall it left.
    void VerifyUndoneAndRedone(const Numbers& earlier = {OPERATE_SHOW_GROUP_NAME})
    {
        VERIFY_IN_STEP(*m_pWall);
        const QStringList left = DescribeWall();
        QCOMPARE(m_pWall->History(), earlier + Numbers{OPERATE_MOVE_CABINET});
        QVERIFY(left != m_before);
        VERIFY_UNDONE_AND_REDONE(*m_pWall, m_before, left);
    }

    void VerifyNothingChanged()
    {
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeWall(), m_before);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_SHOW_GROUP_NAME});
    }

    QPoint View(QPoint ptScene) const { return m_pWall->View()->mapFromScene(ptScene); }

private slots:
    void init()
    {
        m_pWall = std::make_unique<CCanvasFixture>();
        AddRowAndTower();
        AddBlock({900, 400}, {1, 1}, 1);
        const SLayerRecord layer{QUuid::createUuid(), "Rear", 1, true};
        g_pCanvasControl->AddLayer(layer);
        g_pCabinetControl->SetCabinetLayer(CabinetId(5), layer.id);
        SelectCabinets({5});
        m_pWall->Sim().Cabinets().SetSelectionLocked(true);
        g_pCabinetControl->ClearSelection();
        m_pWall->Show();

        m_pWall->Action(ACTION_SHOW_GROUP_NAME, false);
        VERIFY_IN_STEP(*m_pWall);
        m_before = DescribeWall();
    }

    void cleanup() { m_pWall.reset(); }

    void aDragIsRecordedOnceHoweverItEnds_data()
    {
        QTest::addColumn<QString>("strEnding");
        QTest::addColumn<QPoint>("pos");

        QTest::newRow("release") << "" << QPoint(756, 200);
        QTest::newRow("release with Space held") << "space" << QPoint(656, 200);
        QTest::newRow("focus lost to another window") << "focus" << QPoint(656, 200);
        QTest::newRow("release over another widget") << "elsewhere" << QPoint(656, 200);
        QTest::newRow("release that never came") << "hover" << QPoint(656, 200);
        QTest::newRow("add mode begun by the host") << "add" << QPoint(656, 200);
    }

    void aDragIsRecordedOnceHoweverItEnds()
    {
        QFETCH(QString, strEnding);
        CCanvasView* pView = m_pWall->View();
        QWidget other;
        m_pWall->Press(On(2));
        m_pWall->Move(On(2) + QPoint(300, 100));
        if (strEnding == "space") {
            QTest::keyPress(pView, Qt::Key_Space);
        } else if (strEnding == "focus") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (strEnding == "elsewhere") {
            QTest::mouseRelease(pView->window()->windowHandle(), Qt::LeftButton, {}, {2, 2});
        } else if (strEnding == "hover") {
            SendMouseMove(pView->viewport(), {5, 5});
        } else if (strEnding == "add") {
            g_pRuntimeControl->SetOperateMode(OPERATE_MODE_ADD);
        }
        QCoreApplication::processEvents();
        m_pWall->Move(On(2) + QPoint(400, 100));
        m_pWall->Release(On(2) + QPoint(400, 100));

        QTest::keyRelease(pView, Qt::Key_Space);
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
        VERIFY_IN_STEP(*m_pWall);
        QTEST(PosOf(2), "pos");
        VerifyUndoneAndRedone();
    }

    /// A press may tremble without moving anything; whatever moves is recorded, even by less than a tremble.
    void aShortDragMovesNothingOrIsRecorded()
    {
        m_pWall->Sim().Preferences().SetSnapToCabinet(false);
        m_pWall->Drag({On(2), On(2) + QPoint(4, 0), On(2) + QPoint(5, -5), On(2) + QPoint(-5, 4)});
        VerifyNothingChanged();

        // Against the scene's edge the cabinet goes only 3 of the 20.
        m_pWall->Drag({On(0), On(0) - QPoint(97, 0)});
        QCOMPARE(PosOf(0), QPoint(3, 100));
        m_before = DescribeWall();
        m_pWall->Drag({On(0) - QPoint(97, 0), On(0) - QPoint(117, 0)});
        QCOMPARE(PosOf(0), QPoint(0, 100));
        VerifyUndoneAndRedone({OPERATE_SHOW_GROUP_NAME, OPERATE_MOVE_CABINET});
    }

    /// Once Alt has duplicated, the copy follows the pointer however short the drag, and never hides on its source.
    void aShortAltDragMovesTheCopyOffItsSource()
    {
        m_pWall->Sim().Preferences().SetSnapToCabinet(false);
        m_pWall->Select({0});
        m_pWall->Drag({On(0), On(0) + QPoint(3, 0)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);

        QMap<QUuid, SCabinetInfo> copies;
        g_pCabinetControl->GetSelectedCabinets(copies, false);
        QCOMPARE(AllCabinets().size(), 7);
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.firstKey() != CabinetId(0));
        QCOMPARE(QPoint(copies.first().nX, copies.first().nY), PosOf(0) + QPoint(3, 0));
        QCOMPARE(PosOf(0), QPoint(100, 100));
        VerifyUndoneAndRedone();
    }

    void anAltDragCopySnapsAsAPlainDragDoes_data()
    {
        QTest::addColumn<QPoint>("drop");
        QTest::addColumn<QPoint>("snapped");
        QTest::addColumn<bool>("bAsPlainDrag");

        // Where the copy of cabinet 2, at 356,100 and the end of the row, is let go.
        QTest::newRow("beside its source") << QPoint(484, 100) << QPoint(484, 100) << true;
        QTest::newRow("overlapping its source by 8") << QPoint(476, 100) << QPoint(484, 100) << true;
        QTest::newRow("8 away from its source") << QPoint(492, 100) << QPoint(484, 100) << true;
        QTest::newRow("10 under the row") << QPoint(484, 110) << QPoint(484, 100) << true;
        QTest::newRow("10 under the tower") << QPoint(356, 410) << QPoint(356, 400) << true;
        // A plain drag would snap onto the source, where the copy would hide; the copy stays where it was let go.
        QTest::newRow("10 off its source") << QPoint(366, 110) << QPoint(366, 110) << false;
    }

    /// A copy may snap to any edge, those of its own source included, as long as it does not end overlapping the
    /// source; touching it is fine. It then ends where a plain drag of another cabinet to that spot does.
    void anAltDragCopySnapsAsAPlainDragDoes()
    {
        QFETCH(QPoint, drop);
        QFETCH(QPoint, snapped);
        QFETCH(bool, bAsPlainDrag);
        QVERIFY(g_pPreferenceControl->IsSnapToCabinet());
        AddBlock({1400, 800}, {1, 1});
        m_pWall->Select({2});
        m_pWall->Drag({On(2), On(2) + QPoint(2, 0), On(2) + drop - PosOf(2)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        QMap<QUuid, SCabinetInfo> copies;
        g_pCabinetControl->GetSelectedCabinets(copies, false);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(QPoint(copies.first().nX, copies.first().nY), snapped);
        QCOMPARE(PosOf(2), QPoint(356, 100));

        g_pCabinetControl->DeleteCabinets({copies.firstKey()}, false);
        m_pWall->Select({6});
        const QPoint ptOn6(1430, 830);
        m_pWall->Drag({ptOn6, ptOn6 + QPoint(10, 0), ptOn6 + drop - PosOf(6)});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(6) == snapped, bAsPlainDrag);
    }

    /// The scene's right is the controls' left in rear edit: a drag stops where the selection's mirrored left edge
    /// meets it, as a drag to the left does in the edit view, and a paste beyond it lands at it.
    void rearEditKeepsDragsAndPastesInTheControls()
    {
        g_pCanvasControl->SetViewScale(0.25F);
        m_pWall->Menu(MENU_VIEW_REAR_EDIT);
        m_pWall->Select({0, 1, 2});
        const QPoint ptOn0 = m_pWall->Item(0)->mapRectToScene(m_pWall->Item(0)->rect()).center().toPoint();
        m_pWall->Drag({ptOn0, ptOn0 + QPoint(400, 0), ptOn0 + QPoint(12000, 0)});
        QCOMPARE(PosOf(0), QPoint(0, 100));
        QCOMPARE(PosOf(1), QPoint(128, 100));
        QCOMPARE(PosOf(2), QPoint(256, 100));
        VerifyUndoneAndRedone();

        m_pWall->Menu(MENU_COPY);
        m_pWall->Move({12000, 900});
        m_pWall->Menu(MENU_PASTE);
        VERIFY_IN_STEP(*m_pWall);
        QMap<QUuid, SCabinetInfo> pasted;
        g_pCabinetControl->GetSelectedCabinets(pasted, false);
        QCOMPARE(pasted.size(), 3);
        QList<int> lefts;
        for (const SCabinetInfo& cabinet : qAsConst(pasted))
            lefts.append(cabinet.nX);
        std::sort(lefts.begin(), lefts.end());
        QCOMPARE(lefts, (Numbers{0, 128, 256}));
    }

    /// The grid lies on the mirrored canvas in rear edit, and a drag snaps to it there.
    void rearEditSnapsToTheMirroredGrid()
    {
        m_pWall->Sim().Preferences().SetSnapToGrid(true);
        m_pWall->Sim().Preferences().SetSnapToCabinet(false);
        m_pWall->Menu(MENU_VIEW_REAR_EDIT);
        m_pWall->Select({0});
        const QPoint ptOn0 = m_pWall->Item(0)->mapRectToScene(m_pWall->Item(0)->rect()).center().toPoint();
        m_pWall->Drag({ptOn0, ptOn0 + QPoint(-20, 0), ptOn0 + QPoint(-30, 0)});
        QCOMPARE(PosOf(0), QPoint(128, 128));
        VerifyUndoneAndRedone();
    }

    void aDoubleClickThenADragMovesWhatItSelected_data()
    {
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<Numbers>("moved");

        QTest::newRow("group") << On(3) << Numbers{3, 4};
        QTest::newRow("group's margin") << kGroupMargin << Numbers{3, 4};
        QTest::newRow("cabinet and its string") << On(1) << Numbers{0, 1, 2, 3, 4};
    }

    void aDoubleClickThenADragMovesWhatItSelected()
    {
        QFETCH(QPoint, pt);
        QFETCH(Numbers, moved);
        const QPoint offset(0, 500);
        const QMap<QUuid, SCabinetInfo> cabinets = AllCabinets();

        m_pWall->Click(pt);
        QTest::mouseDClick(m_pWall->View()->viewport(), Qt::LeftButton, {}, View(pt));
        SendMouseMove(m_pWall->View()->viewport(), View(pt + offset), Qt::LeftButton);
        QTest::mouseRelease(m_pWall->View()->viewport(), Qt::LeftButton, {}, View(pt + offset));

        VERIFY_IN_STEP(*m_pWall);
        for (int nCabinet = 0; nCabinet < cabinets.size(); ++nCabinet) {
            const SCabinetInfo& was = cabinets.value(CabinetId(nCabinet));
            QCOMPARE(PosOf(nCabinet), QPoint(was.nX, was.nY) + (moved.contains(nCabinet) ? offset : QPoint()));
        }
        VerifyUndoneAndRedone();
    }

    /// With a cabinet selected, a Ctrl press on a group's margin toggles nothing, so Alt duplicates both.
    void aCtrlAltDragFromAGroupsMarginDuplicates()
    {
        m_pWall->Select({0});
        m_pWall->Drag({kGroupMargin, kGroupMargin + QPoint(2, 0), kGroupMargin + QPoint(600, 300)}, Qt::LeftButton,
                      Qt::ControlModifier | Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);

        QMap<QUuid, SCabinetInfo> copies;
        g_pCabinetControl->GetSelectedCabinets(copies, true);
        QCOMPARE(AllCabinets().size(), 9);
        QCOMPARE(AllGroups().size(), 2);
        QCOMPARE(copies.size(), 3);
        for (const SCabinetInfo& copy : qAsConst(copies)) {
            QVERIFY(!copy.id.isNull() && copy.id != CabinetId(0) && copy.id != CabinetId(3) && copy.id != CabinetId(4));
            QVERIFY(copy.nX >= 600);
        }
        for (const QString& strSource : qAsConst(m_before))
            QVERIFY2(DescribeWall().contains(strSource), qPrintable(strSource));
        VerifyUndoneAndRedone();
    }
};

VIEWAREA_TEST_MAIN(CCanvasDraggingTest)
#include "CanvasDraggingTest.moc"
