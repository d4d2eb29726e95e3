/*
 * Checks the main tool bar in both directions: clicks on its buttons have to change the runtime
 * control, and changes made in the control or the simulation have to show on the buttons. Tests
 * that need special data set it before Open(), and Settle() lets the bar follow later changes.
 * Buttons are found by tool id, or by their text or tool tip, which the language test relies on as
 * well.
 */
#include "CanvasToolBar.h"
#include "HealthData.h"
#include "HealthPushButton.h"
#include "HealthToolBarArea.h"
#include "IconTextHorButton.h"
#include "SpecialPushButton.h"
#include "ToolButton.h"
#include "WallFixture.h"

#include <QLabel>
#include <QSignalSpy>

class CMainToolBarTest : public QObject
{
    Q_OBJECT

    CCanvasToolBar* Bar() const { return m_pWall->Find<CCanvasToolBar>(); }

    CToolButton* Tool(CCanvasToolBar::EnToolID id) const
    {
        // The id is used as an index into the bar's direct children, so the tool buttons have to
        // be created in the order of EnToolID. Tool buttons in nested areas, such as the health
        // categories, do not count.
        return Bar()->findChildren<CToolButton*>(QString(), Qt::FindDirectChildrenOnly).at(id);
    }

    QAbstractButton* Button(const QString& strText) const
    {
        // Icon buttons may carry their name only in the tool tip, so both are compared. The first
        // match wins, and null means that no button has the name.
        for (QAbstractButton* pButton : Bar()->findChildren<QAbstractButton*>()) {
            if (pButton->text() == strText || pButton->toolTip() == strText)
                return pButton;
        }
        return nullptr;
    }

    void Click(QWidget* pButton)
    {
        QVERIFY(pButton && pButton->isVisible());
        QTest::mouseClick(pButton, Qt::LeftButton);
        m_pWall->Settle();
    }

    QStringList OfferedCategories() const
    {
        QStringList names;
        for (const CToolButton* pButton : m_pWall->Find<CHealthToolBarArea>()->findChildren<CToolButton*>()) {
            // isVisible() is also false for a child of a hidden area, so the health view has to be
            // open for this list to hold anything.
            if (pButton->isVisible())
                names.append(pButton->toolTip());
        }
        return names;
    }

    static SHealthMonitorParam NothingMonitored()
    {
        SHealthMonitorParam param;
        param.bInputCheck = param.bCableCheck = param.bTemperatureCheck = param.bHumidityCheck = false;
        param.powerChecks = {};
        return param;
    }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    void init() { m_pWall = std::make_unique<CWallFixture>(); }
    void cleanup() { m_pWall.reset(); }

    void followsTheUndoHistory()
    {
        m_pWall->Open();
        QVERIFY(!Tool(CCanvasToolBar::TOOL_UNDO)->isEnabled());
        // Two different kinds show that the tool tip follows the latest record and is not set only
        // when the button becomes enabled.
        for (const int nKind : {OPERATE_ADD_LAYER, OPERATE_PASTE}) {
            g_pRuntimeControl->AddOperateRecord(nKind);
            m_pWall->Settle();
            QVERIFY(Tool(CCanvasToolBar::TOOL_UNDO)->isEnabled());
            QCOMPARE(Tool(CCanvasToolBar::TOOL_UNDO)->toolTip(), g_pRuntimeControl->GetUndoText());
        }
        QVERIFY(!Tool(CCanvasToolBar::TOOL_REDO)->isEnabled());
        g_pRuntimeControl->Undo();
        m_pWall->Settle();
        QVERIFY(Tool(CCanvasToolBar::TOOL_REDO)->isEnabled());
    }

    void stopsZoomingAtTheLimits()
    {
        m_pWall->Open();
        // Each pair of scales encloses one limit: zooming out stops between 0.13 and 0.12, zooming
        // in between 6.6 and 6.7.
        const std::tuple<double, bool, bool> cases[] = {
            {0.12, false, true}, {0.13, true, true}, {6.6, true, true}, {6.7, true, false}};
        for (const auto& [dScale, bOut, bIn] : cases) {
            g_pCanvasControl->SetViewScale(dScale);
            m_pWall->Settle();
            QCOMPARE(Tool(CCanvasToolBar::TOOL_ZOOM_OUT)->isEnabled(), bOut);
            QCOMPARE(Tool(CCanvasToolBar::TOOL_ZOOM_IN)->isEnabled(), bIn);
        }
    }

    void choosesTheTypeToAdd_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QList<int>>("library");
        QTest::addColumn<int>("chosen");
        // The cases follow the order of preference: the current type, then the type the receivers
        // report if the library has it, then the library's first entry. That entry is the first
        // one added and not the lowest, so {2, 1} gives 2. 0 stands for no type.
        QTest::newRow("the current type stays") << 2 << 1 << QList<int>{1, 2} << 2;
        QTest::newRow("the receivers' type") << 0 << 2 << QList<int>{1, 2} << 2;
        QTest::newRow("a type that the library lacks") << 0 << 7 << QList<int>{1, 2} << 1;
        QTest::newRow("no receivers") << 0 << 0 << QList<int>{2, 1} << 2;
        QTest::newRow("no library") << 2 << 2 << QList<int>{} << 0;
    }

    void choosesTheTypeToAdd()
    {
        QFETCH(int, current);
        QFETCH(int, reported);
        QFETCH(QList<int>, library);
        QFETCH(int, chosen);
        CSimulation& sim = m_pWall->Sim();
        sim.CabinetLib().ClearTypes();
        for (const int nType : library) {
            SCabinetParam param;
            param.nType = nType;
            param.id = QUuid::createUuid();
            // Gives every type its own width, so the size checked at the end shows whose
            // parameters were taken: type 2 has to give 130 x 128.
            param.nWidth = 128 + nType;
            sim.CabinetLib().AddType(param);
        }
        if (reported != 0)
            sim.Receivers().SetReceivers({MakeDemoReceiver(0, 0, reported)});
        g_pRuntimeControl->SetAddCabinetType(current);
        m_pWall->Open();

        Click(Tool(CCanvasToolBar::TOOL_ADD_CABINET));
        QCOMPARE(g_pRuntimeControl->GetAddCabinetParam().nType, chosen);
        QCOMPARE(g_pRuntimeControl->GetAddCabinetSize(), QSize(128 + chosen, 128));
    }

    void addModeEndsWithExitOrEscape()
    {
        m_pWall->Open();
        QSignalSpy statusTips(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalUpdateStatusTip);
        // Runs add mode twice, left once by the Exit button and once by the key. The second round
        // also shows that the mode can be entered again after it was left.
        for (const bool bEscape : {false, true}) {
            Click(Tool(CCanvasToolBar::TOOL_ADD_CABINET));
            QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_ADD);
            QCOMPARE(g_pRuntimeControl->GetPropertyIDs(), QList<int>{PROPERTY_ADD_CABINET});
            QVERIFY(Tool(CCanvasToolBar::TOOL_UNDO)->isVisible());
            QVERIFY(!Tool(CCanvasToolBar::TOOL_ZOOM_IN)->isVisible());
            QVERIFY(!Button("Online")->isVisible());

            // Entering the mode may have sent tips too, so the spy is emptied to count only what
            // leaving it sends.
            statusTips.clear();
            // Sent to the widget that has the focus after the click on the tool, as a key press by
            // the user would be.
            if (bEscape)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                Click(Button("Exit"));
            m_pWall->Settle();
            QCOMPARE(g_pRuntimeControl->GetOperateMode(), OPERATE_MODE_SELECT);
            QVERIFY(g_pRuntimeControl->GetPropertyIDs().isEmpty());
            QCOMPARE(m_pWall->Sim().OutputPorts().GetAddCabinetPort(), kNoPort);
            QVERIFY(!Button("Exit")->isVisible());
            QCOMPARE(statusTips.count(), 1); // the host is told of the canvas's new tip
        }
    }

    void viewButtonsSwitchPages()
    {
        m_pWall->Open();
        Click(Button("Online"));
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_ONLINE);
        QVERIFY(qobject_cast<QWidget*>(m_pWall->Area().GetReciver(CUi::VIEW_ONLINE))->isVisible());
        QVERIFY(!Tool(CCanvasToolBar::TOOL_UNDO)->isVisible());

        Click(m_pWall->Find<CHealthPushButton>());
        QCOMPARE(g_pRuntimeControl->GetCurrentPage(), PAGE_HEALTH);
        QVERIFY(m_pWall->Find<CHealthToolBarArea>()->isVisible());

        // Changes the view without a click, so the bar has to check the Canvas button and swap its
        // tools by itself.
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        m_pWall->Settle();
        QVERIFY(Button("Canvas")->isChecked());
        QVERIFY(Tool(CCanvasToolBar::TOOL_ZOOM_FIT)->isVisible());
        QVERIFY(!m_pWall->Find<CHealthToolBarArea>()->isVisible());
    }

    void heatMapClosesEditingPagesAndTools()
    {
        m_pWall->Open();
        g_pRuntimeControl->SetPropertyIDs({PROPERTY_GROUP, PROPERTY_GROUP_ARRANGE});
        auto* pModeButton = m_pWall->Find<CSpecialPushButton>();
        FindAction(pModeButton->menu(), "Heat map")->trigger();
        // Read before Settle(): the property pages have to be closed by the time the trigger
        // returns, while the button and the tools may follow later.
        QVERIFY(g_pRuntimeControl->GetPropertyIDs().isEmpty());
        m_pWall->Settle();
        QCOMPARE(pModeButton->GetIndex(), VIEW_MODE_HEAT_MAP);
        QVERIFY(!Tool(CCanvasToolBar::TOOL_ADD_CABINET)->isEnabled());

        // The button has to grow with the longer name of the next mode, so its width is taken
        // while the heat map is still shown.
        const int nWidth = pModeButton->width();
        g_pRuntimeControl->SetViewMode(VIEW_MODE_VIDEO_ON_CABINETS);
        m_pWall->Settle();
        QVERIFY(pModeButton->width() > nWidth);
    }

    void offersOnlyMonitoredCategories()
    {
        SHealthMonitorParam param = NothingMonitored();
        m_pWall->Sim().Processor().SetHealthMonitorParam(param);
        m_pWall->Open(CUi::VIEW_HEALTH);
        QCOMPARE(OfferedCategories(), QStringList{"Report"});
        // Includes the hidden buttons, so a category without an icon is found even while it is not
        // offered.
        for (const CToolButton* pButton : m_pWall->Find<CHealthToolBarArea>()->findChildren<CToolButton*>())
            QVERIFY2(!pButton->icon().isNull(), qPrintable(pButton->toolTip()));

        QSignalSpy updates(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalUpdateHealth);
        // One enabled voltage is enough to offer the category. Two categories change at once here,
        // but the hub may announce the update only once.
        param.voltages[1].bEnabled = param.bFanCheck = true;
        m_pWall->Sim().Processor().SetHealthMonitorParam(param);
        m_pWall->Settle();
        QCOMPARE(OfferedCategories(), (QStringList{"Voltage", "Fan", "Report"}));
        QCOMPARE(updates.count(), 1);
        Click(Button("Fan"));
        QCOMPARE(CHealthData::GetInstance()->GetViewType(), HEALTH_VIEW_FAN);

        // Switches off the category that is being viewed, so the view has to fall back to the
        // report, which is offered even when nothing is monitored.
        param.bFanCheck = false;
        m_pWall->Sim().Processor().SetHealthMonitorParam(param);
        m_pWall->Settle();
        QCOMPARE(CHealthData::GetInstance()->GetViewType(), HEALTH_VIEW_REPORT);
    }

    void badgeShowsTheAlertCount()
    {
        m_pWall->Open();
        // Takes the last label inside the button as the badge, so a label created after it would
        // be tested instead.
        const QLabel* pBadge = m_pWall->Find<CHealthPushButton>()->findChildren<QLabel*>().constLast();
        emit CWallFixture::Hub()->SignalHealthCount(12);
        QVERIFY(pBadge->isVisible());
        QCOMPARE(pBadge->text(), "12");
        emit CWallFixture::Hub()->SignalHealthCount(0);
        QVERIFY(!pBadge->isVisible());
    }

    void arrowAnnouncesThePanelStateAgainAtTheNextShow()
    {
        m_pWall->Open();
        QSignalSpy states(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalExpandProperty);
        Click(Button("Hide/Show the properties"));
        QVERIFY(!g_pConfigControl->IsPropertyExpanded());
        // Showing the bar again has to repeat the collapsed state without a new click: the first
        // false comes from the arrow, the second from show().
        Bar()->hide();
        Bar()->show();
        QCOMPARE(QList<QVariantList>(states), (QList<QVariantList>{{false}, {false}}));
    }

    void followsALanguageChange()
    {
        m_pWall->Open();
        const CBracketLanguage language;
        m_pWall->Settle();
        QVERIFY(Button("[Canvas]"));
        QVERIFY(Button("[Temperature]"));
        QVERIFY(FindAction(m_pWall->Find<CSpecialPushButton>()->menu(), "[Heat map]"));
        // The shortcut stands outside the brackets, so only the text before it is translated,
        // including its two trailing spaces.
        QCOMPARE(Tool(CCanvasToolBar::TOOL_ZOOM_FIT)->toolTip(), "[Zoom to fit  ]Ctrl+F");
    }
};

VIEWAREA_TEST_MAIN(CMainToolBarTest)
#include "MainToolBarTest.moc"
