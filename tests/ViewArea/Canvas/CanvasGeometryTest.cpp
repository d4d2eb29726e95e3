/*
 * Checks the canvas's geometry functions on plain numbers, with no wall fixture: wiring order,
 * scales, snapping, array layouts and alignment. Qt runs a test once for each row of its matching
 * _data function. QTEST compares a result with the column it names, so the two types must be the
 * same. Array layouts go through the tables as a QRect whose size is columns and rows, and an
 * empty QRect stands for no layout. The tests share no state.
 */
#include "Arranging.h"
#include "ArrayLayout.h"
#include "Fitting.h"
#include "Segment.h"
#include "Snapping.h"
#include "TestMain.h"
#include "Wiring.h"

class CCanvasGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void wiresRecognizesAndOrders_data()
    {
        QTest::addColumn<int>("nPattern");
        QTest::addColumn<QVector<int>>("cells"); // of a 3 x 2 array, numbered in reading order

        // Cells are listed in the order the wire visits them: down the first column, up the second
        // and down the third.
        QTest::newRow("top left, columns") << 0 << QVector<int>{0, 3, 4, 1, 2, 5};
        QTest::newRow("bottom left, columns") << 1 << QVector<int>{3, 0, 1, 4, 5, 2};
        QTest::newRow("top right, columns") << 2 << QVector<int>{2, 5, 4, 1, 0, 3};
        QTest::newRow("bottom right, columns") << 3 << QVector<int>{5, 2, 1, 4, 3, 0};
        QTest::newRow("top left, rows") << 4 << QVector<int>{0, 1, 2, 5, 4, 3};
        QTest::newRow("bottom left, rows") << 5 << QVector<int>{3, 4, 5, 2, 1, 0};
        QTest::newRow("top right, rows") << 6 << QVector<int>{2, 1, 0, 3, 4, 5};
        QTest::newRow("bottom right, rows") << 7 << QVector<int>{5, 4, 3, 0, 1, 2};
    }

    void wiresRecognizesAndOrders()
    {
        QFETCH(int, nPattern);
        QFETCH(QVector<int>, cells);

        QVector<QRect> rects;
        for (int i = 0; i < cells.size(); ++i) {
            rects.append({30 + i % 3 * 100, 70 + i / 3 * 50, 100, 50});
            // Step 1 of pattern 0 is cell 3, which is column 3 % 3 = 0 and row 3 / 3 = 1.
            QCOMPARE(GetWiringCell(i, {3, 2}, nPattern), QPoint(cells[i] % 3, cells[i] / 3));
        }
        // The bounds and the first two cabinets are enough: the first marks the corner, the second
        // whether the wire sets out along a column or a row.
        QCOMPARE(RecognizeWiring(rects.first() | rects.last(), rects[cells[0]], rects[cells[1]]), nPattern);
        QCOMPARE(OrderByWiring(rects, {100, 50}, nPattern), cells);
    }

    void ordersMixedSizes()
    {
        const QVector<QRect> rects{
            {0, 0, 100, 50}, {100, 0, 100, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}, {100, 50, 100, 50}};
        QCOMPARE(GetCommonestSize(rects), QSize(100, 50));
        // Cabinets 2 and 3 are half as wide and share one cell. The second row runs right to left,
        // so 4 comes first, then 3 at x 50 and 2 at x 0.
        QCOMPARE(OrderByWiring(rects, {100, 50}, WIRING_TOP_LEFT_ROWS), (QVector<int>{0, 1, 4, 3, 2}));

        // From the right the grid is aligned on the right, which puts the two offset cabinets into one column.
        const QVector<QRect> ragged{{0, 0, 100, 100}, {150, 0, 100, 100}, {110, 100, 100, 100}};
        QCOMPARE(OrderByWiring(ragged, {100, 100}, WIRING_TOP_RIGHT_COLUMNS), (QVector<int>{1, 2, 0}));
        // Patterns run from 0 to 7, so 8 gives no order.
        QVERIFY(OrderByWiring(ragged, {100, 100}, 8).isEmpty());
    }

    void fitsTheCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<float>("fScale");

        QTest::newRow("small") << QSize(300, 200) << 3.0F;
        // The plain ratio is 1000 / 1920 = 0.52, and 1000 / 990 = 1.01 in the next row. Both
        // scales are expected a little smaller, at two decimals.
        QTest::newRow("large") << QSize(1920, 1080) << 0.51F;
        QTest::newRow("nearly the view") << QSize(990, 700) << 0.98F;
        // The ratio here would be about 0.017. The scale falls back to 1 instead, as it does for a
        // canvas with no width.
        QTest::newRow("hopeless") << QSize(60000, 100) << 1.0F;
        QTest::newRow("empty") << QSize(0, 100) << 1.0F;
    }

    void fitsTheCanvas()
    {
        QFETCH(QSize, canvas);
        QTEST(CalcFitScale({1000, 800}, canvas), "fScale");
    }

    void sizesSceneNavigatorAndTicks()
    {
        // The height doubles, but twice the width would be 40000 and it stops at 32768.
        QCOMPARE(CalcSceneSize({20000, 4000}), QSize(32768, 8000));
        QCOMPARE(CalcNavigatorSize({1920, 1080}), QSize(202, 118));
        QCOMPARE(CalcNavigatorSize({7000, 2000}), QSize(593, 176));
        // Step times scale gives the scaled distance between ticks: 8, 10, 6 and 6 in these four
        // cases.
        QCOMPARE(CalcTickStep(8.0), 1);
        QCOMPARE(CalcTickStep(1.0), 10);
        QCOMPARE(CalcTickStep(0.3), 20);
        QCOMPARE(CalcTickStep(0.12F), 50);
    }

    void snaps()
    {
        const QSize canvas(1000, 1000);
        // The top goes from 80 to the line at 100. Both sides are about 40 from a line, so x
        // stays.
        QCOMPARE(SnapToGrid({440, 80, 20, 60}, 100, canvas), QPoint(0, 20));
        // The rectangle covers y 75 to 174, so 26 puts its last row on 200. Its left edge is 10
        // from the canvas border at 0, and in the next case 10 from the one at 1000, yet x stays
        // in both.
        QCOMPARE(SnapToGrid({10, 75, 20, 100}, 100, canvas), QPoint(0, 26));
        QCOMPARE(SnapToGrid({990, 95, 40, 8}, 100, canvas), QPoint(0, 5));

        const QVector<QRect> targets{{100, 100, 129, 129}, {500, 110, 129, 129}};
        // The first target's right edge is 100 + 128 = 228, exactly 30 from 258. The top at 105 is
        // 5 from both 100 and 110, and goes to 110.
        QCOMPARE(SnapToEdges({258, 105, 129, 129}, targets), QPoint(-30, 5));
        // At 259 the distance is 31 and out of reach, so both axes return the offset passed in as
        // the third argument.
        QCOMPARE(SnapToEdges({259, 600, 129, 129}, targets, {7, 9}), QPoint(7, 9));

        // Copies dragged 20 to the right of their source keep off it, but may snap further away or once clear of it.
        const QRect source(100, 100, 128, 128);
        // The axes are judged apart: -19 would pull the copy back over its source and becomes 0,
        // while the 5 is kept.
        QCOMPARE(KeepOffSources(source.translated(20, 0), source, {-19, 5}), QPoint(0, 5));
        QCOMPARE(KeepOffSources(source.translated(20, 3), source, {8, -3}), QPoint(8, 0));
        // 250 - 21 = 229 is past the source's last column, 227, so this move towards the source is
        // kept.
        QCOMPARE(KeepOffSources(source.translated(150, 0), source, {-21, 0}), QPoint(-21, 0));
        // A face holds its right edge, so one flush beside its source shares that edge and may snap there.
        const QRect face(100, 100, 129, 129);
        QCOMPARE(KeepOffSources(face.translated(120, 0), face, {8, 0}), QPoint(8, 0));
        QCOMPARE(KeepOffSources(face.translated(120, 0), face, {-7, 0}), QPoint(0, 0));
    }

    void walksASegment()
    {
        // One point for each unit of the longer axis, both ends included. The shorter axis drops
        // fractions: at x 1 it has travelled 2/3, so y is still 1.
        QCOMPARE(GetSegmentPoints({3, 1}, {0, 0}), (QVector<QPoint>{{3, 1}, {2, 1}, {1, 1}, {0, 0}}));
        QVERIFY(GetSegmentPoints({3, 1}, {3, 1}).isEmpty());
    }

    void placesADraggedArray_data()
    {
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<int>("nRoom");
        QTest::addColumn<QRect>("layout"); // the origin, with columns and rows as the size

        QTest::newRow("short of half") << QPoint(363, 300) << 256 << QRect(300, 300, 1, 1);
        // The count is one plus the rounded travel: 64 / 128 is a half and adds a column, while 63
        // does not.
        QTest::newRow("half") << QPoint(364, 300) << 256 << QRect(300, 300, 2, 1);
        // Only two more columns fit on the left, as 300 - 2 * 128 = 44. The 100 upwards rounds to
        // one more row, at 300 - 128 = 172.
        QTest::newRow("past the origin") << QPoint(-900, 200) << 256 << QRect(44, 172, 3, 2);
        // The drag spans 4 columns and 2 rows, which is 8 cabinets with room for 6, so the columns
        // drop to 3.
        QTest::newRow("columns give way") << QPoint(700, 400) << 6 << QRect(300, 300, 3, 2);
        // A travel of 800 asks for 7 rows with room for 6. Rows are not cut, so nothing is placed.
        QTest::newRow("rows do not") << QPoint(300, 1100) << 6 << QRect();
    }

    void placesADraggedArray()
    {
        QFETCH(QPoint, end);
        QFETCH(int, nRoom);
        const auto placed = PlaceDraggedArray({300, 300}, end, {128, 128}, nRoom);
        QTEST(placed ? QRect(placed->origin, placed->count) : QRect(), "layout");
    }

    void resizesAnArray_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QRect>("layout");

        // 192 is one and a half pitches and rounds to two more columns. A side handle ignores the
        // 500 downwards.
        QTest::newRow("right") << QPoint(683, 400) << QPoint(192, 500) << QRect(300, 300, 5, 2);
        // The right edge stays at 684, and shrinking stops at one column, which starts at 684 -
        // 128 = 556.
        QTest::newRow("left, inward") << QPoint(295, 400) << QPoint(900, 0) << QRect(556, 300, 1, 2);
        QTest::newRow("left, past the origin") << QPoint(304, 400) << QPoint(-900, 0) << QRect(44, 300, 5, 2);
        QTest::newRow("bottom, past the top") << QPoint(400, 559) << QPoint(0, -900) << QRect(300, 300, 3, 1);
        QTest::newRow("top right") << QPoint(687, 300) << QPoint(-128, -128) << QRect(300, 172, 2, 3);
        // Being 5 inside both edges is too deep for a handle, whereas the presses at 295 and 304
        // above still catch the left edge.
        QTest::newRow("inside") << QPoint(305, 305) << QPoint() << QRect();
    }

    void resizesAnArray()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, travel);
        const QRect rcArray(300, 300, 384, 256);
        const EnResizeHandle handle = FindResizeHandle(rcArray, press);
        const SArrayLayout resized = CalcResizedArray(rcArray, {128, 128}, handle, press, press + travel);
        QTEST(handle == HANDLE_NONE ? QRect() : QRect(resized.origin, resized.count), "layout");
    }

    void measuresAnArraysPitch_data()
    {
        QTest::addColumn<QVector<QPoint>>("corners"); // of 128 x 96 cabinets
        QTest::addColumn<QSize>("pitch");
        QTest::addColumn<QRect>("frame"); // origin and count

        using C = QVector<QPoint>;
        QTest::newRow("packed") << C{{0, 0}, {128, 0}, {0, 96}, {128, 96}} << QSize(128, 96) << QRect(0, 0, 2, 2);
        QTest::newRow("gaps") << C{{10, 20}, {170, 20}, {330, 20}, {10, 160}} << QSize(160, 140) << QRect(10, 20, 3, 2);
        // The smallest step, 256, is the pitch, so the corner at 768 is column 3 and the count is
        // 4. A single row gives no vertical step, and the cabinet's height of 96 is used.
        QTest::newRow("wide gaps and a missing column")
            << C{{0, 0}, {256, 0}, {768, 0}} << QSize(256, 96) << QRect(0, 0, 4, 1);
        QTest::newRow("overlaps") << C{{0, 0}, {100, 0}, {200, 0}} << QSize(100, 96) << QRect(0, 0, 3, 1);
        // Differences of 2 or 3 count as misalignment and not as a pitch.
        QTest::newRow("out of line") << C{{0, 0}, {3, 96}, {130, 2}, {128, 99}} << QSize(128, 96) << QRect(0, 0, 2, 2);
        QTest::newRow("one cabinet") << C{{40, 50}} << QSize(128, 96) << QRect(40, 50, 1, 1);
        QTest::newRow("stacked") << C{{40, 50}, {40, 50}} << QSize(128, 96) << QRect(40, 50, 1, 1);
    }

    void measuresAnArraysPitch()
    {
        QFETCH(QVector<QPoint>, corners);
        const QSize pitch = MeasureArrayPitch(corners, {128, 96});
        QTEST(pitch, "pitch");
        const SArrayLayout frame = FrameArray(corners, pitch);
        QTEST(QRect(frame.origin, frame.count), "frame");
        for (const QPoint& pt : corners)
            QVERIFY(frame.HasCell(frame.FindCell(pt, pitch)));
        // A point one pitch left of the origin has to fall outside the frame and not be rounded
        // into column 0.
        QVERIFY(!frame.HasCell(frame.FindCell(frame.origin - QPoint(pitch.width(), 0), pitch)));
    }

    void ordersAnArrayWithWideGaps()
    {
        QVector<QRect> rects;
        for (int i = 0; i < 6; ++i)
            rects.append({i % 3 * 300, i / 3 * 100, 100, 100});
        // Three corners are enough to give a pitch of 300 x 100, though the cabinets are only 100
        // wide.
        const QSize pitch = MeasureArrayPitch({rects[0].topLeft(), rects[1].topLeft(), rects[3].topLeft()}, {100, 100});
        QCOMPARE(OrderByWiring(rects, pitch, WIRING_TOP_LEFT_COLUMNS), (QVector<int>{0, 3, 4, 1, 2, 5}));
    }

    void arranges_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QVector<QPoint>>("offsets");

        using V = QVector<QPoint>;
        QTest::newRow("left") << 0 << V{{-400, 0}, {0, 0}, {-150, 0}};
        // QRect puts the area's centre at 249, 129, so a face 100 wide lands at 249 - 50 = 199,
        // which is 201 left of 400.
        QTest::newRow("centre") << 1 << V{{-201, 0}, {199, 0}, {49, 0}};
        QTest::newRow("right") << 2 << V{{0, 0}, {400, 0}, {250, 0}};
        // The free width, 500 - 300 = 200, makes two gaps of 100, so the middle face moves from
        // 150 to 200.
        QTest::newRow("spread across") << 3 << V{{0, 0}, {0, 0}, {50, 0}};
        QTest::newRow("top") << 4 << V{{0, 0}, {0, -30}, {0, -200}};
        QTest::newRow("middle") << 5 << V{{0, 109}, {0, 69}, {0, -91}};
        QTest::newRow("bottom") << 6 << V{{0, 220}, {0, 170}, {0, 20}};
        // The free height, 260 - 140 = 120, makes two gaps of 60, so the tops end at 0, 100 and
        // 220.
        QTest::newRow("spread down") << 7 << V{{0, 0}, {0, 70}, {0, 20}};
        // An unknown mode still gives one offset for each face, all of them zero.
        QTest::newRow("unknown") << 8 << V(3);
    }

    void arranges()
    {
        QFETCH(int, nMode);
        const QVector<SArrangedFace> faces{{{400, 0, 100, 40}}, {{0, 30, 100, 60}, true}, {{150, 200, 100, 40}}};
        QTEST(CalcArrangement(faces, {0, 0, 500, 260}, nMode), "offsets");
    }
};

VIEWAREA_TEST_MAIN(CCanvasGeometryTest)
#include "CanvasGeometryTest.moc"
