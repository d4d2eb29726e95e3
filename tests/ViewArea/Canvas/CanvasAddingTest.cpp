#include "CanvasFixture.h"

using Numbers = QList<int>;

class CCanvasAddingTest : public QObject
{
    Q_OBJECT

    void StartAdding(int nType = DEMO_TYPE_SQUARE)
    {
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
        const Numbers positions{0, 3, 4, 1, 2, 5};
        for (int i = 0; i < positions.size(); ++i)
            g_pCabinetControl->SetTopologyIndex(CabinetId(i), positions[i]);
        SelectCabinets({0, 1, 2, 3, 4, 5});
        StartAdding(nAddType);
    }

    /// The port's string as "column,row" from an origin, with "?" for a cabinet off the lattice.
    static QString DescribeString(QPoint origin, int nPort = 0)
    {
        QMultiMap<int, QString> cells;
        for (const SCabinetInfo& cabinet : AllCabinets()) {
            const QPoint pt = QPoint(cabinet.nX, cabinet.nY) - origin;
            const bool bOnLattice = pt.x() % kSide == 0 && pt.y() % kSide == 0;
            if (cabinet.nPort == nPort)
                cells.insert(cabinet.nTopologyIndex,
                             bOnLattice ? QString("%1,%2").arg(pt.x() / kSide).arg(pt.y() / kSide) : "?");
        }
        const bool bNumbered = cells.uniqueKeys().size() == cells.size() && cells.lastKey() == cells.size() - 1;
        return bNumbered ? cells.values().join(' ') : "misnumbered";
    }

    std::unique_ptr<CCanvasFixture> m_pWall;

private slots:
    void init() { m_pWall = std::make_unique<CCanvasFixture>(); }
    void cleanup() { m_pWall.reset(); }

    void dragsOutAnArray_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("strString");

        using P = QList<QPoint>;
        QTest::newRow("click") << P{{364, 364}} << "0,0";
        QTest::newRow("down first") << P{{364, 364}, {370, 480}, {600, 480}} << "0,0 0,1 1,1 1,0 2,0 2,1";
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
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_ADD_CABINET});
        QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), (Numbers{25, 26}));
    }

    void addsAGroupAgainstItsNeighbour()
    {
        AddBlock({300, 300}, {1, 1});
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartAdding();
        m_pWall->Drag({{510, 375}, {640, 375}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({300, 300}), "0,0 1,0 2,0");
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
        m_pWall->Drag({{364, 364}, {490, 370}});
        QTest::keyClick(m_pWall->View(), Qt::Key_Escape);
        m_pWall->Drag({{450, 320}, {5, 5}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({}), "0,0 1,0");
    }

    void keepsAPortWithinItsLimit()
    {
        AddBlock({0, 800}, {25, 10});
        StartAdding();
        m_pWall->Drag({{164, 164}, {560, 280}});
        QCOMPARE(AllCabinets().size(), 256);

        // The store has not yet heard of the redo when the press comes.
        m_pWall->Menu(MENU_UNDO);
        m_pWall->Settle();
        m_pWall->Menu(MENU_REDO);
        m_pWall->Click({900, 164});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 256);
        QCOMPARE(m_pWall->History().size(), 1);
    }

    void refusesWhatCannotBeAdded()
    {
        SCabinetParam flat;
        flat.nType = 0x030303;
        flat.id = QUuid::createUuid();
        flat.nWidth = 0;
        m_pWall->Sim().CabinetLib().AddType(flat);
        for (const int nType : {0, flat.nType}) {
            StartAdding(nType);
            m_pWall->Drag({{164, 164}, {560, 280}});
        }
        m_pWall->Sim().Runtime().SetCurrentOutputPort(kNoPort);
        StartAdding();
        m_pWall->Click({164, 164});
        VERIFY_IN_STEP(*m_pWall);
        QVERIFY(AllCabinets().isEmpty());

        QTest::keyClick(m_pWall->View(), Qt::Key_Escape);
        QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
    }

    void aCommandDropsThePreview()
    {
        m_pWall->Sim().Runtime().SetAddArrayAsGroup(true);
        StartWithArray();
        for (const QPoint ptPress : {QPoint(583, 300), QPoint(900, 164)}) {
            m_pWall->Press(ptPress);
            m_pWall->Move(ptPress + QPoint(130, 130));
            QVERIFY(m_pWall->Items<CCabinetItem>().size() > 6);
            m_pWall->Menu(MENU_UNDO);
            m_pWall->Release(ptPress + QPoint(130, 130));
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(AllCabinets().size(), 6);
        }
    }

    void resizesByAHandle_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("strString");

        using P = QList<QPoint>;
        QTest::newRow("wider") << P{{585, 300}, {713, 300}} << "0,0 0,1 1,1 1,0 2,0 2,1 3,1 3,0";
        QTest::newRow("narrower and higher") << P{{583, 455}, {455, 583}} << "0,0 0,1 0,2 1,2 1,1 1,0";
        QTest::newRow("past the other side") << P{{200, 200}, {900, 700}} << "2,1";
        QTest::newRow("no move") << P{{585, 300}} << "0,0 0,1 1,1 1,0 2,0 2,1";
        QTest::newRow("over the limit") << P{{583, 455}, {3000, 3000}} << "0,0 0,1 1,1 1,0 2,0 2,1";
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
        for (const SCabinetInfo& cabinet : AllCabinets())
            QVERIFY(cabinet.groupId == groupId && cabinet.bSelected && cabinet.nType == DEMO_TYPE_SQUARE);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_ADD_CABINET});
    }

    void resizesALargeArray()
    {
        AddBlock({200, 200}, {15, 15});
        StartAdding();
        m_pWall->Menu(MENU_SELECT_ALL);
        m_pWall->Drag({{200, 300}, {72, 300}});
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(AllCabinets().size(), 240);
    }

    void thePanelLaysTheArrayOutAgain()
    {
        StartWithArray();
        for (const QVariant& size : {QVariant(), QVariant(QSize(0, 3)), QVariant(QSize(65536, 65536))})
            m_pWall->Property(PROPERTY_ARRAY_SIZE, size);
        QCOMPARE(AllCabinets().firstKey(), CabinetId(0));

        // A single row does not show the pattern, yet it is remembered.
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 2));
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(3, 2));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({200, 200}), "0,0 0,1 0,2 1,2 1,1 1,0");
        QCOMPARE(m_pWall->History(), Numbers());
    }

    void cabinetsOfOtherPortsMakeNoRoom()
    {
        AddBlock({0, 0}, {16, 16}, 0);
        AddBlock({0, 3000}, {2, 1}, 1);
        SelectCabinets({0, 256});
        StartAdding();
        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 2));
        QCOMPARE(SelectedCabinets(), (Numbers{0, 256}));

        m_pWall->Property(PROPERTY_ARRAY_SIZE, QSize(1, 1));
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(DescribeString({0, 3000}, 1), "1,0");
        QVERIFY(DescribeString({}).endsWith("15,15 0,0"));
    }
};

VIEWAREA_TEST_MAIN(CCanvasAddingTest)
#include "CanvasAddingTest.moc"
