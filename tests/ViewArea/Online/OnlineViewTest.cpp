/*
 * Drives the online page of a simulated wall with mouse and key events and checks what its tables
 * show, which cards the runtime control holds as checked and which reload requests reach the
 * simulated receivers. Every test starts with a new wall and the page already open. Changes go in
 * through the widgets or straight into the simulation, and Settle() gives the page time to catch
 * up before it is read. Boxes(), CheckedInControl() and Reloads() turn the results into short
 * strings that can be compared whole.
 */
#include "OnlineView.h"
#include "DropDownCombox.h"
#include "ProcessorListView.h"
#include "ReceiverListHeader.h"
#include "ReceiverListModel.h"
#include "ReceiverListView.h"
#include "WallFixture.h"

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <climits>

using CardEdit = std::function<void(SReceiverMonitorInfo&)>;
// QTest::addColumn and QFETCH pass values through the meta-type system, so the std::function has
// to be declared there before it can be a column of test data.
Q_DECLARE_METATYPE(CardEdit)

/// The wall has three cards on port 0 and three on port 1: rows 0 to 2 and 3 to 5.
class COnlineViewTest : public QObject
{
    Q_OBJECT

    CSimulation& Sim() { return m_pWall->Sim(); }
    CReceiverListView* List() const { return m_pWall->Find<CReceiverListView>(); }
    CReceiverListHeader* Header() const { return m_pWall->Find<CReceiverListHeader>(); }
    CDropDownCombox* Selector() const { return m_pWall->Find<COnlineView>()->findChild<CDropDownCombox*>(); }
    // Takes the last QPushButton found under the view, so a button created after the reload button
    // would be returned instead.
    QPushButton* ReloadButton() const { return m_pWall->Find<COnlineView>()->findChildren<QPushButton*>().last(); }
    QModelIndex Cell(int nRow, int nColumn) const { return List()->model()->index(nRow, nColumn); }

    QPoint CellPos(int nRow) const { return List()->visualRect(Cell(nRow, RECEIVER_COLUMN_TYPE)).center(); }
    QPoint BoxPos(int nRow) const { return {20, CellPos(nRow).y()}; }
    QPoint BelowRows() const { return {200, List()->viewport()->height() - 2}; }

    // The pointer moves to the place first, because hovering decides which row shows a box and the
    // tests read the boxes after the click.
    void Click(QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        SendMouseMove(List()->viewport(), pos);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, pos);
        m_pWall->Settle();
    }

    void ClickHeader(QPoint pos)
    {
        QTest::mouseClick(Header()->viewport(), Qt::LeftButton, {}, pos);
        m_pWall->Settle();
    }

    // Port names count from 1 and indexes from 0, so "Port 2" selects index 1 and with it rows 3
    // to 5.
    void ChoosePort(const QString& strText)
    {
        FindAction(Selector()->menu(), strText)->trigger();
        m_pWall->Settle();
    }

    /// A character per row: 'x' checked, 'o' unchecked, '-' without a box, ' ' hidden.
    QString Boxes() const
    {
        QString strBoxes;
        for (int nRow = 0; nRow < List()->model()->rowCount(); ++nRow) {
            const QVariant state = Cell(nRow, RECEIVER_COLUMN_NUMBER).data(Qt::CheckStateRole);
            const char box = state.toInt() == Qt::Checked ? 'x' : 'o';
            // A hidden row wins over its box, and an invalid state means that the model offers no
            // box. In that case toInt() gave 0, but the 'o' made from it is not used.
            strBoxes += List()->isRowHidden(nRow, {}) ? ' ' : state.isValid() ? box : '-';
        }
        return strBoxes;
    }

    // Gives the keys as port.position, both counted from 0, in the order in which the control
    // returns them: "0.2 1.1" stands for rows 2 and 4.
    static QString CheckedInControl()
    {
        QList<SReceiverKey> keys;
        g_pRuntimeControl->GetCheckedReceivers(keys);
        QStringList texts;
        for (const SReceiverKey key : keys)
            texts.append(QString("%1.%2").arg(key.nPort).arg(key.nPosition));
        return texts.join(' ');
    }

    /// Every request in brackets.
    QString Reloads()
    {
        // Positions follow the port without a separator, so "1:02" means positions 0 and 2 on port
        // 1, and only one-digit positions stay readable. A request without ports gives "[]", while
        // no request at all gives an empty string.
        QString strText;
        for (const auto& request : Sim().Receivers().GetReloadRequests()) {
            QStringList ports;
            for (const SReceiverSelection& port : request) {
                ports.append(QString("%1:").arg(port.nPort));
                for (const int nPosition : port.positions)
                    ports.last() += QString::number(nPosition);
            }
            strText += '[' + ports.join(' ') + ']';
        }
        return strText;
    }

    /// Returns the text of the last message box.
    QString Reload(CMessageBox::StandardButton answer)
    {
        m_pWall->Settle();
        // Has to exist before the click, since a box opened by the click needs its answer while
        // the click is still being handled.
        const CMessageBoxResponder responder(answer);
        QTest::mouseClick(ReloadButton(), Qt::LeftButton);
        // Without a message box the index is -1, for which value() returns an empty string.
        return responder.GetTexts().value(responder.GetTexts().size() - 1);
    }

    static QList<int> Range(int nFirst, int nCount)
    {
        QList<int> numbers;
        for (int i = 0; i < nCount; ++i)
            numbers.append(nFirst + i);
        return numbers;
    }

    static QString Cells(const QString& strCell, int nCount) { return QString(' ' + strCell).repeated(nCount); }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        QList<SReceiverMonitorInfo> cards;
        for (int i = 0; i < 6; ++i)
            cards.append(MakeDemoReceiver(i / 3, i % 3, DEMO_TYPE_SQUARE));
        Sim().Receivers().SetReceivers(cards);
        m_pWall->Open(CUi::VIEW_ONLINE);
    }

    void cleanup() { m_pWall.reset(); }

    // The first string is the row of column numbers; each later one is a block of ports. "*" is a
    // cell's icon and the digit after it the number of cards. A bare "*" is a port missing from
    // the list, so {0, 2} gives "*3 * *0": three cards, no such port, no cards.
    void processorRowsReachEveryPort_data()
    {
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QStringList>("rows");
        const QString strNumbers = " 1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("none") << QList<int>{} << QStringList{strNumbers};
        QTest::newRow("short") << QList<int>{0, 1, 2, 3} << QStringList{" 1 2 3 4", "Port 1-4 *3 *3 *0 *0"};
        QTest::newRow("short with a gap") << QList<int>{0, 2} << QStringList{" 1 2 3", "Port 1-3 *3 * *0"};
        // Port 18 is shown as 19 and so stands ninth in the block 11-20. Port 20 is shown as 21
        // and opens a new block, which is filled up to ten cells.
        QTest::newRow("off the tens") << QList<int>{18, 19, 20}
                                      << QStringList{strNumbers, "Port 11-20 * * * * * * * * *0 *0",
                                                     "Port 21-30 *0 * * * * * * * * *"};
        QTest::newRow("sixteen") << Range(0, 16)
                                 << QStringList{strNumbers, "Port 1-10 *3 *3" + Cells("*0", 8),
                                                "Port 11-20" + Cells("*0", 6) + Cells("*", 4)};
        QTest::newRow("the second ten") << Range(10, 10) << QStringList{strNumbers, "Port 11-20" + Cells("*0", 10)};
        QTest::newRow("far apart") << QList<int>{0, 999999}
                                   << QStringList{strNumbers, "Port 1-10 *3" + Cells("*", 9),
                                                  "Port 999991-1000000" + Cells("*", 9) + " *0"};
        // The block ends at 2147483650, beyond INT_MAX, so its label cannot be computed in a
        // 32-bit int.
        QTest::newRow("near the top") << QList<int>{2147483640}
                                      << QStringList{strNumbers, "Port 2147483641-2147483650 *0" + Cells("*", 9)};
        // INT_MIN is shown as -2147483647 and stands third in a block that starts at -2147483649.
        // To get there, the division into tens has to round down and not toward zero.
        QTest::newRow("both ends") << QList<int>{INT_MIN, INT_MAX}
                                   << QStringList{strNumbers, "Port -2147483649--2147483640 * * *0" + Cells("*", 7),
                                                  "Port 2147483641-2147483650" + Cells("*", 7) + " *0 * *"};
    }

    void processorRowsReachEveryPort()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QStringList, rows);
        Sim().OutputPorts().SetPorts(ports);
        m_pWall->Settle();

        const QAbstractItemModel* pModel = m_pWall->Find<CProcessorListView>()->model();
        QStringList shown;
        for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
            // Column 2 holds the block's label and the cells start at column 3. The first row has
            // no label, which is why its expected string starts with a space.
            shown.append(pModel->index(nRow, 2).data().toString());
            for (int nColumn = 3; nColumn < pModel->columnCount(); ++nColumn) {
                const QModelIndex cell = pModel->index(nRow, nColumn);
                const QString strCell = (cell.data(Qt::DecorationRole).isValid() ? "*" : "") + cell.data().toString();
                shown.last() += strCell.isEmpty() ? "" : ' ' + strCell;
            }
        }
        QCOMPARE(shown, rows);
        QCOMPARE(pModel->index(0, 0).data().toString(), "Main processor");
        QCOMPARE(Selector()->menu()->actions().size(), ports.size() + 1);
    }

    void cellsFollowTheCards_data()
    {
        QTest::addColumn<CardEdit>("edit");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const auto add = [](const char* pszName, const CardEdit& edit, int nColumn, const QString& strText) {
            QTest::newRow(pszName) << edit << nColumn << strText;
        };
        add(
            "port", [](auto&) {}, RECEIVER_COLUMN_PORT, "2");
        add(
            "type", [](auto&) {}, RECEIVER_COLUMN_TYPE, "Indoor 128");
        add(
            "unknown type", [](auto& card) { card.m_nTypeCodeHigh = 99; }, RECEIVER_COLUMN_TYPE, "RX-1");
        // One error is a rate of 0.004 per million, so the demo card counts 250 million packets.
        // Two decimals would give 0.00, and the cell shows a plain 0. In the next case 375 / 250
        // gives 1.50.
        add(
            "rate 0.004", [](auto& card) { card.m_nCableErrors = 1; }, RECEIVER_COLUMN_CABLE_ERROR, "0");
        add(
            "rate 1.5", [](auto& card) { card.m_nCableErrors = 375; }, RECEIVER_COLUMN_CABLE_ERROR, "1.50 / 1000000");
        add(
            "Celsius", [](auto& card) { card.m_dTemperature = 25.5; }, RECEIVER_COLUMN_TEMPERATURE, "25.5\u00AD°C");
        add(
            "no sensor", [](auto& card) { card.m_bHasTemperature = false; }, RECEIVER_COLUMN_TEMPERATURE, "--");
        add(
            "an hour", [](auto& card) { card.m_nWorkTime = 3'723'000; }, RECEIVER_COLUMN_WORK_TIME, "1:02:03");
        // Hours run on past 24: 90'000'000 ms are 90'000 s, or 25 h, and no day part appears.
        add(
            "a day", [](auto& card) { card.m_nWorkTime = 90'000'000; }, RECEIVER_COLUMN_WORK_TIME, "25:00:00");
        add(
            "unsupported", [](auto& card) { card.m_bSupported = false; }, RECEIVER_COLUMN_STATUS, "Unsupported");
    }

    void cellsFollowTheCards()
    {
        QFETCH(CardEdit, edit);
        QFETCH(int, column);
        QFETCH(QString, text);
        Sim().Receivers().EditReceiver(1, 1, edit);
        m_pWall->Settle();
        QCOMPARE(Cell(4, column).data().toString(), text);
    }

    void valuesChangeInPlace()
    {
        // A model reset makes a view drop its selection, so a new value, another unit and a click
        // have to reach the cells without one. The expected text follows from 25.5 * 9 / 5 + 32 =
        // 77.9.
        const QSignalSpy rebuilds(List()->model(), &QAbstractItemModel::modelReset);
        Sim().Receivers().EditReceiver(0, 0, [](auto& card) { card.m_dTemperature = 25.5; });
        Sim().Preferences().SetFahrenheit(true);
        Click(CellPos(1), Qt::ControlModifier);
        QCOMPARE(Cell(0, RECEIVER_COLUMN_TEMPERATURE).data().toString(), "77.9\u00AD°F");
        QCOMPARE(rebuilds.size(), 0);
    }

    void toolTipsShowMarkupLiterally()
    {
        Sim().Receivers().EditReceiver(0, 0, [](auto& card) { card.m_strSerialNumber = "<b>A&B</b>"; });
        m_pWall->Settle();
        const QString strTip = Cell(0, RECEIVER_COLUMN_SERIAL).data(Qt::ToolTipRole).toString();
        // Qt uses this test to decide whether a tip is drawn as HTML. The tip has to count as HTML
        // and still give back the serial number with its markup as plain characters.
        QVERIFY(Qt::mightBeRichText(strTip));
        QCOMPARE(QTextDocumentFragment::fromHtml(strTip).toPlainText(), "<b>A&B</b>");
    }

    void boxesFollowPointerAndClicks()
    {
        // Only the clicked row 0 and the row under the pointer have a box; row 1 loses its box
        // when the pointer moves on to row 2.
        Click(CellPos(0));
        SendMouseMove(List()->viewport(), CellPos(1));
        SendMouseMove(List()->viewport(), CellPos(2));
        QCOMPARE(Boxes(), "o-o---");
        QVERIFY(!ReloadButton()->isEnabled());

        Click(BoxPos(2));
        Click(CellPos(4), Qt::ControlModifier);
        QCOMPARE(Boxes(), "ooxoxo");
        QCOMPARE(CheckedInControl(), "0.2 1.1");
        QVERIFY(ReloadButton()->isEnabled());

        // Space takes the check from row 2, whose box was clicked, and not from row 4, although
        // that row was Ctrl-clicked later.
        QTest::keyClick(List(), Qt::Key_Space);
        QCOMPARE(CheckedInControl(), "1.1");
        Click(CellPos(4), Qt::ControlModifier);
        QCOMPARE(Boxes(), "--o-o-");
        QCOMPARE(CheckedInControl(), "");
        QVERIFY(!ReloadButton()->isEnabled());
    }

    void escapeKeepsTheKeysForTheNextRebuild()
    {
        // Escape clears the checks in the list but not the stored keys, so the rebuild by
        // UpdateReceiver() checks all six rows again.
        ClickHeader(Header()->GetBoxArea().center());
        QTest::keyClick(List(), Qt::Key_Escape);
        QCOMPARE(Boxes(), "------");
        QVERIFY(!ReloadButton()->isEnabled());
        List()->setColumnWidth(RECEIVER_COLUMN_TYPE, 222);
        List()->UpdateReceiver();
        QCOMPARE(Boxes(), "xxxxxx");
        QCOMPARE(List()->columnWidth(RECEIVER_COLUMN_TYPE), 222);
    }

    void shiftChecksARange()
    {
        Click(CellPos(4));
        // A Shift click below the rows checks nothing and leaves the start of the range at row 4,
        // so the next one still covers rows 1 to 4.
        Click(BelowRows(), Qt::ShiftModifier);
        QCOMPARE(Boxes(), "----o-");
        QVERIFY(!ReloadButton()->isEnabled());
        Click(BoxPos(1), Qt::ShiftModifier);
        QCOMPARE(Boxes(), "oxxxxo");
        QCOMPARE(CheckedInControl(), "0.1 0.2 1.0 1.1");
    }

    void shiftSkipsHiddenRows()
    {
        // A control may list the cards in any order, so another port's rows can lie inside a range.
        QList<SOnlineReceiverRow> rows;
        // i % 2 puts rows 0 and 2 on port 0 and row 1 on port 1, so the filter hides the middle of
        // the range.
        for (int i = 0; i < 3; ++i) {
            rows.append(SOnlineReceiverRow());
            rows.last().nPort = i % 2;
            rows.last().nPosition = i;
        }
        m_pWall->Find<CReceiverListModel>()->SetRows(rows);
        List()->FilterPort(0);
        Click(CellPos(0));
        Click(CellPos(2), Qt::ShiftModifier);
        QCOMPARE(CheckedInControl(), "0.0 0.2");
    }

    void portFilterLimitsCheckAll()
    {
        // This check is on a port that the filter then hides, and it must not turn up among the
        // keys that the header checks below.
        Click(CellPos(0), Qt::ControlModifier);
        ChoosePort("Port 2");
        QCOMPARE(g_pRuntimeControl->GetOnlinePortIndex(), 1);
        QCOMPARE(Boxes(), "   ---");
        const QPoint box = Header()->GetBoxArea().center();
        // With one of the three cards checked, the first header click completes the set. The
        // second finds all of them checked and clears them.
        Click(CellPos(4), Qt::ControlModifier);
        ClickHeader(box);
        QCOMPARE(CheckedInControl(), "1.0 1.1 1.2");
        ClickHeader(box);
        QCOMPARE(CheckedInControl(), "");

        ChoosePort("Port 8");
        ClickHeader(box);
        QVERIFY(!ReloadButton()->isEnabled());
        ChoosePort("All ports");
        QCOMPARE(Boxes(), "------");
    }

    void selectorShowsTheStoresPort()
    {
        // Counted before the menu is refilled; the same count at the end shows that replaced
        // actions do not pile up under the view.
        const int nActions = m_pWall->Find<COnlineView>()->findChildren<QAction*>().size();
        g_pRuntimeControl->SetOnlinePortIndex(1);
        m_pWall->Settle();
        QCOMPARE(Selector()->text(), "Port 2");
        QCOMPARE(Boxes(), "   ---");

        // The ports change while the menu is open. Index 1 is no longer among them, yet the
        // selector keeps its text, because the stored index has not changed.
        Selector()->menu()->popup({});
        Sim().OutputPorts().SetPorts({2, 3, 4, 5, 6, 7, 8, 9});
        m_pWall->Settle();
        Selector()->menu()->close();
        QCOMPARE(Selector()->text(), "Port 2");

        const CBracketLanguage language;
        m_pWall->Settle();
        QCOMPARE(Selector()->text(), "[Port 2]");
        QCOMPARE(ReloadButton()->text(), "[Reload firmware]");
        QCOMPARE(m_pWall->Find<COnlineView>()->findChildren<QAction*>().size(), nActions);
    }

    void headerActsWhereItsIconsAre()
    {
        for (const int nPort : {0, 1})
            Sim().Receivers().EditReceiver(nPort, 0, [](auto& card) { card.m_nCableErrors = 250; });
        ChoosePort("Port 2");
        const QPoint box = Header()->GetBoxArea().center();
        const QPoint reset = Header()->GetResetArea().center();
        // The wide column gives the list something to scroll. Settle() comes before setValue(),
        // which clamps to the scroll bar's current range. At 1000 the icons have left their old
        // places, so both clicks must do nothing.
        List()->setColumnWidth(RECEIVER_COLUMN_WORK_TIME, 3000);
        m_pWall->Settle();
        List()->horizontalScrollBar()->setValue(1000);
        ClickHeader(box);
        ClickHeader(reset);
        QCOMPARE(CheckedInControl(), "");
        QCOMPARE(Cell(3, RECEIVER_COLUMN_CABLE_ERROR).data().toString(), "1.00 / 1000000");

        // Scrolled by 100, the reset icon lies 100 pixels further left. Its click resets the
        // filtered port only, so row 0 keeps its rate.
        List()->horizontalScrollBar()->setValue(100);
        ClickHeader(reset - QPoint(100, 0));
        QCOMPARE(Cell(3, RECEIVER_COLUMN_CABLE_ERROR).data().toString(), "0");
        QCOMPARE(Cell(0, RECEIVER_COLUMN_CABLE_ERROR).data().toString(), "1.00 / 1000000");
    }

    void reloadReachesTheCheckedCards()
    {
        Sim().Receivers().SetReloadStepTime(std::chrono::milliseconds(1));
        Sim().Receivers().EditReceiver(1, 2, [](auto& card) { card.m_nCableErrors = 248; }); // 0.992 shows as 0.99
        // The cards are checked in the order 1.2, 0.0, 1.0 to show that the request is sorted by
        // port and position.
        for (const int nRow : {5, 0, 3})
            Click(CellPos(nRow), Qt::ControlModifier);
        Reload(CMessageBox::BUTTON_YES);
        QCOMPARE(Reloads(), "[0:0 1:02]");
        QTRY_COMPARE(Cell(5, RECEIVER_COLUMN_PROGRESS).data(CReceiverListModel::ROLE_VALUE), RELOAD_SUCCEEDED);
        QCOMPARE(Cell(4, RECEIVER_COLUMN_PROGRESS).data(CReceiverListModel::ROLE_VALUE), RELOAD_NONE);
        QCOMPARE(Boxes(), "xooxox");
    }

    void reloadWithoutChecksSendsAnEmptyList()
    {
        // A Ctrl click in the empty space makes the button usable with no card checked. The reload
        // then goes out as one request without ports.
        Click(BelowRows(), Qt::ControlModifier);
        Reload(CMessageBox::BUTTON_YES);
        QCOMPARE(Reloads(), "[]");
    }

    void reloadLeavesOutWhatTheUserDidNotSeeChecked()
    {
        // 0.0 is checked but hidden by the filter, and 1.1 is added while the message box is open.
        // Neither was visibly checked when the button was clicked, so only 1.0 may be sent.
        g_pRuntimeControl->SetCheckedReceivers({{0, 0}, {1, 0}});
        g_pRuntimeControl->SetOnlinePortIndex(1);
        m_pWall->Settle();
        const CModalResponder responder([this](QWidget* pModal) {
            g_pRuntimeControl->SetCheckedReceivers({{0, 0}, {1, 0}, {1, 1}});
            // Yes is clicked only if the list already shows the late check on row 4; otherwise no
            // request is sent and the comparison below fails.
            if (Boxes() == "   xxo")
                qobject_cast<CMessageBox*>(pModal)->GetButton(CMessageBox::BUTTON_YES)->click();
        });
        QTest::mouseClick(ReloadButton(), Qt::LeftButton);
        QCOMPARE(Reloads(), "[1:0]");
    }

    void reloadIsRefused()
    {
        ClickHeader(Header()->GetBoxArea().center());
        QVERIFY(Reload(CMessageBox::BUTTON_NO).startsWith("Are you sure"));
        QVERIFY(Reload(CMessageBox::BUTTON_NONE).startsWith("Are you sure")); // Esc

        Sim().CabinetLib().SetHasFirmware(DEMO_TYPE_SQUARE, false);
        Sim().CabinetLib().SetHasFirmware(DEMO_TYPE_WIDE, false);
        // A second cabinet type gives the message two names. Each appears once, although five
        // cards share the square type.
        Sim().Receivers().EditReceiver(1, 1, [](auto& card) { card = MakeDemoReceiver(1, 1, DEMO_TYPE_WIDE); });
        QCOMPARE(Reload(CMessageBox::BUTTON_YES),
                 "There is no firmware available for the following cabinet type:\nBanner 256,Indoor 128");

        // The firmware is still missing at this point, so the new message also shows that the
        // error rate takes precedence over it.
        Sim().Receivers().EditReceiver(1, 2, [](auto& card) { card.m_nCableErrors = 249; }); // 0.996 shows as 1.00
        QVERIFY(Reload(CMessageBox::BUTTON_YES).startsWith("High cable error rate"));
        QCOMPARE(Reloads(), "");
        QCOMPARE(Boxes(), "xxxxxx");
    }
};

VIEWAREA_TEST_MAIN(COnlineViewTest)
#include "OnlineViewTest.moc"
