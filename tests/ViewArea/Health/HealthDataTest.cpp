/*
 * Runs the health store synchronously against a simulated wall and compares its signals, report
 * rows, states and tips with short strings. The data functions build closures that edit a card,
 * the settings or the cabinets; the test bodies apply them, call Refresh so that the store reads
 * the wall again, and only then query the result. The store is reached as a singleton, while the
 * fixture that holds the simulation is made anew for each test row.
 */
#include "HealthData.h"
#include "HealthInfoOpManage.h"
#include "WallFixture.h"

using CardEdit = std::function<void(SReceiverMonitorInfo&)>;
using Change = std::function<void(CSimulation&)>;
// Test columns keep their values in a QVariant, which accepts a std::function only once its type
// is declared as a metatype.
Q_DECLARE_METATYPE(CardEdit)
Q_DECLARE_METATYPE(Change)

/// The store and the sensor operations without a view; the test's thread plays the worker.
class CHealthDataTest : public QObject
{
    Q_OBJECT

    static CHealthData* Data() { return CHealthData::GetInstance(); }
    CSimulation& Sim() { return m_pWall->Sim(); }

    // Reads the full settings, edits them and writes them back, so a change touches just the
    // fields that the edit names. Nothing happens until the returned closure is applied to a
    // simulation.
    static Change EditSettings(const std::function<void(SHealthMonitorParam&)>& edit)
    {
        return [edit](CSimulation& sim) {
            SHealthMonitorParam settings;
            sim.Processor().GetHealthMonitorParam(settings);
            edit(settings);
            sim.Processor().SetHealthMonitorParam(settings);
        };
    }

    // Aims at port 0, position 0, a card without a row in the sample report, so an alert there
    // adds exactly one.
    static Change EditCard(const CardEdit& edit)
    {
        return [edit](CSimulation& sim) { sim.Receivers().EditReceiver(0, 0, edit); };
    }

    /// The signals of one pass; a number is the alarm count.
    static QString Refresh()
    {
        QStringList log;
        // Destroyed before log on return, which cuts the four connections; otherwise a later pass
        // would run lambdas that refer to a dead list.
        const QObject context;
        connect(Data(), &CHealthData::NotifyGraphicsView, &context, [&] { log.append("map"); });
        connect(Data(), &CHealthData::NotifyReportView, &context, [&] { log.append("report"); });
        connect(Data(), &CHealthData::NotifyVideoList, &context, [&] { log.append("inputs"); });
        connect(Data(), &CHealthData::NotifyToolBar, &context, [&](int n) { log.append(QString::number(n)); });
        Data()->Refresh();
        return log.join(' ');
    }

    /// Each row as its category's initial, its severity, its port and its position.
    static QString Report()
    {
        QStringList rows;
        // The list holds pointers, so the lock has to cover the whole loop and not just the call
        // that fetches it.
        const QReadLocker lock(Data()->GetReportLock());
        for (const SHealthReportItem* pRow : Data()->GetReportItems())
            rows.append(QString::asprintf("%c%d@%d.%d", "THVPFC"[pRow->nAlertType], pRow -> nSeverity, pRow -> nPort,
                                          pRow -> nPosition));
        return rows.join(' ');
    }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    // Qt Test calls this before each data row as well, so the edits of one row do not carry over
    // into the next wall.
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        Sim().LoadSampleWall();
    }

    void cleanup() { m_pWall.reset(); }

    void readingsAreJudged_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<CardEdit>("edit");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("tip");
        int nPage = 0;
        // Holds nPage by reference: a row takes the page assigned last, so it must stay below the
        // assignment of its own page.
        const auto add = [&](const char* pszName, const CardEdit& edit, int nState, const char* pszRow,
                             const char* pszTip) {
            QTest::newRow(pszName) << nPage << edit << nState << pszRow << pszTip;
        };
        const auto celsius = [](double d) { return [d](auto& card) { card.m_dTemperature = d; }; };
        const auto percent = [](double d) { return [d](auto& card) { card.m_dHumidity = d; }; };
        // n errors in 1,000,000,000 packets are n / 1000 per million, so errors(8) is a rate of
        // 0.008.
        const auto errors = [](quint32 n) {
            return [n](auto& card) {
                card.m_nCableErrors = n;
                card.m_nCablePackets = 1'000'000'000;
            };
        };
        // Channel 2 reads 99 V in these rows and must touch neither the state nor the tip, as just
        // channels 0 and 1 are judged.
        const auto volts = [](double dFirst, double dSecond) {
            return [=](auto& card) {
                card.m_mapVoltages = {{0, {{}, true, dFirst}}, {1, {{}, true, dSecond}}, {2, {{}, true, 99.0}}};
            };
        };

        // Both limits still belong to the milder state: 57 is normal and 60 is a warning.
        nPage = HEALTH_VIEW_TEMPERATURE;
        add("57 C", celsius(57), HEALTH_NORMAL, "", "Temperature: 57 \u00AD°C");
        add("57.1 C", celsius(57.1), HEALTH_WARNING, "T2", "Temperature: 57.1 \u00AD°C");
        add("60 C", celsius(60), HEALTH_WARNING, "T2", "Temperature: 60 \u00AD°C");
        add("60.1 C", celsius(60.1), HEALTH_ERROR, "T1", "Temperature: 60.1 \u00AD°C");
        add("-1 C", celsius(-1), HEALTH_NORMAL, "", "Temperature: -1 \u00AD°C");
        // NaN counts as no sensor, whereas -1 and -2 are ordinary temperatures, although the
        // getters also return these numbers as codes.
        add("NaN", celsius(qQNaN()), HEALTH_NO_SENSOR, "", "");
        add("-2 C", celsius(-2), HEALTH_NORMAL, "", "Temperature: -2 \u00AD°C");
        add("0 C", celsius(0), HEALTH_NORMAL, "", "Temperature: 0 \u00AD°C");
        add("-12.5 C", celsius(-12.5), HEALTH_NORMAL, "", "Temperature: -12.5 \u00AD°C");
        // The flag outranks the value: 99 would be an error if it were read.
        add(
            "no thermometer",
            [](auto& card) {
                card.m_bHasTemperature = false;
                card.m_dTemperature = 99;
            },
            HEALTH_NO_SENSOR, "", "");
        nPage = HEALTH_VIEW_HUMIDITY;
        // Unlike a temperature, a humidity below zero means that there is no sensor.
        add("-5 %", percent(-5), HEALTH_NO_SENSOR, "", "");
        add("81 %", percent(81), HEALTH_WARNING, "H2", "Humidity: 81%");
        add("85.5 %", percent(85.5), HEALTH_ERROR, "H1", "Humidity: 85.5%");
        nPage = HEALTH_VIEW_CABLE;
        // The tip rounds to two decimals but the judgement does not: 0.008 and 0.012 both print
        // 0.01 and differ in state. Map and report differ too, as 0.008 is a warning without a row
        // while 0.010 gets one.
        add("rate 0.004", errors(4), HEALTH_NORMAL, "", "Cable error: 0");
        add("rate 0.008", errors(8), HEALTH_WARNING, "", "Cable error: 0.01 / 1000000");
        add("rate 0.010", errors(10), HEALTH_WARNING, "C2", "Cable error: 0.01 / 1000000");
        add("rate 0.012", errors(12), HEALTH_ERROR, "C1", "Cable error: 0.01 / 1000000");
        nPage = HEALTH_VIEW_VOLTAGE;
        // The worse channel decides: 4.9 V makes an error although the 12 V beside it is just a
        // warning.
        add("5 V", volts(5, 11.39), HEALTH_NORMAL, "", "Voltage 1: 5V\nVoltage 2: 11.39V");
        add("11.4 V", volts(5, 11.4), HEALTH_WARNING, "V2", "Voltage 1: 5V\nVoltage 2: 11.4V");
        add("12 V", volts(12, 9), HEALTH_WARNING, "V2", "Voltage 1: 12V\nVoltage 2: 9V");
        add("12.01 V", volts(12, 12.01), HEALTH_ERROR, "V1", "Voltage 1: 12V\nVoltage 2: 12.01V");
        add("4.9 V", volts(4.9, 12), HEALTH_ERROR, "V1", "Voltage 1: 4.9V\nVoltage 2: 12V");
        add(
            "stray channel",
            [](auto& card) {
                card.m_mapVoltages = {{7, {{}, true, 1.0}}};
            },
            HEALTH_NO_SENSOR, "", "");
        nPage = HEALTH_VIEW_POWER;
        // A missing supply is left out of the tip and raises nothing, in contrast to a missing
        // fan, which is an error.
        add(
            "second supply only", [](auto& card) { card.m_mapPowers.erase(0); }, HEALTH_NORMAL, "",
            "Power supply 2: Normal");
        add(
            "supply failed", [](auto& card) { card.m_mapPowers[0].m_bOk = false; }, HEALTH_ERROR, "P1",
            "Power supply 1: Error \nPower supply 2: Normal");
        // Index 2 lies beyond the two supplies that are judged, so even its failure counts as no
        // sensor.
        add(
            "third supply only",
            [](auto& card) {
                card.m_mapPowers = {{2, {{}, true, false}}};
            },
            HEALTH_NO_SENSOR, "", "");
        nPage = HEALTH_VIEW_FAN;
        add(
            "one fan", [](auto& card) { card.m_mapFans.erase(1); }, HEALTH_ERROR, "F1",
            "Fan 1: 2400 r/min \nFan 2: -- r/min");
    }

    void readingsAreJudged()
    {
        QFETCH(int, page);
        QFETCH(CardEdit, edit);
        SReceiverMonitorInfo card = MakeDemoReceiver(0, 0, DEMO_TYPE_SQUARE);
        edit(card);
        // Replaces all cards of the sample wall, so the report can hold no rows but this card's,
        // and position 1 has no record.
        Sim().Receivers().SetReceivers({card});
        Refresh();
        const auto pOperation = CHealthInfoOpManage::CreateInfoOp(page);
        QTEST(pOperation->GetState(0, 0), "state");
        QTEST(pOperation->GetTipText(0, 0), "tip");
        QTEST(Report().remove("@0.0"), "row");
        QCOMPARE(pOperation->GetState(0, 1), HEALTH_NO_RECORD);
    }

    void gettersKeepTheirCodes()
    {
        EditCard([](auto& card) { card.m_bHasHumidity = false; })(Sim());
        Refresh();
        // -2 stands for a card without the sensor, -1 for a place without a card.
        QCOMPARE(Data()->GetHumidity(0, 0), -2.0);
        QCOMPARE(Data()->GetTemperature(9, 0), -1.0);
    }

    void eachChangeGivesItsSignals_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("expected");
        // The number in an expected string is the total: eight alerts and one wrong input make 9,
        // unless the change adds or removes one.
        const auto add = [](const char* pszName, const Change& change, const char* pszSignals) {
            QTest::newRow(pszName) << change << pszSignals;
        };
        const QUuid id = MakeDemoId(DEMO_ID_CABINET, 0);
        const QUuid layerId = MakeDemoId(DEMO_ID_LAYER, 1);
        add(
            "moved",
            [=](auto& sim) {
                sim.Cabinets().SetCabinetPos(id, {1, 1});
            },
            "map report 9");
        add(
            "rewired", [=](auto& sim) { sim.Cabinets().SetTopologyIndex(id, 17); }, "map report 10");
        add(
            "other layer", [=](auto& sim) { sim.Cabinets().SetCabinetLayer(id, layerId); }, "map report 9");
        add(
            "selected", [=](auto& sim) { sim.Cabinets().SetCabinetSelected(id, true); }, "");
        add("hot", EditCard([](auto& card) { card.m_dTemperature = 80; }), "report 10");
        add("within tolerance", EditCard([](auto& card) { card.m_dTemperature += 1e-7; }), "");
        add("thermometer fails", EditCard([](auto& card) { card.m_bHasTemperature = false; }), "report 9");
        add("hygrometer fails", EditCard([](auto& card) { card.m_bHasHumidity = false; }), "report 9");
        add("fan speed", EditCard([](auto& card) { card.m_mapFans[1].m_nSpeed = 1; }), "report 9");
        // 5e-7 is within the tolerance and 2e-6 beyond it, so only the second edit counts as a
        // change.
        add("window creeps", EditSettings([](auto& s) { s.voltages[0].dMin += 5e-7; }), "");
        add("window moves", EditSettings([](auto& s) { s.voltages[0].dMin += 2e-6; }), "report 9");
        add("fans unmonitored", EditSettings([](auto& s) { s.bFanCheck = false; }), "report 8");
        add("inputs unmonitored", EditSettings([](auto& s) { s.bInputCheck = false; }), "inputs 8 report 8");
        add("input named twice", EditSettings([](auto& s) { s.inputs.push_back(s.inputs[0]); }), "report 9");
        add(
            "signal lost",
            [](auto& sim) { sim.InputSignals().SetSignalValid(sim.InputSignals().GetSignals().first(), false); },
            "inputs 10 report 10");
    }

    void eachChangeGivesItsSignals()
    {
        QFETCH(Change, change);
        // Takes in the sample wall, so that the next pass signals just the change. The 1 is sent
        // when only the wrong input has been counted, the 9 once the report is there.
        QCOMPARE(Refresh(), "map inputs 1 report 9");
        change(Sim());
        QTEST(Refresh(), "expected");
        // The change has been taken in, so a further pass must stay silent.
        QCOMPARE(Refresh(), "");
    }

    void reportIsSortedStably()
    {
        Refresh();
        QCOMPARE(Report(), "T1@1.9 H1@0.17 V1@2.12 P1@2.6 F1@1.9 C1@2.18 C1@2.19 T2@1.10");
        Data()->SortReport(SORT_BY_SEVERITY | SORT_DESCENDING);
        QCOMPARE(Report(), "T2@1.10 T1@1.9 H1@0.17 V1@2.12 P1@2.6 F1@1.9 C1@2.18 C1@2.19");
        // Sorts the order that the previous sort left, so the ties on port 1 keep T2 ahead of T1.
        Data()->SortReport(SORT_BY_PORT | SORT_ASCENDING);
        QCOMPARE(Report(), "H1@0.17 T2@1.10 T1@1.9 F1@1.9 V1@2.12 P1@2.6 C1@2.18 C1@2.19");
        Data()->SetSortFlags(SORT_BY_PORT | SORT_DESCENDING);
        // A rebuild starts from the categories again, so the ties on port 1 now read T1, T2, F1
        // instead of following the earlier severity sort.
        Data()->RebuildReport();
        QCOMPARE(Report(), "V1@2.12 P1@2.6 C1@2.18 C1@2.19 T1@1.9 T2@1.10 F1@1.9 H1@0.17");
    }

    void rowTakesTheFirstCabinetsTypeFromTheProject()
    {
        // A later cabinet of another type claims the humid one's place.
        SCabinetInfo twin;
        twin.id = MakeDemoId(DEMO_ID_CABINET, 1000);
        twin.nTopologyIndex = 17;
        twin.nType = DEMO_TYPE_WIDE;
        Sim().Cabinets().AddCabinet(twin);
        // With the library empty, the type name has to come from the project itself.
        Sim().CabinetLib().ClearTypes();
        Refresh();
        QVERIFY(Report().startsWith("T1@1.9 H1@0.17 H1@0.17"));
        QCOMPARE(Data()->GetReportItems().at(2)->strTypeName, "Indoor 128");
    }
};

VIEWAREA_TEST_MAIN(CHealthDataTest)
#include "HealthDataTest.moc"
