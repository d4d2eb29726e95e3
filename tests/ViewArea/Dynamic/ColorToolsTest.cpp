/*
 * Checks the colour mathematics behind the gamut diagram without opening a view: temperature to
 * chromaticity and back, hulls and distances to lines, the spectral locus with its shaded images,
 * and the projection of a pointer onto the daylight curve. Expected values are literal numbers or,
 * for the images, a second calculation per pixel. Where a test has a twin ending in _data, Qt Test
 * runs it once for each row set up there. The tests share only a constant converter, so none
 * depends on another having run.
 */
#include "CCT2ColorCoord.h"
#include "DaylightProjection.h"
#include "LocusShader.h"
#include "Polygon.h"
#include "SpectrumLocus.h"
#include "TestMain.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance holds for each axis by itself and includes its limit, so two points that pass can
// be up to about 1.41 times dTolerance apart.
bool IsNear(QPointF a, QPointF b, double dTolerance)
{
    return std::abs(a.x() - b.x()) <= dTolerance && std::abs(a.y() - b.y()) <= dTolerance;
}

} // namespace

class CColorToolsTest : public QObject
{
    Q_OBJECT

    const CCT2ColorCoord m_converter;

private slots:
    void convertsThePublishedIlluminants_data()
    {
        QTest::addColumn<float>("kelvin");
        QTest::addColumn<QPointF>("published");
        QTest::newRow("D50") << 5003.0F << QPointF(0.34567, 0.35850);
        QTest::newRow("D55") << 5503.0F << QPointF(0.33242, 0.34743);
        QTest::newRow("D65") << 6504.0F << QPointF(0.31271, 0.32902);
        QTest::newRow("D75") << 7504.0F << QPointF(0.29902, 0.31485);
    }

    void convertsThePublishedIlluminants()
    {
        QFETCH(float, kelvin);
        QFETCH(QPointF, published);
        QPointF point;
        QVERIFY(CCT2ColorCoord::CCT2Coord(kelvin, point, false));
        QVERIFY(IsNear(point, published, 0.0002));
        float fBack = 0;
        // The way back starts from the published point, not from the one just calculated, so
        // errors in the two directions cannot cancel out.
        QVERIFY(m_converter.Coord2CCT(published, fBack, false));
        QVERIFY(std::abs(fBack - kelvin) <= 10);
    }

    void convertsTemperatures_data()
    {
        // Equals the value that the test puts into its point beforehand: a refused temperature
        // must leave the output alone. The negative x also tells the test to expect false.
        const QPointF untouched(-1, -1);
        QTest::addColumn<float>("kelvin");
        QTest::addColumn<bool>("noSnap");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("snapped") << 6500.0F << false << QPointF(0.3127, 0.3290);
        QTest::newRow("not snapped") << 6500.0F << true << QPointF(0.31277889, 0.32918352);
        // This row and the next sit on either side of the change of formula at 7000 K. Their x
        // values differ by only 0.000014, so the curve has no visible jump there.
        QTest::newRow("last of the warm formula") << 6999.0F << false << QPointF(0.30537102, 0.32166043);
        QTest::newRow("first of the cool formula") << 7000.0F << false << QPointF(0.30535698, 0.32164589);
        QTest::newRow("lowest") << 4000.0F << false << QPointF(0.38234362, 0.38376626);
        QTest::newRow("highest") << 25000.0F << false << QPointF(0.24985367, 0.25479946);
        QTest::newRow("too low") << 3999.9F << false << untouched;
        QTest::newRow("too high") << 25000.1F << false << untouched;
    }

    void convertsTemperatures()
    {
        QFETCH(float, kelvin);
        QFETCH(bool, noSnap);
        QFETCH(QPointF, expected);
        QPointF point(-1, -1);
        QCOMPARE(CCT2ColorCoord::CCT2Coord(kelvin, point, noSnap), expected.x() > 0);
        QVERIFY(IsNear(point, expected, 2e-8));
    }

    void convertsChromaticities_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("noSnap");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("kelvin");
        QTest::newRow("snapped") << QPointF(0.3127, 0.3290) << false << true << 6500.0;
        QTest::newRow("not snapped") << QPointF(0.3127, 0.3290) << true << true << 6505.59;
        // False does not mean that the output was left alone: here the result is false and 4000 is
        // written all the same.
        QTest::newRow("warm end") << QPointF(0.38234362, 0.38376626) << false << false << 4000.0;
        QTest::newRow("cool end") << QPointF(0.24985367, 0.25479946) << false << true << 25000.0;
        // The cubic runs on n = (x - 0.332) / (0.1858 - y). Here n = 0.368 / -0.1042 = -3.53,
        // which lies in the lower of the two accepted ranges.
        QTest::newRow("lower branch of the cubic") << QPointF(0.70, 0.29) << false << true << 4002.5;
        // Here n = 0.118 / -0.2242 = -0.53, in the gap between the two ranges, as are blue (-1.45)
        // and red (-2.14). The output keeps its -1.
        QTest::newRow("too warm") << QPointF(0.45, 0.41) << false << false << -1.0;
        QTest::newRow("blue") << QPointF(0.15, 0.06) << false << false << -1.0;
        QTest::newRow("red") << QPointF(0.64, 0.33) << false << false << -1.0;
        // With y at 0.1858 the divisor of n vanishes, so the point has to be refused before it is
        // used.
        QTest::newRow("level with the epicentre") << QPointF(0.332F, 0.1858F) << false << false << -1.0;
    }

    void convertsChromaticities()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, noSnap);
        QFETCH(bool, valid);
        QFETCH(double, kelvin);
        float fKelvin = -1;
        QCOMPARE(m_converter.Coord2CCT(point, fKelvin, noSnap), valid);
        QVERIFY2(std::abs(fKelvin - kelvin) < 0.05, QByteArray::number(fKelvin));
    }

    void acceptsTheRangesOfTheCubic()
    {
        // Builds a point whose n is exactly the argument: -0.05 * n divided by -0.05. Each limit
        // can then be probed 0.0001 to either side.
        const auto isInRange = [this](double n) { return m_converter.IsInRange({0.332 - 0.05 * n, 0.1858 + 0.05}); };
        for (const double dStart : {-5.524528, -0.255395})
            QVERIFY(!isInRange(dStart - 1e-4) && isInRange(dStart + 1e-4));
        for (const double dEnd : {-2.460352, 1.483377})
            QVERIFY(isInRange(dEnd - 1e-4) && !isInRange(dEnd + 1e-4));
    }

    void buildsTheSpectralLocus()
    {
        const QPolygonF locus = CSpectrumLocus().GetPolygon();
        QVERIFY(CPolygon(locus).IsConvex());
        QVERIFY(IsNear(locus.first(), {0.17310, 0.00477}, 1e-5)); // 404 nm
        // Together with the first vertex this pins the order of the outline: it leaves the 404 nm
        // corner towards greater x.
        QVERIFY(locus.at(1).x() > locus.first().x());

        // The published chromaticities of 470, 500, 520 and 550 nm, and of the red end.
        for (const QPointF published : {QPointF(0.12412, 0.05780), QPointF(0.00817, 0.53842), QPointF(0.07430, 0.83380),
                                        QPointF(0.30160, 0.69231), QPointF(0.73469, 0.26531)})
            QVERIFY(std::any_of(locus.begin(), locus.end(), [&](QPointF p) { return IsNear(p, published, 1e-5); }));
    }

    void dropsInnerRepeatedAndCollinearPointsFromAHull()
    {
        // (2, 2) and (1, 3) lie inside, (2, 0) and (0, 2) on edges, and (0, 0) and (4, 4) come
        // twice. The comparison also fixes the starting corner and the direction.
        CPolygon polygon(QPolygon({{2, 2}, {4, 4}, {0, 4}, {2, 0}, {0, 0}, {0, 2}, {4, 0}, {0, 0}, {4, 4}, {1, 3}}));
        polygon.ConvexHull();
        QCOMPARE(polygon.GetVertices(), QPolygonF(QPolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}})));
        // (2, 1) lies above the edge from (0, 0) to (4, 0) and dents the outline.
        QVERIFY(!CPolygon(QPolygon({{2, 1}, {4, 0}, {2, 4}, {0, 0}})).IsConvex());
    }

    void measuresAgainstLines()
    {
        const SLine line({0, 0}, {3, 4});
        // (4, -3) is at right angles to (3, 4), so its distance to the line is its own length, 5.
        QCOMPARE(line.DistanceTo({4, -3}), 5.0F);
        // (6, 8) is on the line itself and counts as on neither side.
        QVERIFY(line.IsSameSide({1, 0}, {9, 1}) && !line.IsSameSide({1, 0}, {0, 1}) &&
                !line.IsSameSide({1, 0}, {6, 8}));
        // Two equal points give no direction to measure against; the agreed answer is 0, not a
        // division by zero.
        QCOMPARE(SLine({1, 1}, {1, 1}).DistanceTo({5, 5}), 0.0F);
    }

    void shadesExactlyThePixelsInsideTheLocus()
    {
        QPolygonF locus;
        std::vector<SPointF> vertices;
        const CSpectrumLocus spectrum;
        for (const QPointF& point : spectrum.GetPolygon()) {
            // Pixel y grows downwards, hence the minus. The red end at x = 0.73469 lands at 98.16,
            // within the width of 110.
            locus.append({10 + 120 * point.x(), 130 - 120 * point.y()});
            vertices.push_back(ToSingle(locus.last()));
        }
        // (50, 90) maps back to x = y = 1/3. The shader takes it as white, and the pixel there is
        // checked for pure white below.
        const CLocusShader shader(locus, {50, 90});
        const SLocusImages images = shader.CreateLocusImages({110, 140});
        for (int nY = 0; nY < images.vivid.height(); ++nY) {
            for (int nX = 0; nX < images.vivid.width(); ++nX) {
                const bool bInside = PointInPolygon(ToSingle(QPointF(nX, nY)), vertices.data(), locus.size());
                QCOMPARE(qAlpha(images.vivid.pixel(nX, nY)), bInside ? 255 : 0);
                QVERIFY(!bInside || qAlpha(images.faint.pixel(nX, nY)) == 30);
            }
        }
        QCOMPARE(images.vivid.pixel(50, 90), qRgb(255, 255, 255));
        const QRgb red = shader.CalcLocusColor(ToSingle({10 + 120 * 0.73469, 130 - 120 * 0.26531}));
        QVERIFY(qRed(red) == 255 && qGreen(red) < 3 && qBlue(red) < 3);
    }

    void projectsThePointerOntoTheDaylightLocus()
    {
        QPainterPath daylight({100, 200});
        daylight.quadTo({140, 140}, {200, 120});

        // The middle of this curve is (145, 150), and the two pointers lie on opposite sides of
        // it.
        for (const QPointF pointer : {QPointF(140, 130), QPointF(160, 170)}) {
            const std::optional<QPointF> point = ProjectOntoDaylight(daylight, pointer);
            QVERIFY(point && IsNear(*point, {148, 152}, 14));
        }
        QVERIFY(!ProjectOntoDaylight(daylight, {260, 90}));  // beyond an end
        QVERIFY(!ProjectOntoDaylight(daylight, {150, 300})); // too far away
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
VIEWAREA_TEST_MAIN(CColorToolsTest)
#include "ColorToolsTest.moc"
