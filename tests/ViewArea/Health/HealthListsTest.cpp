/*
 * Drives the report table, its content menu, its export and the input list through real widgets,
 * then reads the outcome from the models, the simulation or the written file. The simulation feeds
 * a worker that updates the store, and the widgets follow once events are processed; hence an edit
 * is followed by Settle before the lists are read. One test withholds event processing on purpose
 * to catch the table out of date. Small helpers turn columns, button states and lit cards into
 * strings that a single comparison can check.
 */
#include "DropDownCombox.h"
#include "HealthData.h"
#include "HealthReportList.h"
#include "HealthReportModel.h"
#include "HealthReportView.h"
#include "HealthVideoList.h"
#include "ReportCsv.h"
#include "ReportListDelegate.h"
#include "WallFixture.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The titles carry no trailing tab, unlike the data cells below them.
const QByteArray kCsvHeader = "Alert,Severity,Name,Port,String position,S/N\n";

} // namespace

/// The report page and the input source check over the sample wall, which has eight alerts and one wrong input.
class CHealthListsTest : public QObject
{
    Q_OBJECT

    CSimulation& Sim() { return m_pWall->Sim(); }
    CHealthReportView* Page() const { return m_pWall->Find<CHealthReportView>(); }
    CHealthReportList* List() const { return m_pWall->Find<CHealthReportList>(); }
    CDropDownCombox* Combo() const { return Page()->findChild<CDropDownCombox*>(); }
    QModelIndex Button(int nRow) const { return List()->model()->index(nRow, REPORT_COLUMN_IDENTIFY); }
    // Asks the delegate for the button's place, so clicks follow the painted layout. The result is
    // in viewport coordinates and is valid only while the row stays where it is.
    QPoint ButtonPos(int nRow) const
    {
        return CReportListDelegate::GetButtonRect(List()->visualRect(Button(nRow))).center().toPoint();
    }

    // Reads through the view's own model, so the texts come in the order and with the filter that
    // the user sees.
    static QStringList Column(const QTreeView* pList, int nColumn, int nRole = Qt::DisplayRole)
    {
        QStringList texts;
        for (int nRow = 0; nRow < pList->model()->rowCount(); ++nRow)
            texts.append(pList->model()->index(nRow, nColumn).data(nRole).toString());
        return texts;
    }

    // One digit for each row: 0 at rest, 2 under the pointer, 1 while identifying.
    QString ButtonStates() const
    {
        return Column(List(), REPORT_COLUMN_IDENTIFY, CHealthReportModel::kIdentifyStateRole).join("");
    }

    /// The serial numbers of the cards that identify together with their cabinets.
    QStringList Identifying()
    {
        QList<SReceiverMonitorInfo> cards;
        g_pReceiverControl->GetReceiverList(cards);
        QStringList serials;
        for (const SReceiverMonitorInfo& card : std::as_const(cards)) {
            const QUuid id = g_pCabinetControl->GetCabinetId(card.m_nPort, card.m_nPosition);
            // Card and cabinet must both be lit; a card whose cabinet was left dark is not listed.
            if (card.m_bIdentify && Sim().Receivers().IsCabinetIdentified(id))
                serials.append(QString::fromStdString(card.m_strSerialNumber));
        }
        return serials;
    }

    void ClickTitle(int nColumn)
    {
        QHeaderView* pHeader = List()->header();
        // Aims 30 pixels into the section, clear of the edge where a header takes a press as the
        // start of a resize.
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, {pHeader->sectionViewportPosition(nColumn) + 30, 8});
    }

    void ChooseContent(const QString& strText)
    {
        FindAction(Combo()->menu(), strText)->trigger();
        m_pWall->Settle();
    }

    /// An empty path cancels the dialog.
    bool Export(const QString& strPath)
    {
        // Has to exist before ExportReport, which blocks in its dialogs until this callback
        // answers them: first the file dialog, then a message box if one comes.
        const CModalResponder responder([&](QWidget* pModal) {
            if (auto* pDialog = qobject_cast<QFileDialog*>(pModal)) {
                auto* pName = pDialog->findChild<QLineEdit*>("fileNameEdit");
                m_strProposedName = pName->text();
                // Without this, an existing target would bring up a further question that the
                // callback does not expect.
                pDialog->setOption(QFileDialog::DontConfirmOverwrite);
                pName->setText(strPath);
                // Invoked by name because QFileDialog declares its accept as protected.
                QMetaObject::invokeMethod(pDialog, strPath.isEmpty() ? "reject" : "accept");
            } else if (auto* pBox = qobject_cast<CMessageBox*>(pModal)) {
                // The text must be taken before the box is closed.
                m_strMessage = pBox->GetText();
                pBox->close();
            }
        });
        // Cleared for each export, so an empty text afterwards proves that no message box
        // appeared.
        m_strMessage.clear();
        return Page()->ExportReport();
    }

    static QByteArray ReadFile(const QString& strPath)
    {
        QFile file(strPath);
        // A file that cannot be opened reads as empty, which fails any comparison with expected
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<CWallFixture> m_pWall;
    QString m_strProposedName;
    QString m_strMessage;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        Sim().LoadSampleWall();
        m_pWall->Open(CUi::VIEW_HEALTH);
        CHealthData::GetInstance()->SetViewType(HEALTH_VIEW_REPORT);
        m_pWall->Settle();
    }

    void cleanup() { m_pWall.reset(); }

    void alarmCountReachesTheHub()
    {
        // The view opened by init must go first, as the loop creates view areas of its own.
        m_pWall->Close();
        // The first round meets the store that the closed view used, the second a new one, since
        // the first round ends by destroying it. Both must deliver 9, eight alerts and one wrong
        // input.
        for (const char* pszStore : {"left by the last view", "fresh"}) {
            auto pArea = std::make_unique<CViewArea>();
            const QSignalSpy counts(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalHealthCount);
            QTRY_VERIFY2(!counts.isEmpty() && counts.last().first() == 9, pszStore);
            // The view goes before the store that it uses.
            pArea.reset();
            CHealthData::DestroyInstance();
        }
    }

    void inputsShowTheirFormats()
    {
        CHealthData::GetInstance()->SetViewType(HEALTH_VIEW_VIDEO);
        // Changes the rate only, from 60 to 59.94 Hz, which already counts as a mismatch and turns
        // the first row red. The third differs by 50 against 60 Hz, and the last shows "--" on
        // both sides and stays green.
        Sim().InputSignals().SetSignalFormat(Sim().InputSignals().GetSignals().first(), {0, 1920, 1080, 59.94});
        m_pWall->Settle();
        const auto* pList = m_pWall->Find<CHealthVideoList>();
        QCOMPARE(Column(pList, 0).join(','), "HDMI 1,HDMI 2,DP 1,SDI 1");
        QCOMPARE(Column(pList, 1).join(','), "1920x1080@60Hz,3840x2160@60Hz,1280x720@60Hz,--");
        QCOMPARE(Column(pList, 2).join(','), "1920x1080@59.94Hz,3840x2160@60Hz,1280x720@50Hz,--");
        QStringList colors;
        for (int nRow = 0; nRow < 4; ++nRow)
            colors.append(pList->model()->index(nRow, 2).data(Qt::ForegroundRole).value<QBrush>().color().name());
        QCOMPARE(colors.join(','), "#cc3333,#3ea84f,#cc3333,#3ea84f");
    }

    void headerSortsAndTheOrderSurvivesARebuild()
    {
        ClickTitle(REPORT_COLUMN_SEVERITY);
        QCOMPARE(Column(List(), REPORT_COLUMN_SEVERITY).join(""), "21111111");
        ClickTitle(REPORT_COLUMN_PORT);
        // The name title does not sort: the rows stay ascending by port, and the next click on the
        // port title turns them round to descending.
        ClickTitle(REPORT_COLUMN_NAME);
        QCOMPARE(Column(List(), REPORT_COLUMN_PORT).join(""), "12223333");
        ClickTitle(REPORT_COLUMN_PORT);
        // Adds a humidity alert on port index 3, shown as 4. It must come first, which shows that
        // the rebuilt table kept the descending order.
        Sim().Receivers().EditReceiver(3, 0, [](auto& card) { card.m_dHumidity = 99; });
        m_pWall->Settle();
        QCOMPARE(Column(List(), REPORT_COLUMN_PORT).join(""), "433332221");
    }

    void contentNarrowsTheTableAndFollowsTheSettings()
    {
        ChooseContent("Network cable");
        // Serial numbers count from one: the cable rows at port 2, positions 18 and 19, are
        // SN-03-0019 and SN-03-0020.
        QCOMPARE(Column(List(), REPORT_COLUMN_SERIAL).join(' '), "SN-03-0019 SN-03-0020");
        QVERIFY(FindAction(Combo()->menu(), "Fan")->isVisible());
        // Default settings do not monitor fans, so the entry has to leave the menu while the
        // chosen content stays.
        Sim().Processor().SetHealthMonitorParam({});
        m_pWall->Settle();
        QVERIFY(!FindAction(Combo()->menu(), "Fan")->isVisible());

        const CBracketLanguage language;
        m_pWall->Settle();
        QCOMPARE(Combo()->text(), "[Network cable]");
        QCOMPARE(Column(List(), REPORT_COLUMN_ALERT).first(), "[Network cable error]");
        QCOMPARE(List()->model()->headerData(REPORT_COLUMN_PORT, Qt::Horizontal), "[Port]");
    }

    void identifyTogglesTheRowsCabinet()
    {
        // Hovers over row 1, then tries a right click on the button and a left click 50 pixels
        // beside it. Neither may light anything, so the button just shows the hover state.
        SendMouseMove(List()->viewport(), ButtonPos(1));
        QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, ButtonPos(1));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ButtonPos(1) + QPoint(50, 0));
        QCOMPARE(ButtonStates(), "02000000");

        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ButtonPos(1));
        m_pWall->Settle();
        QCOMPARE(ButtonStates(), "01000000");
        // Row 1 is the humid card at port 0, position 17.
        QCOMPARE(Identifying(), QStringList{"SN-01-0018"});
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ButtonPos(1));
        m_pWall->Settle();
        QCOMPARE(ButtonStates(), "02000000");
        QCOMPARE(Identifying(), QStringList());
    }

    void identifyOnAStaleTableNeverLightsAnotherCabinet()
    {
        // No event is processed, so the table still shows the row that the worker has dropped.
        Sim().Receivers().EditReceiver(0, 17, [](auto& card) { card.m_dHumidity = 40; });
        // Polls the store instead of waiting for a signal, because handling events would refresh
        // the table too. The count falls from 9 to 8 when the worker has dropped the humidity row.
        while (CHealthData::GetInstance()->GetAlarmCount() != 8)
            QThread::yieldCurrentThread();
        // Row 1 still shows the dropped alert and must do nothing; row 2 shows port 2, position
        // 12, and must light it. By row number alone, the shortened store would yield position 12
        // for row 1 and position 6 for row 2.
        for (const int nRow : {1, 2}) {
            QMouseEvent press(QEvent::MouseButtonPress, ButtonPos(nRow), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(List()->viewport(), &press);
        }
        QCOMPARE(Identifying(), QStringList{"SN-03-0013"});
    }

    void csvCellsAreMadeSafe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        // Only the first character decides on the apostrophe, so the inner "-" and "=" leave the
        // cell as it is apart from the closing tab.
        QTest::newRow("ordinary") << "S-1 a=b"
                                  << "S-1 a=b\t";
        QTest::newRow("empty") << ""
                               << "\t";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\t\"";
        // The inner quote is doubled, and the tab is added inside the enclosing quotes.
        QTest::newRow("quote") << "5\" panel"
                               << "\"5\"\" panel\t\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\t\"";
        // Both rules apply at once: the apostrophe goes in front of the text but inside the quotes
        // that the comma calls for.
        QTest::newRow("formula with a comma") << "=SUM(1,2)"
                                              << "\"'=SUM(1,2)\t\"";
        for (const char* pszText : {"+1", "-1", "@A1", "\t=1"})
            QTest::newRow(pszText) << pszText << QString("'%1\t").arg(pszText);
    }

    void csvCellsAreMadeSafe()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        // The same text serves as name and as serial number, so both columns are checked. Port 0
        // and position 2 are written as 1 and 3.
        QCOMPARE(MakeReportCsv({{ALERT_TEMPERATURE, SEVERITY_ALERT, text, 0, 2, text}}),
                 kCsvHeader + QString("Over temp\t,1\t,%1,1\t,3\t,%1\n").arg(cell).toLatin1());
    }

    void exportWritesTheShownRows()
    {
        const QTemporaryDir dir;
        ChooseContent("Temperature");
        // Cancelling returns false but is not a failure, so no message may appear. The proposed
        // name has been recorded by then and is checked next.
        QVERIFY(!Export({}));
        QVERIFY(m_strMessage.isEmpty());
        QVERIFY2(
            QRegExp("Temperature-Report \\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d.csv").exactMatch(m_strProposedName),
            qPrintable(m_strProposedName));

        QVERIFY(Export(dir.filePath("report.csv")));
        // Just the two temperature rows of the eight alerts are written, in table order.
        QCOMPARE(ReadFile(dir.filePath("report.csv")), kCsvHeader +
                                                           "Over temp\t,1\t,Indoor 128\t,2\t,10\t,SN-02-0010\t\n"
                                                           "Over temp\t,2\t,Indoor 128\t,2\t,11\t,SN-02-0011\t\n");
    }

    void failedExportIsToldAndKeepsTheEarlierFile()
    {
        // The name is so long that there is no room for a temporary file's suffix: a failure even for the superuser.
        const QTemporaryDir dir;
        // 250 letters and ".csv" make 254 characters, which fits the usual limit of 255 for a file
        // name but leaves one character for a suffix.
        const QString strPath = dir.filePath(QString(250, 'a') + ".csv");
        QFile earlier(strPath);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") > 0);
        // Closing flushes the text to disk, so the later comparison sees what was there before the
        // export.
        earlier.close();

        QVERIFY(!Export(strPath));
        QVERIFY(m_strMessage.startsWith("The report could not be saved"));
        QCOMPARE(ReadFile(strPath), "earlier");
    }
};

VIEWAREA_TEST_MAIN(CHealthListsTest)
#include "HealthListsTest.moc"
