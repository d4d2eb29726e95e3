/*
 * Drives the OSCM tool bar inside a simulated wall and checks what its buttons, shortcuts and
 * slots do to the OSCM control, the runtime control and the shared canvas data. Every test gets a
 * fresh wall opened on the OSCM view. Buttons are found by tool ID and are clicked directly or
 * through their keys. Changes made in the runtime control are settled before the bar is compared
 * with them.
 */
#include "OSCMToolBar.h"
#include "CanvasViewData.h"
#include "ToolButton.h"
#include "WallFixture.h"

#include <QSignalSpy>

class COSCMToolBarTest : public QObject
{
    Q_OBJECT

    COSCMToolBar* Bar() const { return m_pWall->Find<COSCMToolBar>(); }
    CSimOSCMControl& Control() const { return m_pWall->Sim().OSCM(); }

    // Uses the tool ID as an offset into the child list, so the buttons have to be created in ID
    // order from TOOL_COMMIT on, without gaps or other CToolButton children in between.
    CToolButton* Tool(int nID) const { return Bar()->findChildren<CToolButton*>().at(nID - COSCMToolBar::TOOL_COMMIT); }

    /// Shortcuts click their button after a moment.
    void PressShortcut(Qt::Key key, int nID) const
    {
        // The spy has to exist before the key is sent, or a prompt click would go uncounted.
        QSignalSpy clicked(Tool(nID), &QAbstractButton::clicked);
        QTest::keyClick(Bar(), key);
        // Runs the event loop until the delayed click arrives. On a timeout this leaves the helper
        // but not the calling test, which runs on and is marked as failed.
        QTRY_COMPARE(clicked.size(), 1);
        m_pWall->Settle();
    }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        m_pWall->Open(CUi::VIEW_OSCM);
    }

    // Destroys the old wall before init() builds the next; the assignment there alone would let
    // two walls overlap.
    void cleanup() { m_pWall.reset(); }

    void endsTheMode_data()
    {
        QTest::addColumn<int>("nButton");
        QTest::addColumn<bool>("bAdjusted");
        QTest::addColumn<CMessageBox::StandardButton>("answer"); // none is Esc
        QTest::addColumn<bool>("bEnds");
        const int nCommit = COSCMToolBar::TOOL_COMMIT;
        const int nDiscard = COSCMToolBar::TOOL_DISCARD;

        QTest::newRow("commit") << nCommit << true << CMessageBox::BUTTON_OK << true;
        QTest::newRow("commit, Esc") << nCommit << true << CMessageBox::BUTTON_NONE << false;
        // Without adjustments no box opens, so the answer goes unused. Commit then stays in the
        // mode, while discard leaves it even though the row says Cancel.
        QTest::newRow("nothing to commit") << nCommit << false << CMessageBox::BUTTON_OK << false;
        QTest::newRow("discard") << nDiscard << true << CMessageBox::BUTTON_OK << true;
        QTest::newRow("discard, Cancel") << nDiscard << true << CMessageBox::BUTTON_CANCEL << false;
        QTest::newRow("nothing to discard") << nDiscard << false << CMessageBox::BUTTON_CANCEL << true;
    }

    void endsTheMode()
    {
        QFETCH(int, nButton);
        QFETCH(bool, bAdjusted);
        QFETCH(CMessageBox::StandardButton, answer);
        QFETCH(bool, bEnds);
        Control().SelectSeam({});
        // A step of 0 leaves nothing pending; a step of 1 is the value read back below from the
        // same default seam.
        Control().AdjustSelectedSeams(0, bAdjusted ? 1 : 0);
        m_pWall->Settle();
        m_pWall->Area().hide(); // as when the window is minimised and restored
        m_pWall->Area().show();

        QString strMessage;
        m_pWall->Sim().Runtime().SetMessageHandler([&strMessage](const QString& strText) { strMessage = strText; });
        const CMessageBoxResponder responder(answer);
        Tool(nButton)->click();
        // The handler refers to a local string, so it is removed before that string goes out of
        // scope.
        m_pWall->Sim().Runtime().SetMessageHandler({});

        const bool bCommitted = bEnds && nButton == COSCMToolBar::TOOL_COMMIT;
        QCOMPARE(responder.GetTexts().size(), bAdjusted ? 1 : 0);
        QCOMPARE(Control().IsOSCMMode(), !bEnds);
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), bEnds ? CUi::VIEW_CANVAS : CUi::VIEW_OSCM);
        // Adjustments stay pending only when the box was declined: "commit, Esc" keeps them with
        // the mode on, 0 committed and no message.
        QCOMPARE(Control().HasPendingAdjustments(), bAdjusted && !bEnds);
        QCOMPARE(Control().GetCommittedAdjustment({})[0], bCommitted ? 1 : 0);
        QCOMPARE(strMessage, bCommitted ? "Save done" : "");
    }

    void keysChooseTheModeAndTheColour()
    {
        // IDs and keys advance together, so F1 clicks TOOL_ALL_SEAM and expects 3, F2 the next
        // button and 2, up to F6 and 4.
        int nID = COSCMToolBar::TOOL_ALL_SEAM;
        int nKey = Qt::Key_F1;
        for (const int nMode : {3, 2, 1, 12, 8, 4}) {
            PressShortcut(static_cast<Qt::Key>(nKey++), nID++);
            QCOMPARE(g_pRuntimeControl->GetOSCMSelectMode(), nMode);
            QCOMPARE(CCanvasViewData::GetInstance()->GetOSCMSelectMode(), nMode);
        }
        QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), QList<int>{PROPERTY_OSCM_SEAM});

        QSignalSpy colors(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalOSCMSetColor);
        nID = COSCMToolBar::TOOL_RED;
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F, Qt::Key_G, Qt::Key_H, Qt::Key_J}) {
            PressShortcut(key, nID++);
            QCOMPARE(Control().GetColor(), colors.constLast().at(0).toInt());
        }
        // Comparing the full list also shows that no key emitted twice; A gives 1, H gives 6 and
        // J, the last, gives 0.
        QCOMPARE(colors, (QList<QVariantList>{{1}, {2}, {3}, {4}, {5}, {6}, {0}}));
    }

    void followsTheRuntimeControl()
    {
        g_pRuntimeControl->SetOSCMSelectMode(OSCM_SELECT_PANEL);
        g_pRuntimeControl->SetOSCMColor(OSCM_COLOR_CYAN);
        m_pWall->Settle();
        QVERIFY(Tool(COSCMToolBar::TOOL_PANEL)->isChecked() && Tool(COSCMToolBar::TOOL_CYAN)->isChecked());
        // Following the runtime checks the cyan button but sends no colour, so the control stays
        // white.
        QCOMPARE(Control().GetColor(), OSCM_COLOR_WHITE);

        g_pRuntimeControl->SetOSCMSelectMode(7);
        m_pWall->Settle();
        // The value 7 is not taken over, nor does the panel mode set before survive.
        QCOMPARE(CCanvasViewData::GetInstance()->GetOSCMSelectMode(), OSCM_SELECT_VER_SEAM);
    }

    void showsTheVideoOnlyWhileItIsAskedFor()
    {
        using Step = std::function<void()>;
        CToolButton* pVideo = Tool(COSCMToolBar::TOOL_VIDEO);
        // Pairs of starting and ending the video: mouse, key, key ended by loss of focus, and the
        // slot, where leaving out the value ends it.
        const std::pair<Step, Step> holds[] = {
            {[&] { QTest::mousePress(pVideo, Qt::LeftButton); }, [&] { QTest::mouseRelease(pVideo, Qt::LeftButton); }},
            {[&] { QTest::keyPress(Bar(), Qt::Key_V); }, [&] { QTest::keyRelease(Bar(), Qt::Key_V); }},
            {[&] { QTest::keyPress(Bar(), Qt::Key_V); }, [&] { Bar()->clearFocus(); }},
            {[&] { QMetaObject::invokeMethod(Bar(), "PropertyToTool", Q_ARG(int, 0), Q_ARG(QVariant, true)); },
             [&] { QMetaObject::invokeMethod(Bar(), "PropertyToTool", Q_ARG(int, 0)); }},
        };
        // Starts from green so that letting go has to restore the earlier colour and not just a
        // default.
        Tool(COSCMToolBar::TOOL_GREEN)->click();
        for (const auto& [hold, letGo] : holds) {
            hold();
            QVERIFY(Control().GetColor() == OSCM_COLOR_VIDEO && pVideo->isChecked());
            letGo();
            QVERIFY(Control().GetColor() == OSCM_COLOR_GREEN && !pVideo->isChecked());
        }
    }
};

VIEWAREA_TEST_MAIN(COSCMToolBarTest)
#include "OSCMToolBarTest.moc"
