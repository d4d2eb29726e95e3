/*
 * Drives adding mode on the canvas with simulated mouse, key and menu input and checks what ends
 * up in the controls. A case lays out cabinets, usually enters the mode through StartAdding() or
 * an array helper built on it, makes a gesture through the fixture, and compares the string, the
 * selection or the operation history. DescribeString() checks positions and wiring together, as it
 * writes a port's cabinets in wiring order, each as its cell on a lattice. The cases cover new
 * arrays, resized arrays, the limit of 256 cabinets on a port, rear edit and the panel's array
 * size.
 */
#include "CanvasFixture.h"
#include "CanvasToolBar.h"
#include "ToolButton.h"

using Numbers = QList<int>;

// The array of StartWithSpacedArray() stands on this layer, so that a resize can be seen to keep
// cabinets where they belong.
const QUuid kArrayLayer = MakeDemoId(DEMO_ID_LAYER, 7);

// Each value is one row of leavingTellsTheHostOfTheTipAtOnce(). LEAVE_BY_HOST is what the chain of
// conditions there ends in, so a new value needs a branch of its own.
enum EnLeaving
{
    LEAVE_BY_ESCAPE,
    LEAVE_BY_KEYPAD_ENTER,
    LEAVE_BY_SPACE,
    LEAVE_BY_RIGHT_CLICK,
    LEAVE_BY_EXIT_BUTTON,
    LEAVE_BY_ESCAPE_ON_THE_TOOLBAR,
    LEAVE_BY_MENU,
    LEAVE_BY_HOST,
};

// The mouse positions in the cases rest on square cabinets with a side of 128: a block of 3 x 2 at
// (200, 200) covers 200 to 583 across and 200 to 455 down.
class CCanvasAddingTest : public QObject
{
    Q_OBJECT

    void StartAdding(int nType = DEMO_TYPE_SQUARE)
    {
        // The type comes first, as the size set below is read back from the parameters of the type
        // to add.
        g_pRuntimeControl->SetAddCabinetType(nType);
        const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
        g_pRuntimeControl->SetAddCabinetSize({param.nWidth, param.nHeight});
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_ADD);
        m_pWall->Show();
    }

    /// A selected array of 3 x 2 at (200, 200), wired by columns from the top left.
    void StartWithArray(int nAddType = DEMO_TYPE_SQUARE)
    {
        AddBlock({200, 200}, {3, 2});
        // Entry i is the place of cabinet i in the string, with the cabinets counted row by row.
        // The string goes down the left column (0, 3), up the middle one (4, 1) and down the right
        // one (2, 5).
        const Numbers positions{0, 3, 4, 1, 2, 5};
        for (int i = 0; i < positions.size(); ++i)
            g_pCabinetControl->SetTopologyIndex(CabinetId(i), positions[i]);
        SelectCabinets({0, 1, 2, 3, 4, 5});
        StartAdding(nAddType);
    }

    /// A selected array of 3 x 2 square cabinets at (200, 200), spaced by the pitch and wired by columns from the top
    /// left, its middle column moved out of line by that offset. It is a group on a layer of its own, and its middle
    /// cabinet at the bottom is locked.
    QUuid StartWithSpacedArray(QSize pitch, QPoint outOfLine = {})
    {
        const SLayerRecord layer{kArrayLayer, "Array", 1, true};
        g_pCanvasControl->AddLayer(layer);
        const Numbers positions{0, 3, 4, 1, 2, 5};
        QList<SCabinetInfo> cabinets;
        for (int i = 0; i < positions.size(); ++i) {
            SCabinetInfo cabinet;
            cabinet.id = CabinetId(i);
            cabinet.layerId = kArrayLayer;
            cabinet.nType = DEMO_TYPE_SQUARE;
            // i % 3 is the column and i / 3 the row. With a pitch of 160 x 150, cabinet 4 stands
            // at 200 + 160 = 360 and 200 + 150 = 350. Only cabinets 1 and 4 take the offset.
            cabinet.nX = 200 + i % 3 * pitch.width() + (i % 3 == 1 ? outOfLine.x() : 0);
            cabinet.nY = 200 + i / 3 * pitch.height() + (i % 3 == 1 ? outOfLine.y() : 0);
            cabinet.nTopologyIndex = positions[i];
            cabinet.bLocked = i == 4;
            cabinets.append(cabinet);
        }
        g_pCabinetControl->AddCabinets(cabinets);
        const QUuid groupId = AddGroup({0, 1, 2, 3, 4, 5});
        SelectCabinets({0, 1, 2, 3, 4, 5});
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartAdding();
        return groupId;
    }

    /// The port's string as "column,row" from an origin, with "?" for a cabinet off the lattice.
    static QString DescribeString(QPoint origin, int nPort = 0, QSize pitch = {kSide, kSide})
    {
        // Keyed by the place in the string, so that the values come out in wiring order. A
        // multimap keeps cabinets that share a place, where a plain map would silently drop one.
        QMultiMap<int, QString> cells;
        for (const SCabinetInfo& cabinet : AllCabinets()) {
            const QPoint pt = QPoint(cabinet.nX, cabinet.nY) - origin;
            // Only whole multiples of the pitch pass, so the divisions below are exact, also for
            // the negative cells left of the origin or above it.
            const bool bOnLattice = pt.x() % pitch.width() == 0 && pt.y() % pitch.height() == 0;
            if (cabinet.nPort == nPort)
                cells.insert(cabinet.nTopologyIndex,
                             bOnLattice ? QString("%1,%2").arg(pt.x() / pitch.width()).arg(pt.y() / pitch.height())
                                        : "?");
        }
        // Places must run from 0 without a gap or a duplicate. With 0, 1, 3 the last key is 3
        // instead of 2; with 0, 1, 1 there are two different keys for three cabinets. The port
        // needs at least one cabinet, as lastKey() may not be called on an empty map.
        const bool bNumbered = cells.uniqueKeys().size() == cells.size() && cells.lastKey() == cells.size() - 1;
        return bNumbered ? cells.values().join(' ') : "misnumbered";
    }

    std::unique_ptr<CCanvasFixture> m_pWall;

private slots:
    void init() { m_pWall = std::make_unique<CCanvasFixture>(); }
    // Without this, two fixtures would live at once for a moment: init() builds the new one before
    // the assignment destroys the old one.
    void cleanup() { m_pWall.reset(); }

    void dragsOutAnArray_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("strString");

        using P = QList<QPoint>;
        // The first cabinet is centred on the mouse: 364 - 64 = 300, the origin that the strings
        // are counted from.
        QTest::newRow("click") << P{{364, 364}} << "0,0";
        // The end lies 300 to the right of the origin and 180 below it, which is column 2 and row
        // 1, so the array has 3 x 2 cabinets. As the mouse goes down first, the string runs by
        // columns.
        QTest::newRow("down first") << P{{364, 364}, {370, 480}, {600, 480}} << "0,0 0,1 1,1 1,0 2,0 2,1";
        // 240 is only 60 short of the origin, but that is already cell -1. The cabinet that was
        // pressed first stays the start of the string.
        QTest::newRow("left first") << P{{364, 364}, {240, 360}, {240, 240}} << "0,0 -1,0 -1,-1 0,-1";
    }

    void dragsOutAnArray()
    {
        QFETCH(QList<QPoint>, path);
        StartAdding();
        m_pWall->Drag(path);
        VERIFY_IN_STEP(*m_pWall);
        QTEST(DescribeString({300, 300}), "strString");
        QCOMPARE(SelectedCabinets().size(), AllCabinets().size());
        // One record for the whole drag, however many cabinets it adds.
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_ADD_CABINET});
        QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), (Numbers{25, 26}));
    }

    void addsAGroupAgainstItsNeighbour()
    {
        AddBlock({300, 300}, {1, 1});
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartAdding();
        // Centred on the mouse, the first cabinet would stand at (446, 311). The expected cell 1,0
        // is (428, 300), so it has been drawn flush against the neighbour, which ends at 427. The
        // second one follows in cell 2,0.
        m_pWall->Drag({{510, 375}, {640, 375}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({300, 300}), "0,0 1,0 2,0");
        // The neighbour begins the string of three but stays out of the new group.
        QCOMPARE(m_pWall->Items<CCabinetGroupItem>().value(0)->GetCabinets().size(), 2);

        m_pWall->Click({900, 100}, Qt::RightButton);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
        QCOMPARE(SelectedCabinets(), Numbers());
        m_pWall->Menu(MENU_UNDO);
        VERIFY_IN_STEP(*m_pWall);
        QVERIFY(AllCabinets().size() == 1 && AllGroups().isEmpty());
    }

    void aNewArrayKeepsItsShapeAtTheScenesEdge()
    {
        StartAdding();
        // Leaves two cabinets, at 300 and 428. Escape then ends the adding, so that the next drag
        // moves them instead of adding more.
        m_pWall->Drag({{364, 364}, {490, 370}});
        QTest::keyClick(m_pWall->View(), Qt::Key_Escape);
        // The drag asks for 445 to the left and 315 up, more than either cabinet has room for.
        // Stopped one by one, both would end in the same corner; the array has to stop as a whole.
        m_pWall->Drag({{450, 320}, {5, 5}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({}), "0,0 1,0");
    }

    void keepsAPortWithinItsLimit()
    {
        AddBlock({0, 800}, {25, 10});
        StartAdding();
        // The block holds 250 cabinets, which leaves room for 6. The drag spans 4 columns and 2
        // rows, so 2 of the 8 are left out.
        m_pWall->Drag({{164, 164}, {560, 280}});
        QCOMPARE(AllCabinets().size(), 256);

        // The store has not yet heard of the redo when the press comes.
        m_pWall->Menu(MENU_UNDO);
        m_pWall->Settle();
        m_pWall->Menu(MENU_REDO);
        // With the redo counted the port is full, so the click must add nothing and leave no
        // second record.
        m_pWall->Click({900, 164});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 256);
        QCOMPARE(m_pWall->History().size(), 1);
    }

    void refusesWhatCannotBeAdded()
    {
        // The library knows this type, but with a width of 0 no number of columns can be worked
        // out from a drag.
        SCabinetParam flat;
        flat.nType = 0x030303;
        flat.id = QUuid::createUuid();
        flat.nWidth = 0;
        m_pWall->Sim().CabinetLib().AddType(flat);
        for (const int nType : {0, flat.nType}) {
            StartAdding(nType);
            m_pWall->Drag({{164, 164}, {560, 280}});
        }
        // The type is a usable one again; now there is no port whose string could take the
        // cabinet.
        m_pWall->Sim().Runtime().SetCurrentOutputPort(kNoPort);
        StartAdding();
        m_pWall->Click({164, 164});
        VERIFY_IN_STEP(*m_pWall);
        QVERIFY(AllCabinets().isEmpty());

        // A refusal does not end the mode, so Escape still has something to leave.
        QTest::keyClick(m_pWall->View(), Qt::Key_Escape);
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
    }

    void aCommandDropsThePreview()
    {
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartWithArray();
        // The first press is on the right edge of the array and starts a resize, the second on
        // empty canvas and starts a new array. A move of 130 is more than one cabinet, so both
        // show additional items.
        for (const QPoint ptPress : {QPoint(583, 300), QPoint(900, 164)}) {
            m_pWall->Press(ptPress);
            m_pWall->Move(ptPress + QPoint(130, 130));
            QVERIFY(m_pWall->Items<CCabinetItem>().size() > 6);
            // The command arrives with the button still down. The release after it must find no
            // preview to turn into cabinets.
            m_pWall->Menu(MENU_UNDO);
            m_pWall->Release(ptPress + QPoint(130, 130));
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(AllCabinets().size(), 6);
        }
    }

    void leavingTellsTheHostOfTheTipAtOnce_data()
    {
        QTest::addColumn<int>("nRoad");
        QTest::newRow("Escape") << int{LEAVE_BY_ESCAPE};
        QTest::newRow("keypad Enter") << int{LEAVE_BY_KEYPAD_ENTER};
        QTest::newRow("Space") << int{LEAVE_BY_SPACE};
        QTest::newRow("right click") << int{LEAVE_BY_RIGHT_CLICK};
        QTest::newRow("Exit") << int{LEAVE_BY_EXIT_BUTTON};
        QTest::newRow("Escape on the toolbar") << int{LEAVE_BY_ESCAPE_ON_THE_TOOLBAR};
        QTest::newRow("menu") << int{LEAVE_BY_MENU};
        QTest::newRow("host") << int{LEAVE_BY_HOST};
    }

    /// The pointer stays on the canvas, so no entering of the view shows the new tip: the host has to be told.
    void leavingTellsTheHostOfTheTipAtOnce()
    {
        QFETCH(int, nRoad);
        AddBlock({300, 300}, {1, 1});
        m_pWall->Show();
        auto* pBar = m_pWall->Find<CCanvasToolBar>();
        QString strShown; // what the host's status bar shows
        QObject::connect(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalUpdateStatusTip, pBar,
                         [&] { strShown = m_pWall->View()->statusTip(); });
        const QString strCanvasTip = m_pWall->View()->statusTip();

        // Compares text and tooltip, as a button may show only an icon, and passes over hidden
        // buttons. Null means that none fits.
        const auto findButton = [&](const QString& strText) {
            for (QAbstractButton* pButton : pBar->findChildren<QAbstractButton*>()) {
                if (pButton->isVisible() && (pButton->text() == strText || pButton->toolTip() == strText))
                    return pButton;
            }
            return static_cast<QAbstractButton*>(nullptr);
        };
        // The tool's value serves as an index into the bar's direct children, so their order has
        // to match the enumeration. Buttons nested deeper would shift the index and are left out.
        QTest::mouseClick(pBar->findChildren<CToolButton*>(QString(), Qt::FindDirectChildrenOnly)
                              .at(CCanvasToolBar::TOOL_ADD_CABINET),
                          Qt::LeftButton);
        m_pWall->Move({700, 700});
        m_pWall->Settle();
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_ADD);
        // From here on only the signal changes strShown, so the tip for adding stays in it unless
        // the host is told.
        strShown = m_pWall->View()->statusTip(); // as the pointer entered the view
        QVERIFY(strShown.startsWith("Click to add cabinets"));
        const QStringList before = DescribeWall();

        if (nRoad == LEAVE_BY_ESCAPE) {
            QTest::keyClick(m_pWall->View(), Qt::Key_Escape);
        } else if (nRoad == LEAVE_BY_KEYPAD_ENTER) {
            QTest::keyClick(m_pWall->View(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (nRoad == LEAVE_BY_SPACE) {
            QTest::keyPress(m_pWall->View(), Qt::Key_Space);
            QTest::keyRelease(m_pWall->View(), Qt::Key_Space);
        } else if (nRoad == LEAVE_BY_RIGHT_CLICK) {
            m_pWall->Click({700, 700}, Qt::RightButton);
        } else if (nRoad == LEAVE_BY_EXIT_BUTTON) {
            QAbstractButton* pExit = findButton("Exit");
            QVERIFY(pExit);
            QTest::mouseClick(pExit, Qt::LeftButton);
        } else if (nRoad == LEAVE_BY_ESCAPE_ON_THE_TOOLBAR) {
            QTest::keyClick(pBar, Qt::Key_Escape);
        } else if (nRoad == LEAVE_BY_MENU) {
            m_pWall->Menu(MENU_EDIT_TOPOLOGY);
        } else {
            // The mode changes through the controls alone, without any input to the canvas.
            g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
        }
        // Runs the event loop until the tip arrives. The second comparison below catches a late
        // signal that would replace it again.
        QTRY_COMPARE(strShown, strCanvasTip);
        QVERIFY(g_pRuntimeControl->GetOperateMode() != OPERATE_MODE_ADD);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(strShown, strCanvasTip);
        QVERIFY(m_pWall->History().isEmpty());
        QCOMPARE(DescribeWall(), before);
    }

    void resizesByAHandle_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("strString");
        QTest::addColumn<Numbers>("records");

        using P = QList<QPoint>;
        const Numbers added{OPERATE_ADD_CABINET};
        // 585 to 713 is one cabinet of 128, so there is a fourth column. The string ended at the
        // bottom of the third and goes on from there.
        QTest::newRow("wider") << P{{585, 300}, {713, 300}} << "0,0 0,1 1,1 1,0 2,0 2,1 3,1 3,0" << added;
        // The bottom right corner moves by -128 and +128, which turns 3 x 2 into 2 x 3.
        QTest::newRow("narrower and higher") << P{{583, 455}, {455, 583}} << "0,0 0,1 0,2 1,2 1,1 1,0" << added;
        // The top left corner is pulled beyond the bottom right one. The array does not turn over
        // but shrinks to the cabinet at the fixed corner, cell 2,1.
        QTest::newRow("past the other side") << P{{200, 200}, {900, 700}} << "2,1" << added;
        QTest::newRow("no move") << P{{585, 300}} << "0,0 0,1 1,1 1,0 2,0 2,1" << Numbers();
        // This asks for more than 20 columns and 20 rows, far above 256. A new array is cut to
        // fit, but a resize is refused as a whole.
        QTest::newRow("over the limit") << P{{583, 455}, {3000, 3000}} << "0,0 0,1 1,1 1,0 2,0 2,1" << Numbers();
    }

    /// The adding type has another size, and the items are rebuilt in the middle of the gesture.
    void resizesByAHandle()
    {
        QFETCH(QList<QPoint>, path);
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartWithArray(DEMO_TYPE_WIDE);
        const QUuid groupId = AddGroup({0, 1, 2, 3, 4, 5});
        m_pWall->Settle();

        m_pWall->Press(path.first());
        m_pWall->View()->UpdateCabinetItem();
        if (path.size() > 1)
            m_pWall->Move(path.last());
        m_pWall->Release(path.last());
        VERIFY_IN_STEP(*m_pWall);
        QTEST(DescribeString({200, 200}), "strString");
        // The cabinets added by the resize take the type of the array and its group, not the wide
        // type that is set for adding.
        for (const SCabinetInfo& cabinet : AllCabinets())
            QVERIFY(cabinet.groupId == groupId && cabinet.bSelected && cabinet.nType == DEMO_TYPE_SQUARE);
        QTEST(m_pWall->History(), "records");
    }

    void rearEditKeepsNewCabinetsInTheControls_data()
    {
        QTest::addColumn<bool>("bResize");
        QTest::newRow("an array dragged out to the right") << false;
        QTest::newRow("an array widened by its right handle") << true;
    }

    /// The scene's right is the controls' left in rear edit: an array that grows to the right ends there, as one that
    /// grows to the left does in the edit view.
    void rearEditKeepsNewCabinetsInTheControls()
    {
        QFETCH(bool, bResize);
        g_pCanvasControl->SetViewScale(0.25F);
        g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        StartWithArray();
        VERIFY_IN_STEP(*m_pWall);
        const QStringList before = DescribeWall();
        // The block was placed in the coordinates of the controls, while the mouse works in the
        // mirrored scene.
        const QRect rcArray = CCanvasFixture::Store()->MirrorInRearEdit(QRect(200, 200, 3 * kSide, 2 * kSide));
        const QPoint ptStart = bResize ? QPoint(rcArray.right() + 1, rcArray.center().y()) : QPoint(2000, 700);
        m_pWall->Drag({ptStart, ptStart + QPoint(400, 0), ptStart + QPoint(12000, 0)});
        VERIFY_IN_STEP(*m_pWall);

        const QMap<QUuid, SCabinetInfo> cabinets = AllCabinets();
        // This also protects the search below, which dereferences its result and so needs a map
        // that is not empty.
        QVERIFY(cabinets.size() > 6);
        const int nLeftmost = std::min_element(cabinets.cbegin(), cabinets.cend(), [](const auto& a, const auto& b) {
                                  return a.nX < b.nX;
                              })->nX;
        // The array has to go as far as whole cabinets fit. Widened from 200 it reaches 200 - 128
        // = 72; one more column would start at -56.
        QVERIFY2(nLeftmost >= 0 && nLeftmost < kSide, qPrintable(QString::number(nLeftmost)));
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_ADD_CABINET});
        VERIFY_UNDONE_AND_REDONE(*m_pWall, before, DescribeWall());
    }

    void aGrownArrayIsWiredInBothViewsAlike_data()
    {
        QTest::addColumn<bool>("bRearEdit");
        QTest::addColumn<int>("nCabinets");     // in a row, wired from the left
        QTest::addColumn<bool>("bToTheLeft");   // of the controls, which is the right of the scene in rear edit
        QTest::addColumn<QString>("strString"); // from three columns left of the first cabinet
        for (const bool bRearEdit : {false, true}) {
            const char* pszView = bRearEdit ? "rear edit" : "edit view";
            QTest::addRow("%s, a cabinet, to the left", pszView) << bRearEdit << 1 << true << "0,0 1,0 2,0 3,0";
            QTest::addRow("%s, a cabinet, to the right", pszView) << bRearEdit << 1 << false << "3,0 4,0 5,0 6,0";
            QTest::addRow("%s, a pair, to the left", pszView) << bRearEdit << 2 << true << "0,0 1,0 2,0 3,0 4,0";
        }
    }

    /// Rear edit shows the wall mirrored; an array grown there is wired as the same array grown in the edit view,
    /// also where the array has no string to follow.
    void aGrownArrayIsWiredInBothViewsAlike()
    {
        QFETCH(bool, bRearEdit);
        QFETCH(int, nCabinets);
        QFETCH(bool, bToTheLeft);
        constexpr QPoint kFirst{1000, 200};
        if (bRearEdit)
            g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        AddBlock(kFirst, {nCabinets, 1});
        Numbers cabinets;
        for (int i = 0; i < nCabinets; ++i) {
            g_pCabinetControl->SetTopologyIndex(CabinetId(i), i);
            cabinets.append(i);
        }
        SelectCabinets(cabinets);
        StartAdding();
        VERIFY_IN_STEP(*m_pWall);

        const QRect rcArray = CCanvasFixture::Store()->MirrorInRearEdit(QRect(kFirst, QSize(nCabinets * kSide, kSide)));
        // Rear edit swaps the sides: to grow to the left in the controls there, the right edge in
        // the scene is pulled (true != true gives false).
        const bool bOnTheSceneLeft = bToTheLeft != bRearEdit;
        // QRect::right() is the last column inside the rectangle, hence the + 1 to press on the
        // edge itself.
        const QPoint ptPress(bOnTheSceneLeft ? rcArray.left() : rcArray.right() + 1, rcArray.center().y());
        m_pWall->Drag({ptPress, ptPress + QPoint((bOnTheSceneLeft ? -3 : 3) * kSide, 0)});
        VERIFY_IN_STEP(*m_pWall);
        QTEST(DescribeString(kFirst - QPoint(3 * kSide, 0)), "strString");
    }

    void resizingKeepsTheArraysCabinets_data()
    {
        QTest::addColumn<QSize>("pitch");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("travel"); // in cells
        QTest::addColumn<Numbers>("removed");
        QTest::addColumn<QString>("strString");
        QTest::addColumn<QPoint>("outOfLine"); // of the middle column

        // The right edge lies at 200 + 2 pitches + 127, the bottom edge at 200 + 1 pitch + 127.
        QTest::newRow("gaps, wider") << QSize(160, 150) << QPoint(647, 300) << QPoint(1, 0) << Numbers()
                                     << "0,0 0,1 1,1 1,0 2,0 2,1 3,1 3,0" << QPoint();
        // The left edge moves right by one pitch, so the left column goes, cabinets 0 and 3, and
        // the string now begins at 1,0.
        QTest::newRow("gaps, narrower") << QSize(160, 150) << QPoint(200, 300) << QPoint(1, 0) << Numbers{0, 3}
                                        << "1,0 1,1 2,1 2,0" << QPoint();
        QTest::newRow("wide gaps, higher") << QSize(256, 256) << QPoint(400, 583) << QPoint(0, 1) << Numbers()
                                           << "0,0 0,1 0,2 1,2 1,1 1,0 2,0 2,1 2,2" << QPoint();
        QTest::newRow("wide gaps, lower")
            << QSize(256, 256) << QPoint(400, 583) << QPoint(0, -1) << Numbers{3, 4, 5} << "0,0 1,0 2,0" << QPoint();
        // At a pitch of 100 neighbours overlap by 28. Columns are counted by the pitch: a travel
        // of 200 adds two, where the cabinet's own width would give only one.
        QTest::newRow("overlaps, wider") << QSize(100, 100) << QPoint(527, 300) << QPoint(2, 0) << Numbers()
                                         << "0,0 0,1 1,1 1,0 2,0 2,1 3,1 3,0 4,0 4,1" << QPoint();
        // The middle column stands 3 px low; the row added above it keeps clear of the cabinets below.
        QTest::newRow("a column out of line, higher")
            << QSize(128, 128) << QPoint(400, 201) << QPoint(0, -1) << Numbers() << "0,-1 0,0 0,1 ? ? 1,-1 2,-1 2,0 2,1"
            << QPoint(0, 3);
    }

    /// A cabinet that stays is the same cabinet afterwards, and undo and redo take the wall back and forth exactly.
    void resizingKeepsTheArraysCabinets()
    {
        QFETCH(QSize, pitch);
        QFETCH(QPoint, press);
        QFETCH(QPoint, travel);
        QFETCH(Numbers, removed);
        QFETCH(QPoint, outOfLine);
        const QUuid groupId = StartWithSpacedArray(pitch, outOfLine);
        const QStringList before = DescribeWall();

        m_pWall->Drag({press, press + QPoint(travel.x() * pitch.width(), travel.y() * pitch.height())});
        VERIFY_IN_STEP(*m_pWall);
        QTEST(DescribeString({200, 200}, 0, pitch), "strString");
        for (int i = 0; i < 6; ++i) {
            const SCabinetInfo cabinet = Cabinet(i);
            // Cabinet() returns a null id for a cabinet that is gone, so each of the first six
            // must be either listed as removed or still there.
            QCOMPARE(cabinet.id.isNull(), removed.contains(i));
            const QPoint ptCell(200 + i % 3 * pitch.width(), 200 + i / 3 * pitch.height());
            if (!cabinet.id.isNull())
                QVERIFY(QPoint(cabinet.nX, cabinet.nY) == ptCell + (i % 3 == 1 ? outOfLine : QPoint()) &&
                        cabinet.layerId == kArrayLayer && cabinet.bLocked == (i == 4) && cabinet.groupId == groupId);
        }
        // With a pitch below the cabinet's side the faces overlap on purpose, so only the other
        // rows are checked pair by pair.
        if (pitch.width() >= kSide && pitch.height() >= kSide) {
            const QList<SCabinetInfo> cabinets = AllCabinets().values();
            const auto face = [](const SCabinetInfo& c) { return QRect(c.nX, c.nY, c.nWidth, c.nHeight); };
            for (int i = 0; i < cabinets.size(); ++i) {
                for (int j = i + 1; j < cabinets.size(); ++j)
                    QVERIFY2(!face(cabinets[i]).intersects(face(cabinets[j])), qPrintable(DescribeWall().join('\n')));
            }
        }
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_ADD_CABINET});

        VERIFY_UNDONE_AND_REDONE(*m_pWall, before, DescribeWall());
    }

    void resizesALargeArray()
    {
        AddBlock({200, 200}, {15, 15});
        StartAdding();
        m_pWall->Menu(MENU_SELECT_ALL);
        // One more column of 15 makes 225 + 15 = 240, still within the limit of 256.
        m_pWall->Drag({{200, 300}, {72, 300}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 240);
    }

    void thePanelLaysTheArrayOutAgain()
    {
        StartWithArray();
        // None of these may touch the array: no value at all, a size with a zero, and one whose
        // product, 2 to the power of 32, wraps to 0 in 32 bits and would pass a check of the
        // product alone.
        for (const QVariant& size : {QVariant(), QVariant(QSize(0, 3)), QVariant(QSize(65536, 65536))})
            m_pWall->Property(PROPERTY_ARRAY_SIZE, size);
        QCOMPARE(AllCabinets().firstKey(), CabinetId(0));

        // A single row does not show the pattern, yet it is remembered.
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 2));
        // The first number counts the rows and the second the columns: the string below shows
        // three rows of two, again wired by columns.
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(3, 2));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({200, 200}), "0,0 0,1 0,2 1,2 1,1 1,0");
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_ADD_CABINET, OPERATE_ADD_CABINET}));

        // The size that it has already changes nothing.
        const QList<QUuid> ids = AllCabinets().keys();
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(3, 2));
        VERIFY_IN_STEP(*m_pWall);
        // Equal ids show that the cabinets were kept, not replaced by others in the same places.
        QCOMPARE(AllCabinets().keys(), ids);
        QCOMPARE(m_pWall->History(), (Numbers{OPERATE_ADD_CABINET, OPERATE_ADD_CABINET}));
    }

    void cabinetsOfOtherPortsMakeNoRoom()
    {
        // 16 x 16 fills port 0 with 256 cabinets. The next block is on port 1, where cabinet 256
        // is the first of two.
        AddBlock({0, 0}, {16, 16}, 0);
        AddBlock({0, 3000}, {2, 1}, 1);
        SelectCabinets({0, 256});
        StartAdding();
        // Two cabinets would have to go on port 0. Replacing cabinet 0 frees one place there, and
        // 255 + 2 is one too many; removing cabinet 256 frees a place only on port 1.
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 2));
        QCOMPARE(SelectedCabinets(), (Numbers{0, 256}));

        // One cabinet fits, as 255 + 1 = 256. It takes the corner at 0,0 but the last place in the
        // string, and the cabinet left on port 1 moves up to place 0.
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 1));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({0, 3000}, 1), "1,0");
        QVERIFY(DescribeString({}).endsWith("15,15 0,0"));
    }
};

VIEWAREA_TEST_MAIN(CCanvasAddingTest)
#include "CanvasAddingTest.moc"
