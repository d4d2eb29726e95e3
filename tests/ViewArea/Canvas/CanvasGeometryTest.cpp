#include "Fitting.h"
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
            QCOMPARE(GetWiringCell(i, {3, 2}, nPattern), QPoint(cells[i] % 3, cells[i] / 3));
        }
        QCOMPARE(RecognizeWiring(rects.first() | rects.last(), rects[cells[0]], rects[cells[1]]), nPattern);
        QCOMPARE(OrderByWiring(rects, {100, 50}, nPattern), cells);
    }

    void ordersMixedSizes()
    {
        const QVector<QRect> rects{
            {0, 0, 100, 50}, {100, 0, 100, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}, {100, 50, 100, 50}};
        QCOMPARE(GetCommonestSize(rects), QSize(100, 50));
        QCOMPARE(OrderByWiring(rects, {100, 50}, WIRING_TOP_LEFT_ROWS), (QVector<int>{0, 1, 4, 3, 2}));

        // From the right the grid is aligned on the right, which puts the two offset cabinets into one column.
        const QVector<QRect> ragged{{0, 0, 100, 100}, {150, 0, 100, 100}, {110, 100, 100, 100}};
        QCOMPARE(OrderByWiring(ragged, {100, 100}, WIRING_TOP_RIGHT_COLUMNS), (QVector<int>{1, 2, 0}));
        QVERIFY(OrderByWiring(ragged, {100, 100}, 8).isEmpty());
    }

    void fitsTheCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<float>("fScale");

        QTest::newRow("small") << QSize(300, 200) << 3.0F;
        QTest::newRow("large") << QSize(1920, 1080) << 0.51F;
        QTest::newRow("nearly the view") << QSize(990, 700) << 0.98F;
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
        QCOMPARE(CalcSceneSize({20000, 4000}), QSize(32768, 8000));
        QCOMPARE(CalcNavigatorSize({1920, 1080}), QSize(202, 118));
        QCOMPARE(CalcNavigatorSize({7000, 2000}), QSize(593, 176));
        QCOMPARE(CalcTickStep(8.0), 1);
        QCOMPARE(CalcTickStep(1.0), 10);
        QCOMPARE(CalcTickStep(0.3), 20);
        QCOMPARE(CalcTickStep(0.12F), 50);
    }
};

VIEWAREA_TEST_MAIN(CCanvasGeometryTest)
#include "CanvasGeometryTest.moc"
