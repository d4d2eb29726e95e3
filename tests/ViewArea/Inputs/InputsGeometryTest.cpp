/*
 * Checks the geometry behind the input view with tables of numbers: the offset that snaps a
 * selection, the limits of a stretch, the rectangle of a drop and the placement of a frame. Each
 * _data slot fills the rows, and the slot of the same name runs once per row and compares the
 * result with the expected column through QTEST. No view or control is created.
 */
#include "InputsGeometry.h"
#include "BaseGraphicsItem.h"
#include "SignalRecords.h"
#include "TestMain.h"

class CInputsGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void snapsTheSelection_data()
    {
        QTest::addColumn<QList<QRectF>>("targets");
        QTest::addColumn<QPointF>("offset");
        using Rects = QList<QRectF>;

        // The selection spans 100 to 200 on both axes.
        QTest::newRow("14 is too far") << Rects{{86, 214, 500, 500}} << QPointF();
        // The left edge at 213 is 13 from the selection's right edge at 200, still near enough
        // where 14 is not, and the bottom at 90 is 10 above its top. The axes snap independently.
        QTest::newRow("side by side") << Rects{{213, 0, 50, 90}} << QPointF(13, -10);
        QTest::newRow("the closer wins") << Rects{{87, 500, 500, 9}, {90, 500, 500, 9}} << QPointF(-10, 0);
        QTest::newRow("the first of equals wins") << Rects{{105, 500, 500, 9}, {95, 500, 500, 9}} << QPointF(5, 0);
        // The second target is just 1 away on both axes, but the first has already given an offset
        // for both and ends the search.
        QTest::newRow("both axes end the search") << Rects{{90, 90, 500, 500}, {99, 99, 500, 500}} << QPointF(-10, -10);
    }

    void snapsTheSelection()
    {
        QFETCH(QList<QRectF>, targets);
        QTEST(GetSnapOffset({100, 100, 100, 100}, targets), "offset");
    }

    void limitsAStretch_data()
    {
        QTest::addColumn<int>("nEdge");
        QTest::addColumn<int>("nAspect");
        QTest::addColumn<int>("nHandle");
        QTest::addColumn<int>("nLimited");
        QTest::addColumn<QRect>("rect");
        const auto row = [](const char* pszName, int nEdge, int nAspect) -> QTestData& {
            return QTest::newRow(pszName) << nEdge << nAspect;
        };
        const auto corners = [](int nLeft, int nTop, int nRight, int nBottom) {
            return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
        };
        const QRect unchanged = corners(200, 100, 599, 399);
        constexpr int kSquare = 7;

        // The right and bottom handles may reach 1000 and 600, one past the last pixel, while the
        // top stops at 599. Without a lock the rectangle comes back untouched and the least size
        // is not applied here: the top goes to 599 although the bottom is at 399.
        row("right", STRETCH_RIGHT, ASPECT_FREE) << 1200 << 1000 << unchanged;
        row("top", STRETCH_TOP, ASPECT_FREE) << -5 << 0 << unchanged;
        row("top, pushed down", STRETCH_TOP, ASPECT_FREE) << 700 << 599 << unchanged;
        row("bottom", STRETCH_BOTTOM, ASPECT_FREE) << 700 << 600 << unchanged;
        row("left", STRETCH_LEFT, ASPECT_FREE) << -5 << 0 << unchanged;
        // Under a lock the next edge clockwise follows, cut to whole pixels. A handle at 702 makes
        // the width 502, the height of 376.5 is cut to 376, and the bottom is 100 + 376 - 1 = 475.
        row("right moves bottom", STRETCH_RIGHT, ASPECT_4_3) << 702 << 702 << corners(200, 100, 599, 475);
        // Below the top at 100 there is room for a height of 500, which at 4:3 allows a width of
        // 666, so the handle is held at 866.
        row("right held back", STRETCH_RIGHT, ASPECT_4_3) << 1000 << 866 << corners(200, 100, 599, 599);
        row("right at its least", STRETCH_RIGHT, ASPECT_16_9) << 210 << 257 << corners(200, 100, 599, 131);
        row("top moves right", STRETCH_TOP, ASPECT_16_9) << 199 << 199 << corners(200, 100, 556, 399);
        row("bottom moves left", STRETCH_BOTTOM, kSquare) << 300 << 300 << corners(400, 100, 599, 399);
        row("bottom held back", STRETCH_BOTTOM, ASPECT_16_9) << 600 << 437 << corners(0, 100, 599, 399);
        row("left moves top", STRETCH_LEFT, kSquare) << 399 << 399 << corners(200, 199, 599, 399);
        row("left held back", STRETCH_LEFT, kSquare) << 0 << 200 << corners(200, 0, 599, 399);
        row("left at its least", STRETCH_LEFT, kSquare) << 590 << 568 << corners(200, 368, 599, 399);
    }

    void limitsAStretch()
    {
        QFETCH(int, nEdge);
        QFETCH(int, nAspect);
        QFETCH(int, nHandle);
        QRect rect(200, 100, 400, 300);
        QPoint handle(nHandle, nHandle);
        LimitStretchHandle(rect, handle, nEdge, {0, 0, 1000, 600}, GetAspectRatio(nAspect), 32);
        QTEST(nEdge == STRETCH_TOP || nEdge == STRETCH_BOTTOM ? handle.y() : handle.x(), "nLimited");
        QTEST(rect, "rect");
    }

    void placesADrop_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRect>("rect");
        const QRect atOrigin(0, 0, 1280, 720);

        QTest::newRow("cut") << QPointF(1000.9, 500) << QRect(1000, 500, 920, 580);
        QTest::newRow("left of the canvas") << QPointF(-40, 100) << QRect(0, 100, 1280, 720);
        QTest::newRow("last pixel") << QPointF(1919.5, 1079) << QRect(1919, 1079, 1, 1);
        // The last pixels are 1919 and 1079, so a point on the right or bottom edge is already off
        // the canvas. The drop then goes to the origin at full size, whereas a point off the left
        // is moved in to 0.
        QTest::newRow("right edge") << QPointF(1920, 500) << atOrigin;
        QTest::newRow("bottom edge") << QPointF(500, 1080) << atOrigin;
    }

    void placesADrop()
    {
        QFETCH(QPointF, point);
        QTEST(PlaceOnCanvas(point, {1280, 720}, {1920, 1080}), "rect");
    }

    void placesAFrame_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("source");

        QTest::newRow("unscaled") << int(SCALE_NONE) << QRectF(0, 0, 200, 160) << QRectF(0, 0, 200, 160);
        QTest::newRow("fit") << int(SCALE_FIT) << QRectF(0, 50, 200, 100) << QRectF(0, 0, 320, 160);
        // To fill the 200 x 200 item, the middle 160 x 160 of the 320 x 160 frame is taken and 80
        // are cut from either side. To fit, the frame shrinks to 200 x 100 and leaves 50 free
        // above and below.
        QTest::newRow("fill") << int(SCALE_FILL) << QRectF(0, 0, 200, 200) << QRectF(80, 0, 160, 160);
        QTest::newRow("stretch") << int(SCALE_STRETCH) << QRectF(0, 0, 200, 200) << QRectF(0, 0, 320, 160);
        QTest::newRow("unknown") << 4 << QRectF() << QRectF();
    }

    void placesAFrame()
    {
        QFETCH(int, nMode);
        const SFramePlacement placement = PlaceFrame(nMode, {320, 160}, {200, 200});
        QTEST(placement.target, "target");
        QTEST(placement.source, "source");
    }
};

VIEWAREA_TEST_MAIN(CInputsGeometryTest)
#include "InputsGeometryTest.moc"
