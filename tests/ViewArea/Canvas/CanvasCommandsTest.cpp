/*
 * Checks what the canvas commands do to cabinets, groups and the string, and which of them leave a
 * record in the operation history. init() lays out and shows the same row for each case. A case
 * then selects cabinets, sends commands by menu, panel property, action or key, and compares the
 * controls with what is expected. Commands that open a menu or a dialog are answered by a
 * CModalResponder, which has to exist before the command is sent.
 */
#include "CanvasFixture.h"
#include "SetCabinetType.h"

#include <QMenu>

using Numbers = QList<int>;

/// Commands, the clipboard and the context menus, on one string of five cabinets in a row.
class CCanvasCommandsTest : public QObject
{
    Q_OBJECT

    static QPoint On(int nCabinet) { return {130 + nCabinet * kSide, 130}; }

    /// Opens the menu at that point, chooses the entry if one is named, and returns the disabled entries.
    QStringList UseMenu(QPoint pt, const QString& strEntry = {})
    {
        // Filled by the responder while the click below is being handled, so it is complete when
        // the method returns.
        QStringList disabled;
        const CModalResponder responder([&](QWidget* pModal) {
            const auto* pMenu = qobject_cast<QMenu*>(pModal);
            for (const QAction* pAction : pMenu->actions()) {
                if (pAction->isVisible() && !pAction->isEnabled())
                    disabled.append(pAction->text());
            }
            // The disabled entries are collected before this, since the command may change what is
            // enabled.
            if (!strEntry.isEmpty())
                FindAction(pMenu, strEntry)->trigger();
            // Triggering an action from code does not close the menu, and without an entry nothing
            // else would.
            pModal->close();
        });
        m_pWall->Click(pt, Qt::RightButton);
        return disabled;
    }

    std::unique_ptr<CCanvasFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CCanvasFixture>();
        AddBlock({100, 100}, {5, 1});
        m_pWall->Show();
    }

    void cleanup() { m_pWall.reset(); }

    /// No command that changes nothing makes an undo step that would seem to do nothing.
    void recordsNothingWithNothingSelected()
    {
        // Starts below zero and ends one above ACTION_CHANGE_TYPE, so that numbers beyond both
        // ends of that range are tried as well.
        for (int nAction = -1; nAction <= ACTION_CHANGE_TYPE + 1; ++nAction)
            m_pWall->Action(nAction, true);
        m_pWall->Property(PROPERTY_ARRANGE, ARRANGE_HDISTRIBUTE);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(StringPositions(), (Numbers{0, 1, 2, 3, 4}));
        QCOMPARE(m_pWall->History(), Numbers());
    }

    void groupsAndUngroups()
    {
        m_pWall->Select({0, 1});
        m_pWall->Menu(MENU_GROUP);
        VERIFY_IN_STEP(*m_pWall);
        const SGroupInfo group = AllGroups().first();
        QVERIFY(group.strName == "Group 1" && group.bSelected && Cabinet(1).groupId == group.id);
        QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), (Numbers{23, 24}));

        m_pWall->Select({1, 2});
        // Cabinet 1 already belongs to a group, so this makes no second one and leaves no record.
        // Adding to the group then takes in cabinet 2.
        m_pWall->Menu(MENU_GROUP);
        m_pWall->Action(ACTION_ADD_TO_GROUP, group.id);
        m_pWall->Select({0});
        m_pWall->Action(ACTION_REMOVE_FROM_GROUP);
        VERIFY_IN_STEP(*m_pWall);
        QVERIFY(Cabinet(0).groupId.isNull() && Cabinet(2).groupId == group.id);

        m_pWall->Click(On(2));
        m_pWall->Menu(MENU_UNGROUP);
        VERIFY_IN_STEP(*m_pWall);
        QVERIFY(AllGroups().isEmpty() && Cabinet(2).groupId.isNull());
        // Taking a single cabinet out and dissolving the group are both recorded as
        // OPERATE_UNGROUP.
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_GROUP, OPERATE_ADD_TO_GROUP, OPERATE_UNGROUP, OPERATE_UNGROUP}));
    }

    void deletingClosesTheString()
    {
        AddGroup({1, 2});
        m_pWall->Menu(MENU_VIEW_HEAT_MAP);
        m_pWall->Settle();
        m_pWall->Click(On(1));
        // The heat map does not allow deleting. The selection outlasts the change of view, and the
        // same key then removes cabinets 1 and 2, the whole group.
        QTest::keyClick(m_pWall->View(), Qt::Key_Delete);
        QCOMPARE(AllCabinets().size(), 5);

        m_pWall->Menu(MENU_VIEW_EDIT);
        QTest::keyClick(m_pWall->View(), Qt::Key_Delete);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(StringPositions(), (Numbers{0, 1, 2}));
        QVERIFY(AllGroups().isEmpty());
    }

    void clearsAndRewiresTheSelection()
    {
        m_pWall->Select({1, 2});
        m_pWall->Property(PROPERTY_WIRING, WIRING_TOP_RIGHT_ROWS);
        // Wired from the right, cabinet 2 comes before cabinet 1. The two share out the places 1
        // and 2 that they had, and the others keep theirs.
        QCOMPARE(StringPositions(), (Numbers{0, 2, 1, 3, 4}));
        m_pWall->Menu(MENU_CLEAR_TOPOLOGY);
        VERIFY_IN_STEP(*m_pWall);
        // The cleared cabinets get -1, and those behind them move up from 3 and 4 to 1 and 2.
        QCOMPARE(StringPositions(), (Numbers{0, -1, -1, 1, 2}));
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_CONNECT, OPERATE_DISCONNECT}));
    }

    void pastesAtTheMouseBehindTheString()
    {
        const QUuid groupId = AddGroup({0, 1});
        m_pWall->Settle();
        m_pWall->Click(On(0));
        m_pWall->Menu(MENU_COPY);
        for (const int nY : {300, 500}) {
            m_pWall->Move({40, nY});
            m_pWall->Menu(MENU_PASTE);
        }
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllGroups().size(), 3);
        // Five cabinets and two pasted pairs fill the places 0 to 8, so place 8 is the second
        // cabinet of the last pair. The pair starts at the mouse, at 40, which puts this one at 40
        // + 128 = 168.
        const SCabinetInfo last = AllCabinets().value(g_pCabinetControl->GetCabinetId(0, 8));
        QCOMPARE(QPoint(last.nX, last.nY), QPoint(168, 500));
        QVERIFY(last.groupId != groupId && AllGroups().value(last.groupId).bSelected);

        // What was cut is pasted once.
        QTest::keySequence(m_pWall->View(), QKeySequence::Cut);
        QCOMPARE(AllCabinets().size(), 7);
        m_pWall->Menu(MENU_PASTE);
        m_pWall->Menu(MENU_PASTE);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 9);
        QVERIFY(!m_pWall->Sim().Runtime().CanPaste());
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_PASTE, OPERATE_PASTE, OPERATE_DELETE, OPERATE_PASTE}));
    }

    void copiesNeverOverfillAPort()
    {
        // Brings the port to 254 cabinets. Three copies would make 257, so neither the paste nor
        // the drag with Alt adds any; the drag moves the cabinets themselves by 300 instead. Two
        // copies fit exactly.
        AddBlock({0, 1000}, {249, 1});
        m_pWall->Select({0, 1, 2});
        m_pWall->Menu(MENU_COPY);
        m_pWall->Menu(MENU_PASTE);
        m_pWall->Drag({On(0), On(0) + QPoint(0, 300)}, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(AllCabinets().size(), 254);
        QCOMPARE(PosOf(0), QPoint(100, 400));

        m_pWall->Select({0, 1});
        m_pWall->Menu(MENU_COPY);
        m_pWall->Menu(MENU_PASTE);
        QCOMPARE(AllCabinets().size(), 256);
    }

    void arrangesGroupsAndCabinets()
    {
        g_pCabinetControl->SetCabinetPos(CabinetId(4), {900, 40});
        AddGroup({0, 1});
        m_pWall->Settle();
        m_pWall->Menu(MENU_SELECT_ALL);
        m_pWall->Property(PROPERTY_ARRANGE, ARRANGE_TOP);
        m_pWall->Property(PROPERTY_ARRANGE, ARRANGE_HDISTRIBUTE);
        VERIFY_IN_STEP(*m_pWall);
        // The group counts as one piece, 256 wide. Between 100 and 1028 the four pieces take up
        // 640, and the remaining 288 make three gaps of 96. Cabinet 2 thus stands at 100 + 256 +
        // 96 = 452, and cabinet 1 keeps its place within the group.
        QCOMPARE((QList{PosOf(1), PosOf(2), PosOf(3), PosOf(4)}),
                 (QList<QPoint>{{228, 40}, {452, 40}, {676, 40}, {900, 40}}));

        m_pWall->Select({4});
        // A single cabinet has nothing to be spread between, so no third record follows.
        m_pWall->Property(PROPERTY_ARRANGE, ARRANGE_VDISTRIBUTE);
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_ARRANGE, OPERATE_ARRANGE}));
    }

    void thePanelsEditEndsWhileTheCanvasIsHidden()
    {
        // The edit begins with the canvas shown and ends with another view in front. As nothing is
        // selected, the arranging in between changes and records nothing.
        m_pWall->Property(PROPERTY_EDIT_BEGIN);
        QVERIFY(CCanvasFixture::Store()->IsBusy());
        m_pWall->Area().SetView(CUi::VIEW_ONLINE);
        m_pWall->Property(PROPERTY_ARRANGE, ARRANGE_TOP);
        m_pWall->Property(PROPERTY_EDIT_END);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(m_pWall->History(), Numbers());
    }

    void changesTheTypeWhileTheProjectChanges()
    {
        m_pWall->Select({0, 1});
        const CModalResponder responder([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CSetCabinetType*>(pModal);
            QCOMPARE(pDialog->GetSelectParam().nType, DEMO_TYPE_SQUARE);
            // Takes away one of the two selected cabinets while the dialog is open, so that
            // accepting it has only cabinet 1 left to change.
            g_pCabinetControl->DeleteCabinet(CabinetId(0));
            m_pWall->Settle();
            pDialog->SetSelectParam(FindCabinetParam(DEMO_TYPE_TALL));
            pDialog->accept();
        });
        m_pWall->Action(ACTION_CHANGE_TYPE);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Cabinet(1).nHeight, 256);

        m_pWall->Select({2});
        m_pWall->Action(ACTION_SELECT_SAME_TYPE);
        // The numbers count the cabinets that are left. With cabinet 0 gone, the three square
        // ones, 2, 3 and 4, are at 1, 2 and 3; the tall one at 0 is not selected.
        QCOMPARE(SelectedCabinets(), (Numbers{1, 2, 3}));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_CHANGE_TYPE});
    }

    /// An undo or the host may take away every cabinet that the dialog was opened for.
    void changesNothingOnceTheSelectionIsGone()
    {
        m_pWall->Select({0, 1});
        const CModalResponder responder([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<CSetCabinetType*>(pModal);
            g_pCabinetControl->DeleteCabinet(CabinetId(0));
            g_pCabinetControl->DeleteCabinet(CabinetId(1));
            // Records the deletion as the host would, so that any unrecorded change found at the
            // end could come only from the dialog.
            g_pRuntimeControl->AddOperateRecord(OPERATE_DELETE);
            m_pWall->Settle();
            pDialog->SetSelectParam(FindCabinetParam(DEMO_TYPE_TALL));
            pDialog->accept();
        });
        m_pWall->Action(ACTION_CHANGE_TYPE);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_DELETE});
        QCOMPARE(m_pWall->Sim().Runtime().FindUnrecordedParts(), QStringList());
    }

    void theCabinetMenuFitsTheSelection()
    {
        QCOMPARE(UseMenu(On(1), "Move to new layer"),
                 (QStringList{"Paste", "Ungroup", "Add to group", "Remove from group"}));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(SelectedCabinets(), Numbers{1});
        QCOMPARE(g_pCanvasControl->GetLayerOrder(Cabinet(1).layerId), 1);
        QCOMPARE(g_pRuntimeControl->GetCurrentLayerID(), Cabinet(1).layerId);

        const QUuid groupId = AddGroup({4});
        m_pWall->Select({0, 1});
        // Puts the selected cabinets 0 and 1 into the group of cabinet 4.
        UseMenu(On(0), "Tower");
        QCOMPARE(Cabinet(1).groupId, groupId);
        QCOMPARE(UseMenu(On(4)), (QStringList{"Paste", "Group", "Add to group", "Remove from group",
                                              "Select cabinets with same type", "Move to layer"}));
        // Menus that have been used must not pile up as children of the view.
        QVERIFY(m_pWall->View()->findChildren<QMenu*>().isEmpty());
        VERIFY_IN_STEP(*m_pWall);
    }

    void theCanvasMenuSwitches()
    {
        m_pWall->Select({0});
        QCOMPARE(UseMenu({900, 500}, "Cabinets edit enabled"), QStringList{"Paste"});
        // The right click on empty canvas clears the selection before the entry switches editing
        // off. The drag after it therefore moves nothing, and the switch is the only record.
        QCOMPARE(SelectedCabinets(), Numbers());
        m_pWall->Drag({On(0), {900, 500}});
        QCOMPARE(PosOf(0), QPoint(100, 100));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_CABINET_EDIT});

        m_pWall->Menu(MENU_VIEW_HEAT_MAP);
        m_pWall->Settle();
        QCOMPARE(UseMenu({900, 500}, "Toggle navigator").size(), 6);
        QVERIFY(g_pRuntimeControl->IsNavigatorVisible());
    }
};

VIEWAREA_TEST_MAIN(CCanvasCommandsTest)
#include "CanvasCommandsTest.moc"
