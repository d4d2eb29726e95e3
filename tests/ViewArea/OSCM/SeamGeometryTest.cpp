/*
 * Checks the geometry beneath seam selection without a view: how a cabinet is divided into modules
 * and seam lines, how a line becomes a strip inside its cabinet, and how the finder picks seams
 * and cabinets near a point. Cabinet items are built directly from records and stand in no scene.
 * They read the selection mode from the shared canvas data when asked, so the mode can change
 * after an item is made.
 */
#include "CabinetFinder.h"
#include "CabinetRectItem.h"
#include "CanvasViewData.h"
#include "TestMain.h"

#include <QRandomGenerator>

namespace {

// Takes rows before columns, the reverse of QSize's width and height. The caller owns the item and
// must keep it alive while a finder holds its pointer.
std::unique_ptr<CCabinetRectItem> MakeCabinet(const QRect& rect, int nRows, int nColumns, int nIndex = 0)
{
    SCanvasCabinetRecord record;
    record.SetRect(rect);
    record.m_nTopologyIndex = nIndex;
    record.m_nExtra1 = nRows;
    record.m_nExtra2 = nColumns;
    auto pItem = std::make_unique<CCabinetRectItem>(rect.width(), rect.height());
    pItem->setPos(rect.topLeft());
    pItem->SetInfo(record);
    return pItem;
}

void SetMode(int nMode)
{
    CCanvasViewData::GetInstance()->SetOSCMSelectMode(nMode);
}

} // namespace

class CSeamGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row as well, so rows that depend on a mode set it themselves.
    void cleanup() { DestroyStores(); }

    void dividesACabinet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("modules");
        QTest::addColumn<QRectF>("lastModule");
        QTest::addColumn<QList<int>>("counts"); // modules; vertical, horizontal and edge seams
        const QRectF whole(10, 20, 100, 60);

        QTest::newRow("one module") << QSize(100, 60) << QSize(1, 1) << whole << QList{1, 2, 2, 4};
        // Counts of 0 are treated as 1, giving the same result as the row above.
        QTest::newRow("none") << QSize(100, 60) << QSize(0, 0) << whole << QList{1, 2, 2, 4};
        // 100 / 3 gives columns of 33 and the last takes the rest: it starts at 10 + 66 = 76 and
        // is 34 wide. Four vertical lines in 2 rows make 8 seams, three horizontal ones in 3
        // columns make 9, and the edges 4 + 6 = 10.
        QTest::newRow("remainder") << QSize(100, 60) << QSize(3, 2) << QRectF(76, 50, 34, 30) << QList{6, 8, 9, 10};
        // 3 / 4 is 0, so the columns collapse into one of the full width while the two rows
        // remain.
        QTest::newRow("too narrow") << QSize(3, 60) << QSize(4, 2) << QRectF(10, 50, 3, 30) << QList{2, 4, 3, 6};
    }

    void dividesACabinet()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, modules);
        const auto pItem = MakeCabinet({{10, 20}, size}, modules.height(), modules.width());
        SetMode(OSCM_SELECT_MODULE);
        QTEST(pItem->GetSelectRects().constLast(), "lastModule");
        QList<int> counts{pItem->GetSelectRects().size()};
        for (const int nMode : {OSCM_SELECT_VER_SEAM, OSCM_SELECT_HOR_SEAM, OSCM_SELECT_ALL_EDGE}) {
            SetMode(nMode);
            counts.append(static_cast<int>(pItem->GetSeamLines().size()));
        }
        QTEST(counts, "counts");
        // The module width is the plain quotient: 33 in the remainder row, not the last column's
        // 34, and 0 in the too narrow one.
        QCOMPARE(ToSeamInfo(pItem->MakeLineInfo({}, false)).nModuleWidth, size.width() / std::max(modules.width(), 1));
    }

    void turnsASeamIntoAStrip_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("bInner");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<bool>("bNearEdge");

        // An edge strip is 2 deep and lies inside the cabinet, so on the right it starts at 64 - 2
        // = 62. An inner strip is 4 deep and centred on its line. Only the left and top edges
        // count as near.
        QTest::newRow("left edge") << QLineF(0, 48, 0, 96) << false << QRect(0, 48, 2, 48) << true;
        QTest::newRow("right edge") << QLineF(64, 0, 64, 48) << false << QRect(62, 0, 2, 48) << false;
        QTest::newRow("top edge") << QLineF(32, 0, 64, 0) << false << QRect(32, 0, 32, 2) << true;
        QTest::newRow("bottom edge") << QLineF(0, 96, 32, 96) << false << QRect(0, 94, 32, 2) << false;
        QTest::newRow("between columns") << QLineF(32, 0, 32, 48) << true << QRect(30, 0, 4, 48) << false;
        QTest::newRow("between rows") << QLineF(0, 48, 32, 48) << true << QRect(0, 46, 32, 4) << false;
    }

    void turnsASeamIntoAStrip()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, bInner);
        // The line goes in at scene position and the strip comes out relative to the cabinet's
        // corner, so the offset (200, 300) must vanish.
        const SSeamInfo info = ToSeamInfo({3, 7, {200, 300, 64, 96}, line.translated(200, 300), bInner, 2, 2});
        QTEST(QRect(info.nX, info.nY, info.nWidth, info.nHeight), "strip");
        QTEST(info.bNearEdge, "bNearEdge");
        QCOMPARE(info.bNarrow, line.dx() == 0);
        QCOMPARE(info.bInner, bInner);
        // The module size follows from the counts: 64 / 2 = 32 and 96 / 2 = 48.
        QCOMPARE((QList{info.nPort, info.nIndex, info.nModuleWidth, info.nModuleHeight}), (QList{3, 7, 32, 48}));
    }

    void findsTheNearestSeams_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QLineF>("first");
        QTest::addColumn<QLineF>("second");
        // Fills in the mode column and returns the row, so that the rest can be streamed as usual.
        const auto row = [](const char* pszName, int nMode) -> QTestData& { return QTest::newRow(pszName) << nMode; };
        const QLineF none;
        const QLineF shared(128, 0, 128, 64);
        const QLineF inner(64, 0, 64, 64);

        // A distance of 49 is found and 50 is not. A lone seam is reported in the second line
        // while the first stays null.
        row("within reach", OSCM_SELECT_ALL_SEAM) << QPoint(-49, 30) << none << QLineF(0, 0, 0, 64);
        row("out of reach", OSCM_SELECT_ALL_SEAM) << QPoint(-50, 30) << none << none;
        // Both cabinets offer this edge, so the same line is reported twice.
        row("shared edge", OSCM_SELECT_ALL_SEAM) << QPoint(125, 30) << shared << shared;
        // The point is 4 from the edge at 256 and 6 from the one at 266; the nearer goes second.
        row("a gap of 10", OSCM_SELECT_VER_EDGE)
            << QPoint(260, 30) << QLineF(266, 0, 266, 64) << QLineF(256, 0, 256, 64);
        // The left cabinet's seam at 64 is 16 away and the edge at 128 is 48 away. Both are within
        // reach, yet neither is reported.
        row("candidates cancel", OSCM_SELECT_VER_SEAM) << QPoint(80, 30) << none << none;
        // The lines at 0 and 64 are both 32 away, and the one at 64 wins.
        row("the later of equals", OSCM_SELECT_VER_SEAM) << QPoint(32, 30) << none << inner;
        row("horizontal on a tie", OSCM_SELECT_ALL_SEAM) << QPoint(60, 60) << none << QLineF(0, 64, 64, 64);
        // The inner seam 1 away doesn't count in this mode, so the top edge 30 away is taken.
        row("edges only", OSCM_SELECT_ALL_EDGE) << QPoint(63, 30) << none << QLineF(0, 0, 64, 0);
    }

    void findsTheNearestSeams()
    {
        QFETCH(int, nMode);
        QFETCH(QPoint, point);
        SetMode(nMode);
        const auto pLeft = MakeCabinet({0, 0, 128, 128}, 2, 2);
        const auto pMiddle = MakeCabinet({128, 0, 128, 128}, 2, 2);
        // Starts at 266 instead of 256, which leaves the gap of 10.
        const auto pRight = MakeCabinet({266, 0, 128, 128}, 2, 2);
        SLineInfo first;
        SLineInfo second;
        CCabinetFinder({pLeft.get(), pMiddle.get(), pRight.get()}).FindSeamAt(point, first, second);
        QTEST(first.line, "first");
        QTEST(second.line, "second");
    }

    void theGridMissesNoCabinet()
    {
        // A fixed seed keeps the picks the same from run to run.
        QRandomGenerator random(1);
        const auto pick = [&random](int nLowest, int nEnd) { return random.bounded(nLowest, nEnd); };
        // Owns the items. Growing the vector moves the pointers but not the items, so the plain
        // pointers in cabinets stay valid.
        std::vector<std::unique_ptr<CCabinetRectItem>> items;
        CCabinetFinder::Cabinets cabinets;
        for (int i = 0; i < 60; ++i) {
            items.push_back(MakeCabinet({pick(-900, 900), pick(-900, 900), pick(8, 400), pick(8, 400)}, 2, 3, i));
            cabinets.push_back(items.back().get());
        }
        const CCabinetFinder finder(cabinets);

        for (int i = 0; i < 3000; ++i) {
            // Quarter steps from -1000 to just under 1250 also cover points between pixels and
            // beyond the wall's left and top.
            const QPointF point = QPointF(pick(-4000, 5000), pick(-4000, 5000)) / 4;
            const CCabinetRectItem* pFirstUnder = nullptr;
            // Starts at the reach, which is also what the finder returns when no seam is near
            // enough.
            int nNearest = 50;
            for (const CCabinetRectItem* pCabinet : cabinets) {
                QLineF line;
                bool bIgnored = false;
                const int nDistance = pCabinet->HitTestSeam(point, line, bIgnored, bIgnored);
                // A negative distance means no hit and must not win as the smallest.
                nNearest = nDistance < 0 ? nNearest : std::min(nNearest, nDistance);
                // Cabinets overlap here, so the first in list order counts and the finder has to
                // keep that order.
                if (!pFirstUnder && pCabinet->sceneBoundingRect().contains(point))
                    pFirstUnder = pCabinet;
            }
            SLineInfo first;
            SLineInfo second;
            QCOMPARE(finder.FindSeamAt(point, first, second), nNearest);
            QVERIFY(finder.FindCabinetAt(point) == pFirstUnder);
        }
    }
};

VIEWAREA_TEST_MAIN(CSeamGeometryTest)
#include "SeamGeometryTest.moc"
