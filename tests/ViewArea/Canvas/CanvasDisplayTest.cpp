/*
 * Drives the canvas through a fixture that holds the view, the simulated controls and the history,
 * and checks what ends up on the screen. A test prepares the controls, shows the canvas, then acts
 * through menus, the mouse wheel, item moves or the controls themselves. Work that finishes later
 * is waited for with Settle() or a QTRY macro before anything is read. The results come from the
 * items, from painted pixels, from the scroll bars and from the controls, which have to agree with
 * each other. Two tests call the ruler's painting or close the canvas directly instead of waiting.
 */
#include "CanvasFixture.h"
#include "ConnectLineItem.h"
#include "History.h"
#include "NavigatorItem.h"
#include "RulerPainting.h"
#include "ScaleArea.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <climits>

class CCanvasDisplayTest : public QObject
{
    Q_OBJECT

    int CountShownLines() const
    {
        // Line items can exist without being shown, so the list is filtered by visibility instead
        // of counted by its size.
        const QList<CConnectLineItem*> lines = m_pWall->Items<CConnectLineItem>();
        return std::count_if(lines.begin(), lines.end(), [](const auto* pLine) { return pLine->isVisible(); });
    }

    QPoint ScrollBars() const
    {
        // This is what the view really reached. The control and the store keep scroll positions of
        // their own, and several tests compare all three.
        return {m_pWall->View()->horizontalScrollBar()->value(), m_pWall->View()->verticalScrollBar()->value()};
    }

    std::unique_ptr<CCanvasFixture> m_pWall;

private slots:
    // The canvas is not shown yet, so a test can set up the controls first and check that the
    // first display picks them up.
    void init() { m_pWall = std::make_unique<CCanvasFixture>(); }
    void cleanup() { m_pWall.reset(); }

    void followsTheControls()
    {
        m_pWall->Sim().LoadSampleWall();
        m_pWall->Show();
        VERIFY_IN_STEP(*m_pWall);
        // The scene is twice as wide and high as the 1920 by 1080 canvas.
        QCOMPARE(m_pWall->View()->sceneRect(), QRectF(0, 0, 3840, 2160));
        QCOMPARE(CountShownLines(), 66 - 5);

        // The group's items go while their records are marked for the purge.
        g_pCanvasControl->DeleteLayer(MakeDemoId(DEMO_ID_LAYER, 1));
        // The new place lies outside the scene's 3840 columns. The cabinet is moved there before
        // the view has dealt with the deleted layer, so both changes arrive together.
        g_pCabinetControl->SetCabinetPos(CabinetId(0), {5000, 40});
        g_pRuntimeControl->AddOperateRecord(OPERATE_DELETE_LAYER);
        VERIFY_IN_STEP(*m_pWall);
        // The line that leaves the cabinet has to start at its new centre, so it must have
        // followed the move.
        QCOMPARE(m_pWall->Item(0)->GetOutLine()->line().p1(), m_pWall->Item(0)->GetCenter());
        g_pRuntimeControl->Undo();
        VERIFY_IN_STEP(*m_pWall);

        m_pWall->Menu(MENU_VIEW_REAR_EDIT);
        VERIFY_IN_STEP(*m_pWall);
        m_pWall->Menu(MENU_VIEW_VIDEO_ONLY);
        m_pWall->Settle();
        // In this mode there are no cabinet items to compare with the controls, so the test looks
        // for an empty list.
        QVERIFY(m_pWall->Items<CCabinetItem>().isEmpty());
    }

    void paintsEachViewMode_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<QColor>("color");

        // The signal's window begins at (192, 128); its first cabinet has been moved half way out of it.
        const QPoint inside(230, 150);
        // Cabinet 0 covers columns 128 to 255 and the window starts at 192. So the point inside
        // has both cabinet and signal, this one has the cabinet alone, and the bare one has the
        // signal alone.
        const QPoint outside(150, 240);
        const QPoint bare(300, 150);
        QTest::newRow("edit: type dot") << 0 << QPoint(142, 142) << QColor(29, 205, 68);
        QTest::newRow("edit: window") << 0 << bare << QColor(87, 91, 102);
        QTest::newRow("edit: grid dot") << 0 << QPoint(64, 64) << QColor(125, 131, 145);
        QTest::newRow("edit: canvas") << 0 << QPoint(66, 66) << QColor(40, 42, 47);
        // Rear edit mirrors the 1920 pixel columns of the canvas onto 3841 down to 1922.
        QTest::newRow("rear edit: window") << 1 << QPoint(3841 - bare.x(), bare.y()) << QColor(87, 91, 102);
        // Column 64 goes to 3841 - 64 = 3777, so the grid is mirrored by the same sum as the
        // window.
        QTest::newRow("rear edit: grid dot") << 1 << QPoint(3841 - 64, 64) << QColor(125, 131, 145);
        QTest::newRow("heat map: hot") << 2 << QPoint(900, 450) << QColor(203, 174, 61);
        QTest::newRow("video only") << 3 << inside << QColor(109, 115, 124);
        QTest::newRow("video only: no cabinet") << 3 << outside << QColor(40, 42, 47);
        QTest::newRow("with cabinets: clear") << 4 << inside << QColor(109, 115, 124);
        QTest::newRow("with cabinets: veiled") << 4 << bare << QColor(143, 146, 150);
        QTest::newRow("with cabinets: dark") << 4 << outside << QColor(Qt::black);
        QTest::newRow("on cabinets") << 5 << inside << QColor(109, 115, 124);
        QTest::newRow("on cabinets: nothing") << 5 << bare << QColor(40, 42, 47);
    }

    void paintsEachViewMode()
    {
        QFETCH(int, nMode);
        QFETCH(QPoint, pt);
        QFETCH(QColor, color);
        m_pWall->Sim().LoadSampleWall();
        g_pCabinetControl->SetCabinetPos(CabinetId(0), {128, 128});
        g_pRuntimeControl->SetViewMode(nMode);
        // The mirrored canvas starts at column 1922. A position far past the end takes the view as
        // far right as it can go, so that the points are in sight.
        if (nMode == VIEW_MODE_REAR_EDIT)
            g_pCanvasControl->SetScrollPos({100000, 0});
        m_pWall->Show();

        const QColor shown = m_pWall->ColorAt(pt);
        // The differences of the three channels are added up, so a blended colour may be off by a
        // little rounding: (30, 207, 69) against (29, 205, 68) gives 1 + 2 + 1 = 4 and still
        // passes.
        const int nDistance =
            qAbs(shown.red() - color.red()) + qAbs(shown.green() - color.green()) + qAbs(shown.blue() - color.blue());
        QVERIFY2(nDistance <= 4, qPrintable(shown.name()));
    }

    void marksStringsAndShowsEveryCabinet()
    {
        AddBlock({0, 0}, {3, 1}, 0);
        AddBlock({0, 200}, {4, 1}, 1);
        // Cabinets 3 to 6 form the second string. Cabinet 5 leaves index 2 empty and shares index
        // 3 with cabinet 6.
        g_pCabinetControl->SetTopologyIndexes({{CabinetId(5), 3}, {CabinetId(6), 3}});
        m_pWall->Show();
        VERIFY_IN_STEP(*m_pWall);

        QList<int> marks;
        for (int i = 0; i < 7; ++i)
            marks.append(m_pWall->Item(i)->GetStringPos());
        // The first string reads 0, 1, 2 for its start, middle and end. In the second one neither
        // cabinet at index 3 is marked as the end.
        QCOMPARE(marks, (QList<int>{0, 1, 2, 0, 1, 1, 1}));
        // Two lines join the first string's three cabinets. The second string has just the line
        // from index 0 to 1, because nothing follows at 2.
        QCOMPARE(CountShownLines(), 3);
    }

    void aHiddenLayerTakesItsLinesAndSelectionAlong()
    {
        AddBlock({0, 0}, {3, 1});
        AddGroup({2});
        SelectCabinets({0, 2});
        m_pWall->Show();

        ShowCurrentLayer(false);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(CountShownLines(), 0);
        // Hiding the layer also clears the selection, both of the free cabinet 0 and of cabinet 2
        // in its group. Showing it again brings back the two lines.
        QCOMPARE(SelectedCabinets(), QList<int>());
        ShowCurrentLayer(true);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(CountShownLines(), 2);

        // The same when it is hidden while there are no items.
        const QUuid groupId = AddGroup({1});
        g_pCabinetControl->SetGroupSelected(groupId, true);
        m_pWall->Select({0});
        m_pWall->Menu(MENU_VIEW_VIDEO_ONLY);
        m_pWall->Settle();
        ShowCurrentLayer(false);
        m_pWall->Menu(MENU_VIEW_EDIT);
        VERIFY_IN_STEP(*m_pWall);
        // Nothing may be selected any more, although the layer was hidden while no item could drop
        // its selection. A selection left behind would delete cabinets here that the user cannot
        // see, and the count below would fall under 3.
        m_pWall->Action(ACTION_DELETE);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 3);
    }

    void aMovedItemIsRecordedAndUndoneAtOnce()
    {
        AddBlock({100, 100}, {2, 1});
        AddGroup({0, 1});
        m_pWall->Show();

        // The group moves by 50 across and cabinet 1 by 30 down within it, so cabinet 1 goes from
        // (228, 100) to (278, 130).
        m_pWall->Item(0)->parentItem()->moveBy(50, 0);
        m_pWall->Item(1)->moveBy(0, 30);
        CCanvasFixture::Store()->SetDragging(false);
        // There is no Settle() after the moves. They have to reach the controls by the time the
        // operation is recorded, or the history would hold the old positions and the undo would
        // have nothing to take back.
        RecordOperation(OPERATE_MOVE_CABINET);
        QCOMPARE(PosOf(1), QPoint(278, 130));

        // A locked selection does not keep the items from following the undo.
        CCanvasFixture::Store()->SetSelectionMovable(false);
        UndoOperation();
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(PosOf(1), QPoint(228, 100));
    }

    void movesWaitingAtShutDownAreSent()
    {
        AddBlock({100, 100}, {1, 1});
        m_pWall->Show();
        // The canvas is closed right after this move, with no time to send it in between. The
        // position read afterwards shows that closing sends what still waits.
        m_pWall->Item(0)->moveBy(1, 2);
        m_pWall->Close();
        QCOMPARE(PosOf(0), QPoint(101, 102));
    }

    void cropsAHugeBackgroundAtTheCanvas()
    {
        const QTemporaryDir folder;
        // With one bit for each pixel the source stays small, but at ten times its size it would
        // be 40000 pixels a side.
        QImage image(4000, 4000, QImage::Format_Mono);
        image.setColorTable({qRgb(200, 0, 0), qRgb(0, 0, 200)});
        image.fill(0);
        image.setPixel(1, 0, 1);
        QVERIFY(image.save(folder.filePath("back.png")));
        g_pCanvasControl->SetCanvasSize({400, 300});
        g_pCanvasControl->SetBackgroundInfo({true, true, folder.filePath("back.png").toStdString(), 10.0, 100, 100},
                                            true);
        m_pWall->Show();

        // Pixel (1, 0) of the picture covers columns 110 to 119 and rows 100 to 109, because the
        // picture starts at (100, 100) and is shown at ten times its size.
        QCOMPARE(m_pWall->ColorAt({115, 105}), QColor(0, 0, 200));
        QCOMPARE(m_pWall->ColorAt({399, 299}), QColor(200, 0, 0));
        // Column 399 is the last one of the canvas. The picture would go on far beyond it but is
        // cut there.
        QVERIFY(m_pWall->ColorAt({400, 299}) != QColor(200, 0, 0));
        QCOMPARE(m_pWall->ColorAt({99, 105}), QColor(40, 42, 47));
    }

    void holdsTheBackgroundScaleInTheOfferedRange_data()
    {
        QTest::addColumn<double>("dScale");
        QTest::addColumn<int>("nShownWidth");

        // The picture is 40 wide; the canvas properties offer scales from 0.1 to 10.
        QTest::newRow("2.5") << 2.5 << 100;
        QTest::newRow("1e12") << 1e12 << 400;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 400;
        // Not a number falls back to a scale of 1 and keeps the 40 columns. The other values
        // outside the range go to its nearer end: 10 * 40 = 400 or 0.1 * 40 = 4.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 40;
        QTest::newRow("0") << 0.0 << 4;
        QTest::newRow("negative") << -3.0 << 4;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 4;
    }

    /// A project or a host may hold any scale for the background picture.
    void holdsTheBackgroundScaleInTheOfferedRange()
    {
        QFETCH(double, dScale);
        QFETCH(int, nShownWidth);
        const QTemporaryDir folder;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 200));
        QVERIFY(image.save(folder.filePath("back.png")));
        g_pCanvasControl->SetBackgroundInfo({true, true, folder.filePath("back.png").toStdString(), dScale, 100, 100},
                                            true);
        m_pWall->Show();

        // The picture starts at column 100, so this is its last column and the next check is the
        // one after it. For 2.5 they are 199 and 200.
        QCOMPARE(m_pWall->ColorAt({100 + nShownWidth - 1, 101}), QColor(0, 0, 200));
        QVERIFY(m_pWall->ColorAt({100 + nShownWidth, 101}) != QColor(0, 0, 200));
    }

    /// Rear edit mirrors the background picture, the grid and the cabinets alike, and zoom to fit and 1:1 bring the
    /// mirrored canvas into sight. A picture and a grid at the controls' columns 0 to 39 and 64 land on the columns
    /// that a cabinet there would.
    void rearEditShowsTheWallWhereItIs()
    {
        const QColor red(200, 0, 0);
        const QColor blue(0, 0, 200);
        const QColor green(0, 255, 0);
        const QTemporaryDir folder;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(red);
        // The blue right edge tells a mirrored picture from one that was merely moved, which would
        // keep its red edge on the left.
        for (int nY = 0; nY < image.height(); ++nY)
            image.setPixelColor(39, nY, blue);
        QVERIFY(image.save(folder.filePath("back.png")));
        g_pCanvasControl->SetCanvasSize({400, 300});
        g_pCanvasControl->SetBackgroundInfo({true, true, folder.filePath("back.png").toStdString(), 1.0, 0, 200}, true);
        g_pCanvasControl->SetGridInfo({green.red(), green.green(), green.blue(), 255, 64});
        AddBlock({0, 0}, {1, 1});
        m_pWall->Show();
        // Rows 192 and 200 lie below the cabinet, which covers rows 0 to 127 and would hide the
        // grid dot at (64, 64).
        QCOMPARE(m_pWall->ColorAt({64, 192}), green);
        QCOMPARE(m_pWall->ColorAt({0, 200}), red);
        QCOMPARE(m_pWall->ColorAt({39, 200}), blue);

        m_pWall->Menu(MENU_VIEW_REAR_EDIT);
        m_pWall->Settle();
        const QRect rcCanvas = CCanvasFixture::Store()->GetCanvasRect();
        QCOMPARE(rcCanvas, QRect(402, 0, 400, 300));
        // The mirrored canvas covers columns 402 to 801, so a column x lands on 801 - x. The
        // cabinet's columns 0 to 127 become 674 to 801, and the dot at 64 goes to 737.
        QCOMPARE(m_pWall->Item(0)->mapRectToScene(m_pWall->Item(0)->rect()), QRectF(674, 0, 128, 128));
        m_pWall->Select({0});
        // The order matters: zoom to fit has to bring the canvas back from the close view of the
        // selection, and the colours after the loop are read at 1:1.
        for (const int nMenu : {MENU_ZOOM_SELECTION, MENU_ZOOM_FIT, MENU_ZOOM_ORIGINAL}) {
            m_pWall->Menu(nMenu);
            m_pWall->Settle();
            const QRectF rcShown = m_pWall->View()->mapToScene(m_pWall->View()->viewport()->rect()).boundingRect();
            if (nMenu == MENU_ZOOM_SELECTION) {
                // As in the edit view, the scroll bars that the zoom brings may take a little of the selection's
                // bottom.
                QVERIFY(rcShown.left() <= 674 && rcShown.right() >= 802 && rcShown.top() <= 0);
                continue;
            }
            QVERIFY2(rcShown.contains(rcCanvas), qPrintable(QString("after menu %1").arg(nMenu)));
            QCOMPARE(m_pWall->ColorAt({737, 192}), green);
        }
        // The dot is a single column wide, so its neighbours would show a mirroring that is off by
        // one.
        QVERIFY(m_pWall->ColorAt({736, 192}) != green && m_pWall->ColorAt({738, 192}) != green);
        QCOMPARE(m_pWall->ColorAt({801, 200}), red);
        QCOMPARE(m_pWall->ColorAt({762, 200}), blue);
        // The 40 columns of the picture end at 762, so the plain canvas shows again one column to
        // the left.
        QCOMPARE(m_pWall->ColorAt({761, 200}), QColor(40, 42, 47));
    }

    void zoomsAndScrolls()
    {
        m_pWall->Show();
        QWidget* pViewport = m_pWall->View()->viewport();
        const auto storedScale = [] {
            double dScale = 0.0;
            g_pCanvasControl->GetViewScale(dScale);
            return qRound(dScale * 100);
        };

        // The first notch after the view is shown is stored like any other, each time it is shown.
        QPoint ptStored;
        // With Shift a notch scrolls sideways, by 120 pixels. The stored position is read at once,
        // without Settle().
        SendWheel(pViewport, {10, 10}, -120, Qt::ShiftModifier);
        QVERIFY(g_pCanvasControl->GetScrollPos(ptStored));
        QCOMPARE(ptStored, QPoint(120, 0));
        SendWheel(pViewport, {10, 10}, -120, Qt::ShiftModifier);
        QVERIFY(g_pCanvasControl->GetScrollPos(ptStored));
        QCOMPARE(ptStored, QPoint(240, 0));
        m_pWall->Area().SetView(CUi::VIEW_ONLINE);
        m_pWall->Settle();
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        m_pWall->Settle();
        QCOMPARE(ScrollBars(), QPoint(240, 0));
        SendWheel(pViewport, {10, 10}, -120);
        QVERIFY(ScrollBars().y() > 0);
        QVERIFY(g_pCanvasControl->GetScrollPos(ptStored));
        // After a plain notch, which scrolls down, the control and the store must both hold what
        // the scroll bars show.
        QCOMPARE(ptStored, ScrollBars());
        QCOMPARE(CCanvasFixture::Store()->GetScrollPos(), ScrollBars());

        g_pCanvasControl->SetViewScale(6.6);
        g_pCanvasControl->SetScrollPos({300, 200});
        m_pWall->Settle();
        QCOMPARE(ScrollBars(), QPoint(300, 200));
        for (int i = 0; i < 2; ++i)
            SendWheel(pViewport, {10, 10}, 120, Qt::ControlModifier);
        // The two notches end at 1.2 times 6.6, that is 7.92. The two menu steps after them end at
        // 9.5, short of 1.2 * 7.92 = 9.504.
        QCOMPARE(storedScale(), 792);
        for (int i = 0; i < 2; ++i)
            m_pWall->Menu(MENU_ZOOM_IN);
        QCOMPARE(storedScale(), 950);

        m_pWall->Menu(MENU_ZOOM_FIT);
        m_pWall->Settle();
        QCOMPARE(ScrollBars(), QPoint());
        QVERIFY(pViewport->rect().contains(m_pWall->View()->mapFromScene(1920, 1080)));
        // Fitting has to show the canvas's far corner, and this bound keeps it from passing by
        // simply zooming out too far.
        QVERIFY(storedScale() > 60);
    }

    void theNavigatorShowsAndMovesTheView()
    {
        AddBlock({1000, 700}, {2, 2});
        g_pRuntimeControl->SetNavigatorVisible(true);
        g_pCanvasControl->SetViewScale(2.0);
        m_pWall->Show();
        auto* pNavigator = m_pWall->Find<CNavigatorItem>();
        // One pixel of the thumbnail stands for 10 of the canvas, after a margin of 5. So (110,
        // 80) is canvas point (1050, 750), inside the block that starts at (1000, 700).
        const auto cabinetPixel = [&] { return pNavigator->grab().toImage().pixelColor(110, 80); };
        QCOMPARE(pNavigator->geometry().bottomRight(), m_pWall->View()->rect().bottomRight() - QPoint(7, 7));
        QTRY_COMPARE(cabinetPixel(), QColor(137, 144, 156));
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);

        QTest::mousePress(pNavigator, Qt::LeftButton, {}, {150, 30});
        const QPoint centre = m_pWall->View()->mapToScene(m_pWall->View()->rect().center()).toPoint();
        // By the same sum the press at (150, 30) asks for (1450, 250) as the view's centre. The
        // tolerance allows for rounding and for the scroll bars.
        QVERIFY((centre - QPoint(1450, 250)).manhattanLength() < 30);

        // What changes while the button is down is drawn after the release.
        ShowCurrentLayer(false);
        m_pWall->Settle();
        QTest::mouseRelease(pNavigator, Qt::LeftButton, {}, {150, 30});
        QTRY_COMPARE(cabinetPixel(), QColor(9, 10, 11));

        const int nBefore = ScrollBars().x();
        SendDrag(pNavigator, {150, 30}, {130, 30});
        // 20 thumbnail pixels are 200 canvas pixels, and at a scale of 2 the scroll bar moves by
        // 400.
        QVERIFY(qAbs(ScrollBars().x() - (nBefore - 400)) <= 20);
    }

    /// The thumbnail and the view's frame are those of the mirrored canvas, from its own left edge.
    void theNavigatorShowsTheMirroredWallInRearEdit()
    {
        AddBlock({1000, 700}, {2, 2});
        g_pRuntimeControl->SetNavigatorVisible(true);
        g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        g_pCanvasControl->SetViewScale(2.0);
        m_pWall->Show();
        auto* pNavigator = m_pWall->Find<CNavigatorItem>();
        const auto pixelAt = [&](int nX) { return pNavigator->grab().toImage().pixelColor(nX, 80); };
        // The cabinets lie 664 to 919 from the mirrored canvas's left edge, which is 1922 in the scene.
        QTRY_COMPARE(pixelAt(85), QColor(137, 144, 156));
        // Column 110 is where the cabinets would be if the thumbnail were not mirrored. There it
        // has to be empty, while column 85 stands for 800, between 664 and 919.
        QCOMPARE(pixelAt(110), QColor(9, 10, 11));

        QTest::mousePress(pNavigator, Qt::LeftButton, {}, {150, 30});
        const QPoint centre = m_pWall->View()->mapToScene(m_pWall->View()->rect().center()).toPoint();
        QVERIFY2((centre - QPoint(1922 + 1450, 250)).manhattanLength() < 30, qPrintable(QString::number(centre.x())));
        QTest::mouseRelease(pNavigator, Qt::LeftButton, {}, {150, 30});
    }

    void theRulerMarksTheSelection()
    {
        AddBlock({256, 0}, {2, 1});
        const QUuid groupId = AddGroup({1});
        SelectCabinets({0});
        m_pWall->Show();
        const auto isInBand = [&](int nX) {
            const QColor color = m_pWall->Find<CScaleArea>()->grab().toImage().pixelColor(nX, 1);
            // The band is told by its tint, with clearly more red than blue, and not by one exact
            // colour.
            return color.red() > color.blue() + 20;
        };
        // The ruler starts 18 pixels left of the canvas. Cabinet 0 spans 256 to 384, so the band
        // runs from 274 to 402 with both ends drawn.
        QVERIFY(!isInBand(273) && isInBand(274) && isInBand(402) && !isInBand(403));

        g_pCabinetControl->SetGroupSelected(groupId, true);
        g_pCanvasControl->SetScrollPos({100, 0});
        m_pWall->Settle();
        // The group's cabinet extends the selection to 512. Scrolled by 100, the band runs from
        // 256 - 100 + 18 = 174 to 512 - 100 + 18 = 430.
        QVERIFY(isInBand(174) && isInBand(430) && !isInBand(431));

        m_pWall->Menu(MENU_VIEW_VIDEO_ONLY);
        m_pWall->Settle();
        QVERIFY(!isInBand(300));
    }

    void theRulerPaintsAnyScrollPosition_data()
    {
        QTest::addColumn<int>("nOffset");
        QTest::addColumn<double>("dZoom");
        QTest::addColumn<int>("nFirstTick"); // -1: none in sight
        QTest::newRow("lowest") << INT_MIN << 1.0 << -1;
        QTest::newRow("lowest, the least zoom") << INT_MIN << 0.00011 << -1;
        // Taking the corner's 18 pixels from this offset would go just one below the smallest int.
        QTest::newRow("a corner above the lowest") << INT_MIN + 17 << 1.0 << -1;
        // Value 0 lies at 18 + 1 = 19, and no tick is drawn for values below 0.
        QTest::newRow("one before the start") << -1 << 1.0 << 19;
        // The tick at pixel 1 stands for 2147483647 + 1 - 18 = 2147483630, a multiple of ten.
        QTest::newRow("highest") << INT_MAX << 1.0 << 1;
        QTest::newRow("highest, zoomed out") << INT_MAX << 0.125 << 2;
        QTest::newRow("highest, zoomed far in") << INT_MAX << 1e6 << -1;
    }

    /// The control may report any scroll position; the ticks stay where the values lie, and no sum overflows.
    void theRulerPaintsAnyScrollPosition()
    {
        QFETCH(int, nOffset);
        QFETCH(double, dZoom);
        QFETCH(int, nFirstTick);
        constexpr QSize kSize{400, 18};
        const SRuler ruler(false, kSize, {dZoom, nOffset, 0});
        QImage band(kSize, QImage::Format_ARGB32);
        {
            QPainter painter(&band); // its edges take the same sums
            PaintSelectionBand(painter, ruler, {0, 0, 128, 128});
        }
        QImage image(kSize, QImage::Format_ARGB32);
        {
            QPainter painter(&image);
            PaintTicks(painter, ruler);
        }

        constexpr int nTickRow = 16; // below the numbers, above the base line
        int nTick = 0;
        while (nTick < image.width() && image.pixelColor(nTick, nTickRow) == image.pixelColor(0, 0))
            ++nTick;
        // A row without a tick is scanned to its end and gives -1, as in the table.
        QCOMPARE(nTick < image.width() ? nTick : -1, nFirstTick);
    }

    void theRulersFollowTheViewInRearEdit_data()
    {
        QTest::addColumn<bool>("bFromAnotherView");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("canvas shown") << false << QPoint(100000, 0);
        QTest::newRow("while another view is shown") << true << QPoint(100000, 100000);
    }

    /// Like the host when rear edit is turned on, it scrolls to the mirrored wall, further than the view can go.
    void theRulersFollowTheViewInRearEdit()
    {
        QFETCH(bool, bFromAnotherView);
        QFETCH(QPoint, scroll);
        AddBlock({256, 0}, {2, 1});
        SelectCabinets({1});
        m_pWall->Show();
        m_pWall->Menu(MENU_ZOOM_FIT);
        m_pWall->Settle();
        if (bFromAnotherView)
            m_pWall->Area().SetView(CUi::VIEW_ONLINE);
        // With another view shown, the mode and the scroll position change while the canvas is out
        // of sight, so it has to catch up when it is shown again.
        g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        g_pCanvasControl->SetScrollPos(scroll);
        m_pWall->Settle();
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        m_pWall->Settle();

        const QScrollBar* pBar = m_pWall->View()->horizontalScrollBar();
        // Laid out again, the view keeps its centre to the pixel.
        QVERIFY(pBar->maximum() > 0 && pBar->value() >= pBar->maximum() - 1);
        QPoint ptStored;
        QVERIFY(g_pCanvasControl->GetScrollPos(ptStored));
        // The position asked for was out of reach. The control must hold what the view really
        // reached, or the rulers, which follow the stored value, would be drawn far from the wall.
        QCOMPARE(ptStored, ScrollBars());
        QCOMPARE(CCanvasFixture::Store()->GetScrollPos(), ScrollBars());
        // Correcting the position is not an operation of the user and must leave nothing to undo.
        QVERIFY(m_pWall->History().isEmpty());

        // The ruler's band starts where the selected cabinet's face starts on the screen.
        const CCabinetItem* pItem = m_pWall->Item(1);
        QVERIFY(pItem);
        auto* pRuler = m_pWall->Find<CScaleArea>();
        const QPoint ptFace = m_pWall->View()->mapFromScene(pItem->mapRectToScene(pItem->rect()).topLeft());
        // The viewport and the ruler start at different points of the window, so the column goes
        // through global coordinates from one to the other.
        const int nFace = pRuler->mapFromGlobal(m_pWall->View()->viewport()->mapToGlobal(ptFace)).x();
        QVERIFY(nFace > 0 && nFace < pRuler->width());
        const auto findBand = [&] {
            const QImage image = pRuler->grab().toImage();
            for (int nX = 0; nX < image.width(); ++nX) {
                const QColor color = image.pixelColor(nX, 1);
                if (color.red() > color.blue() + 20)
                    return nX;
            }
            return -1;
        };
        // The ruler is grabbed anew on each try until it has been repainted. A grab without a band
        // gives -1.
        QTRY_VERIFY(qAbs(findBand() - nFace) <= 2);
    }

    void tellsColorManagementOnlyWhileItIsCurrent()
    {
        m_pWall->Show();
        QSignalSpy notices(m_pWall->View(), &CCanvasView::NotifyOSCMUpdateCabinate);
        m_pWall->View()->UpdateCabinetItem();
        g_pRuntimeControl->SetCurrentView(CUi::VIEW_OSCM);
        m_pWall->View()->UpdateCabinetItem();
        m_pWall->View()->UpdateCabinetInfo();
        // The first update came before color management was the current view and is not counted.
        // The two after the switch give one notice each.
        QCOMPARE(notices.size(), 2);
    }
};

VIEWAREA_TEST_MAIN(CCanvasDisplayTest)
#include "CanvasDisplayTest.moc"
