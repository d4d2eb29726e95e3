/*
 * Drives the canvas with simulated mouse and key input and checks what this leaves in the
 * controls, the undo history and the canvas's items. Qt Test runs init before a test method and
 * cleanup after it, so a test starts from five new cabinets on one string, at positions 0 to 4,
 * and an empty history. Input goes in through m_pWall, while the results are largely read straight
 * from the global controls. DescribeItems and RunWiringSteps serve the wiring tests: they play one
 * series of gestures with and without rebuilds, so that the two can be compared.
 */
#include "CanvasFixture.h"
#include "ConnectLineItem.h"

#include <QScrollBar>

using Numbers = QList<int>;

/// Selecting, dragging and wiring by hand: cabinets 0 to 2 stand loose in a row, 3 and 4 are a group below them.
class CCanvasSelectingTest : public QObject
{
    Q_OBJECT

    /// On the cabinet as it first stands, clear of its arrows.
    static QPoint On(int nCabinet) { return {130 + nCabinet % 3 * kSide, nCabinet < 3 ? 130 : 430}; }

    // Looked up in the controls on each call, so the answer is never a stale copy kept by the
    // test.
    bool IsGroupSelected() const { return AllGroups().value(m_groupId).bSelected; }

    // Replaced by init, and in mid-test by RunWiringSteps, so a view or item pointer taken from it
    // must not be kept across either.
    std::unique_ptr<CCanvasFixture> m_pWall;
    QUuid m_groupId;

    /// What decides how the canvas's cabinets, arrows and groups are drawn and stacked.
    QStringList DescribeItems() const
    {
        // The ids sort by cabinet number, so the index of an id among the sorted keys is that
        // number. A missing cabinet becomes "-", which keeps an arrow without an end apart from
        // one that has both.
        const auto idOf = [](const CCabinetItem* pCabinet) {
            return pCabinet ? QString::number(AllCabinets().keys().indexOf(pCabinet->GetShownInfo().m_id)) : "-";
        };
        // An arrow from cabinet 0 to 1 reads "0>1", and no arrow at all reads "none".
        const auto linkOf = [&](const CConnectLineItem* pLine) {
            return pLine ? idOf(pLine->GetStartItem()) + ">" + idOf(pLine->GetEndItem()) : "none";
        };
        QStringList lines;
        // The stacking value is printed with 12 significant digits because the default of 6 could
        // make two close values look equal and hide a wrong order.
        for (const CCabinetItem* pCabinet : m_pWall->Items<CCabinetItem>()) {
            lines.append(QString("cabinet %1 mark %2 z %3 in %4 out %5")
                             .arg(idOf(pCabinet))
                             .arg(pCabinet->GetStringPos())
                             .arg(pCabinet->zValue(), 0, 'g', 12)
                             .arg(linkOf(pCabinet->GetInLine()), linkOf(pCabinet->GetOutLine())));
        }
        // Hidden arrows are left out: a step may keep one for later use where a rebuild has none,
        // and that difference can't be seen on the canvas.
        for (const CConnectLineItem* pLine : m_pWall->Items<CConnectLineItem>()) {
            if (pLine->isVisible()) {
                const QLineF link = pLine->line();
                lines.append(QString("arrow %1 stacked at %2 from %3,%4 to %5,%6")
                                 .arg(linkOf(pLine))
                                 .arg(pLine->topLevelItem()->zValue())
                                 .arg(link.x1())
                                 .arg(link.y1())
                                 .arg(link.x2())
                                 .arg(link.y2()));
            }
        }
        for (const CCabinetGroupItem* pGroup : m_pWall->Items<CCabinetGroupItem>())
            lines.append(QString("group z %1").arg(pGroup->zValue(), 0, 'g', 12));
        // Sorting takes the order in which the items were listed out of the comparison, as items
        // made by a rebuild may come in another order. Stacking is still compared, through the z
        // values in the lines.
        lines.sort();
        return lines;
    }

    /// On a fresh wall, with cabinet 6 in the string over the loose cabinet 5 and cabinet 7 at its end touching 5: a
    /// cut of 7 alone, a cut in the middle of the string, a link across the group, a cut in it, the host selecting a
    /// cabinet of the group and a link back. The items and the view after each move, each release and the selection;
    /// with bRebuild, of a rebuild made then.
    QList<std::pair<QStringList, QImage>> RunWiringSteps(bool bRebuild)
    {
        // The old fixture has to go first: init alone would construct the new one while the old
        // one still lived, and both work on the same global controls.
        cleanup();
        init();
        AddBlock({650, 200}, {1, 1}, 0, false);
        AddBlock({690, 240}, {1, 1});
        AddBlock({650 - kSide, 200}, {1, 1});
        // AddBlock counts the loose cabinet 5 as being on the port too, so it gave cabinets 6 and
        // 7 the positions 6 and 7. Moving them to 5 and 6 closes the gap behind cabinet 4, at
        // position 4.
        g_pCabinetControl->SetTopologyIndex(CabinetId(6), 5);
        g_pCabinetControl->SetTopologyIndex(CabinetId(7), 6);
        m_pWall->Menu(MENU_EDIT_TOPOLOGY);
        m_pWall->Settle();
        QList<std::pair<QStringList, QImage>> states;
        // The rebuild comes before the capture, so with bRebuild a state shows freshly built
        // items, and without it the items as the step itself left them.
        const auto record = [&] {
            if (bRebuild)
                m_pWall->View()->UpdateCabinetItem();
            states.append({DescribeItems(), m_pWall->View()->viewport()->grab().toImage()});
        };
        // Nothing is recorded after the press, but once after each move and once after the
        // release, so a path of n points gives n states. The five drags and the selection between
        // them add up to 13.
        const auto drag = [&](const QList<QPoint>& path, Qt::MouseButton button) {
            m_pWall->Press(path.first(), button);
            for (const QPoint& pt : path.mid(1)) {
                m_pWall->Move(pt);
                record();
            }
            m_pWall->Release(path.last());
            record();
        };
        // Cabinet 7 starts at (522, 200), so this point is about 30 inside its corner and clear of
        // cabinets 5 and 6, which start at x 650 and 690.
        const QPoint ptOn7(550, 230);
        // A cut needs no real movement; the one-pixel move is there to have a state recorded while
        // the button is still down.
        drag({ptOn7, ptOn7 + QPoint(1, 1)}, Qt::RightButton);
        drag({On(1), On(1) + QPoint(1, 1)}, Qt::RightButton);
        // The cut at 1 before this left only cabinet 0 in the string, so passing over 1, 2, 3 and
        // 4 gives them the positions 1 to 4 again.
        drag({On(1), On(2), On(3), On(4)}, Qt::LeftButton);
        drag({On(3), On(3) + QPoint(1, 1)}, Qt::RightButton);
        m_pWall->Select({3});
        record();
        // The cut at 3 took out 3 and 4. Linking them in the reverse order gives 4 the position 3
        // and 3 the position 4.
        drag({On(4), On(3)}, Qt::LeftButton);
        return states;
    }

private slots:
    // The cabinets are added straight in the controls, which leaves no record, so the tests can
    // compare the whole history with just what their own gestures add.
    void init()
    {
        m_pWall = std::make_unique<CCanvasFixture>();
        AddBlock({100, 100}, {3, 1});
        AddBlock({100, 400}, {2, 1});
        m_groupId = AddGroup({3, 4});
        m_pWall->Show();
    }

    void cleanup() { m_pWall.reset(); }

    void clicksSelectAndThePagesFollow()
    {
        const Numbers cabinetPages{21, 22, 20};
        // The steps build on each other's selection. Control adds cabinet 2 to 0; a plain click on
        // 3 selects the group but none of its cabinets; Control on 1 then drops the group. Shift
        // reaches a single cabinet inside the group, and with Control it adds to the selection,
        // giving 3 and 4. The click at (900, 300) hits empty canvas and clears everything.
        const std::tuple<QPoint, Qt::KeyboardModifiers, Numbers, bool, Numbers> steps[] = {
            {On(0), {}, {0}, false, cabinetPages},
            {On(2), Qt::ControlModifier, {0, 2}, false, cabinetPages},
            {On(3), {}, {}, true, {23, 24}},
            {On(1), Qt::ControlModifier, {1}, false, cabinetPages},
            {On(4), Qt::ShiftModifier, {4}, false, cabinetPages},
            {On(3), Qt::ShiftModifier | Qt::ControlModifier, {3, 4}, false, cabinetPages},
            {{900, 300}, {}, {}, false, {}},
        };
        for (const auto& [pt, modifiers, selected, bGroup, pages] : steps) {
            m_pWall->Click(pt, Qt::LeftButton, modifiers);
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(SelectedCabinets(), selected);
            QCOMPARE(IsGroupSelected(), bGroup);
            QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), pages);
        }

        // A double click selects all the cabinets, those of the group one by one. Neither the
        // mouse move after it nor any of the selecting above may leave a record.
        QTest::mouseDClick(m_pWall->View()->viewport(), Qt::LeftButton, {}, On(1));
        m_pWall->Move(On(1));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(SelectedCabinets(), (Numbers{0, 1, 2, 3, 4}));
        QCOMPARE(m_pWall->History(), Numbers());
    }

    void aBandSelects_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Numbers>("selected");
        QTest::addColumn<bool>("bGroup");

        // Cabinet 0 spans x 100 to 228 and cabinet 1 spans 228 to 356, so a band ending at 300
        // contains the first and merely touches the second. The group also reaches 356, so it is
        // touched but not contained.
        QTest::newRow("touching") << 1 << QPoint(50, 50) << QPoint(300, 450) << Numbers{0, 1} << true;
        QTest::newRow("containing") << 0 << QPoint(50, 50) << QPoint(300, 520) << Numbers{0, 3} << false;
        // In mode 2 the direction decides: the same rectangle selects what it contains when drawn
        // rightward and what it touches when drawn leftward.
        QTest::newRow("rightward") << 2 << QPoint(50, 50) << QPoint(300, 300) << Numbers{0} << false;
        QTest::newRow("leftward") << 2 << QPoint(300, 300) << QPoint(50, 50) << Numbers{0, 1} << false;
        // This band crosses cabinet 0 but is only 5 wide, and the next one begins 3 to the left of
        // that cabinet's edge; neither selects anything.
        QTest::newRow("too thin") << 1 << QPoint(150, 50) << QPoint(155, 300) << Numbers() << false;
        QTest::newRow("begun too near") << 1 << QPoint(97, 150) << QPoint(300, 300) << Numbers() << false;
    }

    void aBandSelects()
    {
        QFETCH(int, nMode);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        m_pWall->Sim().Preferences().SetBoxSelectMode(nMode);
        m_pWall->Drag({from, to});
        VERIFY_IN_STEP(*m_pWall);
        QTEST(SelectedCabinets(), "selected");
        QTEST(IsGroupSelected(), "bGroup");
    }

    void aDragSnapsAndIsUndoneAtOnce()
    {
        // The last point alone would put cabinet 2 at (376, 390). It snaps to (356, 400), flush
        // with the right edge of cabinet 4 and level with its top.
        m_pWall->Drag({On(2), On(2) + QPoint(100, 100), On(2) + QPoint(20, 290)});
        QCOMPARE(PosOf(2), QPoint(356, 400));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_MOVE_CABINET});
        m_pWall->Menu(MENU_UNDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(2), QPoint(356, 100));
    }

    void aSlowDragIsRecordedButATremblingClickIsNot()
    {
        // With snapping off, a neighbour can't hold the cabinet in place, so whether a move is
        // recorded depends on the mouse path alone.
        m_pWall->Sim().Preferences().SetSnapToCabinet(false);
        m_pWall->Drag({On(2), On(2) + QPoint(2, 2), On(2) + QPoint(3, 1)});
        QCOMPARE(m_pWall->History(), Numbers{});

        m_pWall->Click({900, 600});
        // Each move is only 2 long, less than the tremble above, but they add up to 80. Judging a
        // drag by its single moves instead of the distance from the press would miss it.
        QList<QPoint> path;
        for (int nStep = 0; nStep <= 40; ++nStep)
            path.append(On(2) + QPoint(2 * nStep, 0));
        m_pWall->Drag(path);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_MOVE_CABINET});
    }

    void aSelectionStopsAtTheOriginAsAWhole()
    {
        m_pWall->Select({0, 2});
        // The mouse asks for (-381, -125), but cabinet 0 has only 100 to go in either direction.
        // The whole selection therefore moves by (-100, -100), and cabinet 2 stays 256 to the
        // right of 0.
        m_pWall->Drag({On(2), {5, 5}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(0, 0));
        QCOMPARE(PosOf(2), QPoint(256, 0));
    }

    void aCabinetOfAMovedGroupSnapsInTheScene()
    {
        // The group is moved first, so the snap below has to work with where its cabinets stand
        // now: 3 at x 600 and 4 at x 728.
        m_pWall->Drag({On(3), On(3) + QPoint(500, 0)});
        m_pWall->Click(On(2));
        m_pWall->Click(On(3) + QPoint(500, 0), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        // A drag of 110 would leave cabinet 3 at y 510. It snaps to 528, the bottom edge of 4, and
        // cabinet 2 takes the same 18 extra, from 210 to 228.
        m_pWall->Drag({On(2), On(2) + QPoint(0, 110)});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(2), QPoint(356, 228));
        QCOMPARE(PosOf(3), QPoint(600, 528));
        QCOMPARE(PosOf(4), QPoint(728, 400));
    }

    void arrowsNudgeOnceAndSpareWhatIsLocked()
    {
        m_pWall->Menu(MENU_SELECT_ALL);
        // Two steps right and one up move the selection by (2, -1). The three keys make a single
        // record, as the history at the end shows.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
            QTest::keyClick(m_pWall->View(), key);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(102, 99));
        QCOMPARE(PosOf(3), QPoint(102, 399));

        m_pWall->Select({0});
        m_pWall->Sim().Cabinets().SetSelectionLocked(true);
        // One locked cabinet holds the whole selection: cabinet 1 isn't locked, yet neither the
        // arrow key nor the drag moves it or adds a record.
        m_pWall->Select({0, 1});
        QTest::keyClick(m_pWall->View(), Qt::Key_Left);
        m_pWall->Drag({On(1), {700, 300}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(0), QPoint(102, 99));
        QCOMPARE(PosOf(1), QPoint(230, 99));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_MOVE_CABINET});
    }

    void aDragSurvivesOrEndsCleanly_data()
    {
        QTest::addColumn<QString>("strEvent");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("nRecords");

        // The event comes when cabinet 2 has been dragged to (656, 200), and the mouse then goes
        // on by another 100. A rebuild lets the drag go on to 756, undo takes it back unrecorded,
        // and the others end it at 656 with one record.
        QTest::newRow("rebuild") << "rebuild" << QPoint(756, 200) << 1;
        QTest::newRow("undo") << "undo" << QPoint(356, 100) << 0;
        QTest::newRow("space") << "space" << QPoint(656, 200) << 1;
        QTest::newRow("other view") << "view" << QPoint(656, 200) << 1;
        QTest::newRow("release over the toolbar") << "elsewhere" << QPoint(656, 200) << 1;
        QTest::newRow("lost release") << "hover" << QPoint(656, 200) << 1;
    }

    void aDragSurvivesOrEndsCleanly()
    {
        QFETCH(QString, strEvent);
        CCanvasView* pView = m_pWall->View();
        m_pWall->Press(On(2));
        m_pWall->Move(On(2) + QPoint(300, 100));
        if (strEvent == "rebuild")
            pView->UpdateCabinetItem();
        else if (strEvent == "undo")
            m_pWall->Menu(MENU_UNDO);
        else if (strEvent == "space")
            QTest::keyPress(pView, Qt::Key_Space);
        else if (strEvent == "view")
            m_pWall->Area().SetView(CUi::VIEW_ONLINE);
        else if (strEvent == "elsewhere")
            QTest::mouseRelease(pView->window()->windowHandle(), Qt::LeftButton, {}, {2, 2});
        else
            SendMouseMove(pView->viewport(), {5, 5});
        // Whatever the event has queued must run before the mouse goes on, or the next move could
        // still find the drag as it was.
        QCoreApplication::processEvents();
        m_pWall->Move(On(2) + QPoint(400, 100));
        m_pWall->Release(On(2) + QPoint(400, 100));
        VERIFY_IN_STEP(*m_pWall);
        QTEST(PosOf(2), "pos");
        QTEST(m_pWall->History().size(), "nRecords");

        // Nothing of it is left over for the next drag.
        QTest::keyRelease(pView, Qt::Key_Space);
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        // Cabinet 0 must move by exactly 900; a view still panning, or a drag still holding
        // cabinet 2, would leave it elsewhere.
        m_pWall->Drag({On(0), On(0) + QPoint(900, 0)});
        QCOMPARE(PosOf(0), QPoint(1000, 100));
    }

    void spacePansUntilItsReleaseOrTheFocusGoes()
    {
        QTest::keyPress(m_pWall->View(), Qt::Key_Space);
        // The view scrolls by the 256 between the two points, and cabinet 2, though pressed, stays
        // where it is.
        SendDrag(m_pWall->View()->viewport(), On(2), On(0));
        QCOMPARE(m_pWall->View()->horizontalScrollBar()->value(), 256);
        QCOMPARE(PosOf(2), QPoint(356, 100));

        // The space key is still down here, so losing the focus has to end the panning by itself.
        m_pWall->View()->clearFocus();
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
        QVERIFY(m_pWall->View()->isInteractive());
    }

    void aDragInRearEditMovesTheOtherWay()
    {
        m_pWall->Menu(MENU_VIEW_REAR_EDIT);
        m_pWall->Settle();
        // The place is read from the item after the switch, since the rear view is mirrored and
        // On() no longer applies. Dragging left by 200 then raises the stored x from 356 to 556.
        const QPoint pt = m_pWall->Item(2)->pos().toPoint() + QPoint(30, 30);
        m_pWall->View()->centerOn(pt);
        m_pWall->Drag({pt, pt - QPoint(200, 0)});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(2), QPoint(556, 100));
    }

    void anAltDragLeavesTheSourcesBehind()
    {
        // Alt with a click but no drag must copy nothing, even when the mouse moves afterwards
        // with the button up.
        m_pWall->Click(On(0), Qt::LeftButton, Qt::AltModifier);
        m_pWall->Move({700, 300});
        QCOMPARE(AllCabinets().size(), 5);

        m_pWall->Select({0, 1});
        m_pWall->Drag({On(0), On(0) + QPoint(2, 0), On(0) + QPoint(600, 100)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 7);
        QCOMPARE(PosOf(0), QPoint(100, 100));
        QCOMPARE(Cabinet(1).nTopologyIndex, 1);

        // The copies are what is selected after the drag. They stand (600, 100) from their sources
        // and belong to no string, while the sources keep their places and positions. Copying and
        // moving together make one record.
        QMap<QUuid, SCabinetInfo> copies;
        g_pCabinetControl->GetSelectedCabinets(copies, false);
        QCOMPARE(copies.size(), 2);
        for (const SCabinetInfo& copy : qAsConst(copies))
            QVERIFY(copy.nTopologyIndex == kNotInString && copy.nY == 200 && (copy.nX == 700 || copy.nX == 828));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_MOVE_CABINET});
    }

    void anAltDragCopiesNoGroupThatCannotMove()
    {
        m_pWall->Select({3});
        // Cabinet 3 alone is locked, but that holds its group, and with it the whole selection:
        // not even the unlocked cabinet 0 is copied.
        m_pWall->Sim().Cabinets().SetSelectionLocked(true);
        m_pWall->Select({0});
        g_pCabinetControl->SetGroupSelected(m_groupId, true);
        m_pWall->Settle();
        m_pWall->Drag({On(0), On(0) + QPoint(2, 0), On(0) + QPoint(600, 100)}, Qt::LeftButton, Qt::AltModifier);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 5);
    }

    void anEmptyGroupAddsNothingToTheSelectionsBounds()
    {
        // An item without cabinets still has a position, which would stretch the bounds if it were
        // counted.
        CCabinetGroupItem empty;
        QGraphicsItem* pCabinet = m_pWall->Item(0);
        QCOMPARE(GetFaceBounds({&empty, pCabinet}), GetFace(pCabinet));
    }

    void cutsAndLinksStrings()
    {
        m_pWall->Menu(MENU_EDIT_TOPOLOGY);
        // Cutting the arrow into cabinet 1 takes out that cabinet and all behind it, leaving only
        // 0 in the string.
        m_pWall->Click(m_pWall->Item(1)->GetCenter().toPoint(), Qt::RightButton); // on the arrow
        QCOMPARE(StringPositions(), (Numbers{0, -1, -1, -1, -1}));
        // Cabinet 2 is already loose and 0 already linked, so neither click changes anything or
        // adds a record.
        m_pWall->Click(On(2), Qt::RightButton);
        m_pWall->Click(On(0));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_DISCONNECT});

        // One fast move from the empty canvas crosses two cabinets.
        m_pWall->Drag({{700, 430}, {50, 430}});
        // The move runs leftward, so it meets 4 before 3: they get the positions 1 and 2, though
        // the list is in id order.
        QCOMPARE(StringPositions(), (Numbers{0, -1, -1, 2, 1}));
        m_pWall->Click(On(2));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(StringPositions(), (Numbers{0, -1, 3, 2, 1}));

        // The cut at 3 removes positions 2 and 3, and reaching 4 in the same drag removes position
        // 1. Both cuts together are one record.
        m_pWall->Drag({On(3), On(4), {900, 430}}, Qt::RightButton);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(StringPositions(), (Numbers{0, -1, -1, -1, -1}));
        QCOMPARE(m_pWall->History(),
                 (Numbers{OPERATE_DISCONNECT, OPERATE_CONNECT, OPERATE_CONNECT, OPERATE_DISCONNECT}));
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
    }

    /// Links and cuts update the string's items in place, and spare the arrows they take away for the next links. After
    /// each step the canvas looks and stacks exactly as a rebuild from the records would make it.
    void stepsLeaveTheItemsAsARebuildWould()
    {
        const QList<std::pair<QStringList, QImage>> steps = RunWiringSteps(false);
        const QList<std::pair<QStringList, QImage>> rebuilt = RunWiringSteps(true);
        QCOMPARE(steps.size(), rebuilt.size());
        for (int i = 0; i < steps.size(); ++i) {
            // The descriptions are compared before the images because a differing line names the
            // item at fault; the images catch what the lines leave out.
            QCOMPARE(steps[i].first, rebuilt[i].first);
            QVERIFY2(steps[i].second == rebuilt[i].second, qPrintable(QString("step %1 looks otherwise").arg(i)));
        }
        QCOMPARE(StringPositions(), (Numbers{0, 1, 2, 4, 3, -1, -1, -1}));
        VERIFY_IN_STEP(*m_pWall);
    }

    /// Changes that move no string, such as the receivers that a link reaches or a new selection, leave the items as
    /// they are, so the first step of the next gesture updates them in place too.
    void stepsAfterChangesOfDataKeepTheItems()
    {
        // One receiver for each string position from 0 to 4, so that a cut or link changes which
        // cabinets have one.
        QList<SReceiverMonitorInfo> cards;
        for (int i = 0; i < 5; ++i) {
            SReceiverMonitorInfo card;
            card.m_nPort = 0;
            card.m_nPosition = i;
            cards.append(card);
        }
        m_pWall->Sim().Receivers().SetReceivers(cards);
        m_pWall->Menu(MENU_EDIT_TOPOLOGY);
        m_pWall->Settle();
        // Compares the items by address: a rebuild would put new objects in their place even if
        // they looked the same. The set makes their order irrelevant.
        const auto items = [&] {
            const QList<CCabinetItem*> list = m_pWall->Items<CCabinetItem>();
            return QSet<CCabinetItem*>(list.cbegin(), list.cend());
        };
        const QSet<CCabinetItem*> original = items();

        const std::tuple<QPoint, Qt::MouseButton, QList<int>, Numbers> steps[] = {
            {On(1), Qt::RightButton, {}, {0, -1, -1, -1, -1}},
            {On(1), Qt::LeftButton, {}, {0, 1, -1, -1, -1}},
            {On(1), Qt::RightButton, {2}, {0, -1, -1, -1, -1}},
        };
        for (const auto& [pt, button, selection, positions] : steps) {
            if (!selection.isEmpty())
                m_pWall->Select(selection);
            // Lets the updates due from the previous step or the new selection run first, so a
            // rebuild that they caused would show in the comparison after the press.
            m_pWall->Settle();
            m_pWall->Press(pt, button);
            QCOMPARE(items(), original);
            m_pWall->Release(pt);
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(StringPositions(), positions);
        }
    }

    void linkingBehindAGapRepeatsNoPosition()
    {
        // This leaves the positions 0, 1, 3 and 4. Cabinet 2 must get 5, one past the highest; the
        // number of linked cabinets, 4, would repeat the position of cabinet 4.
        g_pCabinetControl->SetTopologyIndex(CabinetId(2), kNotInString);
        m_pWall->Menu(MENU_EDIT_TOPOLOGY);
        m_pWall->Settle();
        m_pWall->Click(On(2));
        QCOMPARE(StringPositions(), (Numbers{0, 1, 5, 3, 4}));
    }
};

VIEWAREA_TEST_MAIN(CCanvasSelectingTest)
#include "CanvasSelectingTest.moc"
