#include "CanvasFixture.h"
#include "SetCabinetType.h"

#include <functional>

using Numbers = QList<int>;

/// Every canvas command that changes the wall makes exactly one undo step, which undo and redo step over exactly.
/// Cabinets 0 to 2 stand in a wired row on port 0, 3 and 4 are a group below them on the same string, and 5 and 6 are
/// unwired on port 1. Cabinet 2 is in front of the others. The history starts with one record, so that an edit left
/// out of it would take that record back with it, and one recorded twice would need two undos.
class CCanvasUndoTest : public QObject
{
    Q_OBJECT

    /// On one of cabinets 0 to 4 as it first stands, clear of its arrows.
    static QPoint On(int nCabinet) { return OnRowOrTower(nCabinet); }
    static constexpr QPoint kUnwired{630, 430}; ///< on cabinet 5, and one side further on cabinet 6
    static constexpr QPoint kEmpty{1100, 700};
    static constexpr int kFrontStack = 5;
    static constexpr int kBurst = 50;

    struct SCommand
    {
        const char* pszName;
        Numbers selection; ///< made in the control before the command
        int nOperateType;  ///< the one step that it records
        std::function<void(CCanvasFixture&)> run;
    };

    static void PressArrow(QWidget* pView, Qt::Key key, bool bAutoRepeat)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), bAutoRepeat);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), bAutoRepeat);
        QApplication::sendEvent(pView, &press);
        QApplication::sendEvent(pView, &release);
    }

    /// A key held down: the platform repeats the press, and every press but the first comes with a release of its own.
    static void HoldArrow(QWidget* pView, Qt::Key key, int nPresses)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(pView, &press);
        for (int i = 1; i < nPresses; ++i)
            PressArrow(pView, key, true);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(pView, &release);
    }

    static void SetMode(CCanvasFixture& wall, EnCanvasOperateMode mode)
    {
        g_pRuntimeControl->SetOperateMode(mode);
        wall.Settle();
    }

    static QList<SCommand> GetCommands()
    {
        using W = CCanvasFixture;
        const auto menu = [](int nCode) { return [nCode](W& wall) { wall.Menu(nCode); }; };
        const auto action = [](int nAction, const QVariant& value = {}) {
            return [nAction, value](W& wall) { wall.Action(nAction, value); };
        };
        const auto property = [](int nType, const QVariant& value) {
            return [nType, value](W& wall) { wall.Property(nType, value); };
        };
        const auto pasteBy = [](const std::function<void(W&)>& paste) {
            return [paste](W& wall) {
                wall.Action(ACTION_COPY);
                wall.Move(kEmpty);
                paste(wall);
            };
        };
        const auto selectGroupThen = [](const std::function<void(W&)>& command) {
            return [command](W& wall) {
                wall.Click(On(3));
                command(wall);
            };
        };
        const auto key = [](Qt::Key nKey) { return [nKey](W& wall) { QTest::keyClick(wall.View(), nKey); }; };
        const auto inMode = [](EnCanvasOperateMode mode, const std::function<void(W&)>& gesture) {
            return [mode, gesture](W& wall) {
                SetMode(wall, mode);
                gesture(wall);
                SetMode(wall, OPERATE_MODE_SELECT);
            };
        };
        const Numbers none;

        return {
            {"menu: delete", {1}, OPERATE_DELETE, menu(MENU_DELETE)},
            {"menu: paste", {0}, OPERATE_PASTE, pasteBy(menu(MENU_PASTE))},
            {"menu: clear the topology", {1}, OPERATE_DISCONNECT, menu(MENU_CLEAR_TOPOLOGY)},
            {"menu: group", {0, 1}, OPERATE_GROUP, menu(MENU_GROUP)},
            {"menu: ungroup", none, OPERATE_UNGROUP, selectGroupThen(menu(MENU_UNGROUP))},
            {"key: Delete", {1}, OPERATE_DELETE, key(Qt::Key_Delete)},
            {"key: cut", {1}, OPERATE_DELETE, [](W& wall) { QTest::keySequence(wall.View(), QKeySequence::Cut); }},
            {"key: an arrow held down",
             {0},
             OPERATE_MOVE_CABINET,
             [](W& wall) { HoldArrow(wall.View(), Qt::Key_Right, kBurst); }},
            {"key: arrows of every kind",
             {0, 3},
             OPERATE_MOVE_CABINET,
             [](W& wall) {
                 for (const Qt::Key nKey : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
                     QTest::keyClick(wall.View(), nKey);
             }},
            {"drag: a cabinet", none, OPERATE_MOVE_CABINET,
             [](W& wall) {
                 wall.Drag({On(2), On(2) + QPoint(300, 100)});
             }},
            {"drag: a group", none, OPERATE_MOVE_CABINET,
             [](W& wall) {
                 wall.Drag({On(3), On(3) + QPoint(0, 200)});
             }},
            {"drag: copies with Alt",
             {0},
             OPERATE_MOVE_CABINET,
             [](W& wall) {
                 wall.Drag({On(0), On(0) + QPoint(2, 0), On(0) + QPoint(600, 400)}, Qt::LeftButton, Qt::AltModifier);
             }},
            {"drag: adds an array", none, OPERATE_ADD_CABINET,
             inMode(OPERATE_MODE_ADD,
                    [](W& wall) {
                        wall.Drag({{700, 700}, {900, 750}});
                    })},
            {"drag: resizes the array by a handle",
             {0, 1, 2},
             OPERATE_ADD_CABINET,
             inMode(OPERATE_MODE_ADD,
                    [](W& wall) {
                        wall.Drag({{485, 160}, {613, 160}});
                    })},
            {"drag: links a string", none, OPERATE_CONNECT,
             inMode(OPERATE_MODE_TOPOLOGY,
                    [](W& wall) {
                        wall.Drag({kUnwired, kUnwired + QPoint(kSide, 0)});
                    })},
            {"drag: cuts a string", none, OPERATE_DISCONNECT,
             inMode(OPERATE_MODE_TOPOLOGY,
                    [](W& wall) {
                        wall.Drag({On(1), On(1)}, Qt::RightButton);
                    })},
            {"action: group", {1, 2}, OPERATE_GROUP, action(ACTION_GROUP)},
            {"action: ungroup", none, OPERATE_UNGROUP, selectGroupThen(action(ACTION_UNGROUP))},
            {"action: cut", {0}, OPERATE_DELETE, action(ACTION_CUT)},
            {"action: paste", {0, 1}, OPERATE_PASTE, pasteBy(action(ACTION_PASTE))},
            {"action: delete", {0}, OPERATE_DELETE, action(ACTION_DELETE)},
            {"action: show group names", none, OPERATE_SHOW_GROUP_NAME, action(ACTION_SHOW_GROUP_NAME, true)},
            {"action: switch cabinet editing off", none, OPERATE_CABINET_EDIT, action(ACTION_CABINET_EDIT, false)},
            {"action: add to a group",
             {0},
             OPERATE_ADD_TO_GROUP,
             action(ACTION_ADD_TO_GROUP, MakeDemoId(DEMO_ID_GROUP, 0))},
            {"action: remove from a group", {3}, OPERATE_UNGROUP, action(ACTION_REMOVE_FROM_GROUP)},
            {"action: clear the topology", {0, 1}, OPERATE_DISCONNECT, action(ACTION_CLEAR_TOPOLOGY)},
            {"action: move to a new layer", {0}, OPERATE_MOVE_TO_LAYER, action(ACTION_MOVE_TO_LAYER, QUuid())},
            {"action: send to back", {2}, OPERATE_SEND_TO_BACK, action(ACTION_SEND_TO_BACK)},
            {"action: change the type",
             {1},
             OPERATE_CHANGE_TYPE,
             [](W& wall) {
                 const CModalResponder responder([](QWidget* pModal) {
                     auto* pDialog = qobject_cast<CSetCabinetType*>(pModal);
                     pDialog->SetSelectParam(FindCabinetParam(DEMO_TYPE_TALL));
                     pDialog->accept();
                 });
                 wall.Action(ACTION_CHANGE_TYPE);
             }},
            {"property: arrange", {0, 1}, OPERATE_ARRANGE, property(PROPERTY_ARRANGE, ARRANGE_LEFT)},
            {"property: wiring", {0, 1, 2}, OPERATE_CONNECT, property(PROPERTY_WIRING, WIRING_TOP_RIGHT_ROWS)},
            {"property: array size", {0, 1, 2}, OPERATE_ADD_CABINET, property(PROPERTY_ARRAY_SIZE, QSize(2, 3))},
        };
    }

    /// The wall and the two settings that undo also gives back.
    static QStringList Describe()
    {
        return DescribeWall() << QString("group names %1, cabinet editing %2")
                                     .arg(g_pCanvasControl->IsShowGroupName())
                                     .arg(g_pCanvasControl->IsCabinetEditEnabled());
    }

    std::unique_ptr<CCanvasFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CCanvasFixture>();
        AddRowAndTower();
        AddBlock({600, 400}, {2, 1}, 1, false);
        g_pCabinetControl->SetCabinetStackOrder(CabinetId(2), kFrontStack);
        g_pRuntimeControl->SetAddCabinetType(DEMO_TYPE_SQUARE);
        g_pRuntimeControl->SetAddCabinetSize({kSide, kSide});
        m_pWall->Show();

        m_pWall->Action(ACTION_SHOW_GROUP_NAME, false);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_SHOW_GROUP_NAME});
    }

    void cleanup() { m_pWall.reset(); }

    void everyEditIsOneStep_data()
    {
        QTest::addColumn<int>("nCommand");
        const QList<SCommand> commands = GetCommands();
        for (int i = 0; i < commands.size(); ++i)
            QTest::newRow(commands[i].pszName) << i;
    }

    void everyEditIsOneStep()
    {
        QFETCH(int, nCommand);
        const SCommand command = GetCommands().at(nCommand);
        const Numbers earlier = m_pWall->History();
        if (!command.selection.isEmpty())
            m_pWall->Select(command.selection);
        const QStringList before = Describe();

        command.run(*m_pWall);
        // A run of arrows ends after a pause.
        QTRY_COMPARE(m_pWall->History(), earlier + Numbers{command.nOperateType});
        VERIFY_IN_STEP(*m_pWall);
        const QStringList after = Describe();
        QVERIFY(after != before);

        m_pWall->Menu(MENU_UNDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Describe(), before);
        QCOMPARE(m_pWall->History(), earlier);
        m_pWall->Menu(MENU_REDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Describe(), after);
        QCOMPARE(m_pWall->History(), earlier + Numbers{command.nOperateType});
    }

    /// Undo does not wait for the pause that ends a run of arrows, and takes back the run alone.
    void undoEndsARunOfArrowsAtOnce()
    {
        m_pWall->Select({0});
        const QStringList before = Describe();
        HoldArrow(m_pWall->View(), Qt::Key_Down, kBurst);
        PressArrow(m_pWall->View(), Qt::Key_Left, false);

        m_pWall->Menu(MENU_UNDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Describe(), before);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_SHOW_GROUP_NAME});
        m_pWall->Menu(MENU_REDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(99, 100 + kBurst));
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_SHOW_GROUP_NAME, OPERATE_MOVE_CABINET}));
    }

    void aRunOfArrowsEndsWithAPauseOrAnotherSelection()
    {
        m_pWall->Select({0});
        PressArrow(m_pWall->View(), Qt::Key_Right, false);
        QTRY_COMPARE(m_pWall->History().size(), 2);
        PressArrow(m_pWall->View(), Qt::Key_Right, false);
        m_pWall->Click(On(1));
        PressArrow(m_pWall->View(), Qt::Key_Up, false);
        m_pWall->Select({2}); // by the host
        PressArrow(m_pWall->View(), Qt::Key_Up, false);
        QTRY_COMPARE(m_pWall->History().size(), 5);
        QCOMPARE(PosOf(0), QPoint(102, 100));
        QCOMPARE(PosOf(1), QPoint(228, 99));
        QCOMPARE(PosOf(2), QPoint(356, 99));

        // Nothing can move: the run records nothing.
        m_pWall->Sim().Cabinets().SetSelectionLocked(true);
        m_pWall->Settle();
        const QStringList before = Describe();
        HoldArrow(m_pWall->View(), Qt::Key_Left, 3);
        m_pWall->Menu(MENU_UNDO);
        QCOMPARE(m_pWall->History().size(), 4);
        QCOMPARE(PosOf(2), QPoint(356, 100));
    }

    /// The release of an arrow held while the focus moves on goes elsewhere: the run still ends after the pause.
    void aRunOfArrowsEndsWhenTheFocusGoesElsewhere()
    {
        m_pWall->Select({0});
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            const int nSteps = m_pWall->History().size();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(m_pWall->View(), &press);
            QFocusEvent focusOut(QEvent::FocusOut, reason);
            QApplication::sendEvent(m_pWall->View(), &focusOut);
            QTRY_COMPARE(m_pWall->History().size(), nSteps + 1);
        }
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(100, 102));
    }

    /// An arrow pressed while the mouse drags does nothing, so the drag's own step is all there is to redo.
    void anArrowDuringADragDoesNothing()
    {
        m_pWall->Sim().Preferences().SetSnapToCabinet(false);
        m_pWall->Press(On(2));
        m_pWall->Move(On(2) + QPoint(300, 100));
        HoldArrow(m_pWall->View(), Qt::Key_Right, 3);
        m_pWall->Move(On(2) + QPoint(300, 200));
        m_pWall->Release(On(2) + QPoint(300, 200));
        QTRY_COMPARE(m_pWall->History(), (Numbers{OPERATE_SHOW_GROUP_NAME, OPERATE_MOVE_CABINET}));
        VERIFY_IN_STEP(*m_pWall);
        const QStringList after = Describe();
        QCOMPARE(PosOf(2), QPoint(656, 300));

        m_pWall->Menu(MENU_UNDO);
        m_pWall->Menu(MENU_REDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Describe(), after);
    }

    /// A gesture that leaves the wall as it was makes no step that would seem to do nothing.
    void aGestureThatChangesNothingRecordsNothing()
    {
        g_pCanvasControl->SetViewScale(4.0F);
        m_pWall->Settle();
        m_pWall->Drag({On(0), On(0) + QPoint(3, 0), On(0) + QPoint(3, 2), On(0)});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(100, 100));
        g_pCanvasControl->SetViewScale(1.0F);
        m_pWall->Settle();

        m_pWall->Drag({On(2), On(2) + QPoint(300, 0), On(2)});
        // Copies that end on their sources, brought back or pinned by the canvas's corner, go again.
        m_pWall->Select({0});
        m_pWall->Drag({On(0), On(0) + QPoint(2, 0), On(0)}, Qt::LeftButton, Qt::AltModifier);
        g_pCabinetControl->SetCabinetPos(CabinetId(5), {0, 0});
        m_pWall->Settle();
        m_pWall->Select({5});
        m_pWall->Drag({{30, 30}, {32, 30}, {10, 10}}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 7);
        QCOMPARE(PosOf(5), QPoint(0, 0));
        SetMode(*m_pWall, OPERATE_MODE_TOPOLOGY);
        m_pWall->Drag({On(0), On(1), On(2)}); // the string runs so already
        SetMode(*m_pWall, OPERATE_MODE_SELECT);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(2), QPoint(356, 100));
        QCOMPARE(StringPositions().mid(0, 3), (Numbers{0, 1, 2}));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_SHOW_GROUP_NAME});
    }

    /// With snapping to cabinets on, the copies of an Alt-drag do not snap back onto their own sources, but beside them
    /// as beside the other cabinets.
    void anAltDragCopySnapsBesideItsSourceOnly()
    {
        QVERIFY(g_pPreferenceControl->IsSnapToCabinet());
        m_pWall->Select({0});
        m_pWall->Drag({On(0), On(0) + QPoint(2, 0), On(0) + QPoint(0, 20)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        QMap<QUuid, SCabinetInfo> copies;
        g_pCabinetControl->GetSelectedCabinets(copies, false);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(QPoint(copies.first().nX, copies.first().nY), QPoint(100, 120));
        QCOMPARE(PosOf(0), QPoint(100, 100));

        // The copy of the copy comes within 30 of the bottom edge of its source and of the top edge of cabinet 3 below.
        // Its source lies higher in the stack, so it snaps flush under that.
        const QPoint ptCopy(130, 150);
        m_pWall->Drag({ptCopy, ptCopy + QPoint(2, 0), ptCopy + QPoint(0, 150)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        g_pCabinetControl->GetSelectedCabinets(copies, false);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(QPoint(copies.first().nX, copies.first().nY), QPoint(100, 248));
        QCOMPARE(AllCabinets().size(), 9);
    }
};

VIEWAREA_TEST_MAIN(CCanvasUndoTest)
#include "CanvasUndoTest.moc"
