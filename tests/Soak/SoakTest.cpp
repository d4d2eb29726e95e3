#include "Invariants.h"
#include "RandomUser.h"
#include "RandomWall.h"

namespace {

constexpr int kDefaultSeed = 1;
constexpr int kDefaultSteps = 600;
constexpr int kStepsPerRound = 25;
constexpr QSize kWindowSize{1000, 600};
constexpr int kRecordWaitMs = 2000;

int ReadSetting(const char* pszName, int nDefault)
{
    bool bSet = false;
    const int nValue = qEnvironmentVariableIntValue(pszName, &bSet);
    return bSet ? nValue : nDefault;
}

} // namespace

/// A random user and a random host drive the whole view area while the wall keeps changing. The seed fixes the choices,
/// but not how they interleave with the workers, so a failure may need a few runs to come back.
class CSoakTest : public QObject
{
    Q_OBJECT

private slots:
    void survives_data()
    {
        const int nSeed = ReadSetting("VIEWAREA_SOAK_SEED", kDefaultSeed);
        QTest::addColumn<int>("seed");
        QTest::addRow("VIEWAREA_SOAK_SEED=%d", nSeed) << nSeed;
    }

    void survives()
    {
        QFETCH(int, seed);
        const int nSteps = ReadSetting("VIEWAREA_SOAK_STEPS", kDefaultSteps);
        qInfo("Seed %d, %d steps", seed, nSteps); // first, since a sanitizer's report ends the process

        CWallFixture wall;
        wall.Sim().LoadSampleWall();
        wall.Open(CUi::VIEW_CANVAS, kWindowSize);
        CRandomUser user(wall, seed);

        for (int nStep = 0; nStep < nSteps && !QTest::currentTestFailed();) {
            {
                const CRandomWall runningWall(wall.Sim(), seed + nStep);
                for (int i = 0; i < kStepsPerRound; ++i, ++nStep)
                    user.Act();
            }
            user.Rest();
            wall.Settle();
            static_cast<void>(QTest::qWaitFor([&] { return IsHistoryComplete(wall); }, kRecordWaitMs));
            const QString strBroken = FindBrokenInvariant(wall);
            QVERIFY2(strBroken.isEmpty(), qPrintable(QString("after step %1: %2").arg(nStep).arg(strBroken)));
        }
    }
};

VIEWAREA_TEST_MAIN(CSoakTest)
#include "SoakTest.moc"
