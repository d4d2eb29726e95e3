/*
 * Checks which signals the online page's worker emits for a change in the simulation, and how the
 * checked keys and the chosen port behave in the data it shares with the user interface. The
 * worker's Deal functions are called directly, on the test's thread or on a plain std::thread, so
 * no page is opened. RunPass() records the signals of one pass as words, and a pass without news
 * gives an empty string.
 */
#include "OnlineViewData.h"
#include "OnlineViewThread.h"
#include "WallFixture.h"

#include <atomic>
#include <thread>

using Change = std::function<void(CSimulation&)>;
Q_DECLARE_METATYPE(Change)

class COnlineWorkerTest : public QObject
{
    Q_OBJECT

    /// The signals of one pass, run on the test's thread.
    static QString RunPass()
    {
        // The worker is new in every pass, so what a later pass compares against has to be kept
        // outside it. The lambdas have no context object and run directly at the emit, which keeps
        // the log in order of emission.
        QStringList log;
        COnlineViewThread worker;
        connect(&worker, &COnlineViewThread::UpdateProcessor,
                [&](bool bSamePorts) { log.append(bSamePorts ? "processor" : "ports"); });
        connect(&worker, &COnlineViewThread::UpdateReceiver, [&] { log.append("rows"); });
        connect(&worker, &COnlineViewThread::UpdatePortSelect, [&] { log.append("select"); });
        connect(&worker, &COnlineViewThread::UpdateReload, [&] { log.append("reload"); });
        connect(&worker, &COnlineViewThread::UpdateColData, [&](int nColumn) { log.append(QString::number(nColumn)); });
        worker.DealProcessor();
        worker.DealReceiver();
        return log.join(' ');
    }

    static Change EditCard(const std::function<void(SReceiverMonitorInfo&)>& edit)
    {
        // Copies edit into the closure, because the test data runs it long after the caller's
        // temporary is gone.
        return [edit](CSimulation& sim) { sim.Receivers().EditReceiver(1, 2, edit); };
    }

    static QList<SReceiverKey> ControlKeys()
    {
        QList<SReceiverKey> keys;
        g_pRuntimeControl->GetCheckedReceivers(keys);
        return keys;
    }

private slots:
    void eachChangeGivesItsSignal_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("expected");
        const auto add = [](const char* pszName, const Change& change, const char* pszSignals) {
            QTest::newRow(pszName) << change << pszSignals;
        };
        add(
            "name", [](auto& sim) { sim.Processor().SetProcessorName("Spare"); }, "processor");
        add(
            "port offline", [](auto& sim) { sim.OutputPorts().SetPortOnline(1, false); }, "processor");
        add(
            "ports renumbered",
            [](auto& sim) {
                sim.OutputPorts().SetPorts({0, 1, 2, 3, 4, 5, 6, 9});
            },
            "ports");
        add(
            "no ports", [](auto& sim) { sim.OutputPorts().SetPorts({}); }, "ports");
        add(
            "cards gone", [](auto& sim) { sim.Receivers().SetReceivers({}); }, "processor rows");
        add(
            "host's port", [](auto& sim) { sim.Runtime().SetOnlinePortIndex(2); }, "select rows");
        add(
            "host's checks",
            [](auto& sim) {
                sim.Runtime().SetCheckedReceivers({{0, 1}});
            },
            "rows");
        add(
            "unit", [](auto& sim) { sim.Preferences().SetFahrenheit(true); }, "6");
        // A temperature change of 1e-7 counts as equal, while 0.01 is reported for column 6.
        add("within tolerance", EditCard([](auto& card) { card.m_dTemperature += 1e-7; }), "");
        add("warmer", EditCard([](auto& card) { card.m_dTemperature += 0.01; }), "6");
        add("sensor lost", EditCard([](auto& card) { card.m_bHasTemperature = false; }), "6");
        add("unsupported", EditCard([](auto& card) { card.m_bSupported = false; }), "rows");
        // Without packets there is nothing to divide the five errors by, so the rate counts as
        // unchanged.
        add("errors without packets", EditCard([](auto& card) {
                card.m_nCableErrors = 5;
                card.m_nCablePackets = 0;
            }),
            "");
        // A different serial number means another card, so the rows are rebuilt and the new
        // temperature gets no column signal of its own.
        add("card swapped", EditCard([](auto& card) {
                card.m_strSerialNumber = "other";
                card.m_dTemperature += 5;
            }),
            "rows");
        add("three columns", EditCard([](auto& card) {
                card.m_nWorkTime += 1;
                card.m_nCableErrors += 1;
                card.m_nReloadState = RELOAD_WAITING;
            }),
            "reload 5 7");
    }

    void eachChangeGivesItsSignal()
    {
        QFETCH(Change, change);
        QFETCH(QString, expected);
        CWallFixture wall;
        wall.Sim().LoadSampleWall();
        // The first pass on a new wall reports everything. It has to come before the change, so
        // that the next pass sees the change alone and the third finds nothing left.
        QCOMPARE(RunPass(), "ports rows");
        change(wall.Sim());
        QCOMPARE(RunPass(), expected);
        QCOMPARE(RunPass(), "");
    }

    void checkedKeysStayUniqueAndGoWithTheCards()
    {
        CWallFixture wall;
        wall.Sim().LoadGeneratedWall(3);
        RunPass();
        COnlineViewData* pData = COnlineViewData::GetInstance();
        pData->AddCheckedKey({0, 2});
        // {0, 2} is already checked and {0, 1} comes twice, so this call adds one key, behind the
        // existing one.
        pData->AddCheckedKeys({{0, 1}, {0, 2}, {0, 1}});
        QCOMPARE(ControlKeys(), (QList<SReceiverKey>{{0, 2}, {0, 1}}));
        pData->ResetCheckedKeys(true);
        pData->RemoveCheckedKey({0, 1});
        QCOMPARE(ControlKeys(), (QList<SReceiverKey>{{0, 0}, {0, 2}}));
        // Checks made through the shared data are already known to it, so the pass does not report
        // them as the host's change.
        QCOMPARE(RunPass(), "");

        wall.Sim().Receivers().SetReceivers({});
        RunPass();
        QList<SReceiverKey> keys;
        pData->GetCheckedKeys(keys);
        QVERIFY(keys.isEmpty() && ControlKeys().isEmpty());
    }

    void usersChoiceSurvivesRacingPasses()
    {
        constexpr int kChoices = 1000;
        CWallFixture wall;
        wall.Sim().LoadGeneratedWall(1);
        COnlineViewData* pData = COnlineViewData::GetInstance();
        COnlineViewThread worker;
        std::atomic<bool> bDone = false;
        std::thread passes([&] {
            while (!bDone)
                worker.DealReceiver();
        });
        // Losses are counted and not compared in the loop: a failing QCOMPARE returns at once, and
        // destroying a std::thread that has not been joined ends the program.
        int nLostPorts = 0;
        for (int i = 0; i < kChoices; ++i) {
            pData->SetPortIndex(i);
            pData->AddCheckedKey({0, i});
            nLostPorts += pData->GetPortIndex() != i;
        }
        bDone = true;
        passes.join();
        QCOMPARE(nLostPorts, 0);
        QCOMPARE(ControlKeys().size(), kChoices);
    }
};

VIEWAREA_TEST_MAIN(COnlineWorkerTest)
#include "OnlineWorkerTest.moc"
