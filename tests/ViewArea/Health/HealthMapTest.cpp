/*
 * Checks the sensor map by reading pixels from the window's backing store, moving the real cursor
 * and sending wheel events. Edits to the simulation reach the map through the worker and the event
 * loop, so the helpers settle the wall before they look. Two event filters watch the viewport's
 * paint events to tell partial repaints from full ones. Since a grab would itself repaint and hide
 * a missed update, a screen is captured first and only then compared with a forced whole repaint.
 */
#include "HealthData.h"
#include "HealthGraphicsItem.h"
#include "HealthGraphicsView.h"
#include "HealthMainView.h"
#include "HealthReportView.h"
#include "HealthVideoList.h"
#include "ToolTipGraphicsItem.h"
#include "WallFixture.h"

#include <QBackingStore>
#include <QScrollBar>

namespace {

// A card without the sensor and a cabinet without a card have different greys, so the tests can
// tell the two cases apart.
constexpr QColor kNoSensor{76, 80, 87};
constexpr QColor kNoRecord{49, 58, 58};
constexpr QColor kNormal{93, 153, 51};
constexpr QColor kWarning{229, 141, 25};
constexpr QColor kError{204, 51, 51};

/// Collects what a widget is asked to paint.
class CPaintSpy : public QObject
{
public:
    // Watches from construction on, so pending paints should be flushed before one is created. The
    // filter is removed when the object is destroyed.
    explicit CPaintSpy(QWidget* pWidget) { pWidget->installEventFilter(this); }

    QRegion Painted() const { return m_painted; }

    bool eventFilter(QObject* /*pWatched*/, QEvent* event) override
    {
        // Adds up the regions of separate paints. They are in the coordinates of the watched
        // widget.
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion m_painted;
};

/// Asks, while the first paint of a widget runs, for a repaint of a part of it, as a paint that changes what it shows
/// would; Qt holds such a request back until the paint is done.
class CRequestInPaint : public QObject
{
public:
    CRequestInPaint(QWidget* pWidget, QRect rect)
        : m_pWidget(pWidget)
        , m_rect(rect)
    {
        pWidget->installEventFilter(this);
    }

    bool eventFilter(QObject* /*pWatched*/, QEvent* event) override
    {
        // The exchange sets the flag and returns its old value, so only the first paint makes the
        // request and later ones are tested for it. QRegion::contains is true for a rectangle as
        // soon as the two overlap.
        if (event->type() == QEvent::Paint && !std::exchange(m_bAsked, true))
            m_pWidget->update(m_rect);
        else if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(m_rect))
            m_bRepainted = true;
        // Lets the event through, so the widget still paints.
        return false;
    }

    bool IsRepainted() const { return m_bRepainted; }

private:
    QWidget* const m_pWidget;
    const QRect m_rect;
    bool m_bAsked = false;
    bool m_bRepainted = false;
};

} // namespace

/// The sensor map over one row of cabinets on port 0.
class CHealthMapTest : public QObject
{
    Q_OBJECT

    CSimulation& Sim() { return m_pWall->Sim(); }
    CHealthGraphicsView* Map() const { return m_pWall->Find<CHealthGraphicsView>(); }
    // Cabinets are 128 scene units wide and lie in one row from the origin, so position 2 has its
    // centre at (320, 64). The result depends on the current zoom and scroll and must be computed
    // again after either changes.
    QPoint CabinetPos(int nPosition) const { return Map()->mapFromScene(128 * nPosition + 64, 64); }

    CToolTipGraphicsItem* Tip() const
    {
        // The view lists its items from the top of the stack down, and the tip lies above the
        // cabinets. The cast gives null if the top item is something else.
        return qobject_cast<CToolTipGraphicsItem*>(Map()->items().first()->toGraphicsObject());
    }

    void ShowPage(int nViewType)
    {
        CHealthData::GetInstance()->SetViewType(nViewType);
        m_pWall->Settle();
    }

    /// What is on the screen; grabbing the widget would repaint it.
    QImage Screen() const
    {
        // Lets the worker's changes and the due paints finish, since the backing store holds only
        // what has already been painted.
        m_pWall->Settle();
        const QWidget& area = m_pWall->Area();
        const QRect viewport(Map()->viewport()->mapTo(&area, {}), Map()->viewport()->size());
        // Relies on a backing store that paints into a QImage. The copy keeps the picture from
        // changing with later paints.
        return static_cast<QImage*>(area.backingStore()->paintDevice())->copy(viewport);
    }

    QColor CabinetColor(int nPosition) const { return Screen().pixelColor(CabinetPos(nPosition)); }

    QList<QColor> LegendColors() const
    {
        const QImage image = Screen();
        QList<QColor> colors;
        // Walks along one pixel row through the legend and collects exact matches in the order
        // met, so blended edge pixels are ignored and the result also proves the order from left
        // to right.
        for (int nX = 0; nX < image.width(); ++nX) {
            const QColor color = image.pixelColor(nX, 16);
            if (QList<QColor>{kNormal, kWarning, kError}.contains(color) && !colors.contains(color))
                colors.append(color);
        }
        return colors;
    }

    void MoveCursor(QPoint pos) const { QCursor::setPos(Map()->viewport()->mapToGlobal(pos)); }

    /// What a repaint of the whole viewport would put on the screen.
    QImage WholeRepaint() const
    {
        // Paints at once, unlike update, so the screen read next is complete.
        Map()->viewport()->repaint();
        return Screen();
    }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        // Four cabinets of 128 units, so the fitted scene is 512 wide and 128 high.
        Sim().LoadGeneratedWall(4);
        m_pWall->Open(CUi::VIEW_HEALTH, {780, 560});
        ShowPage(HEALTH_VIEW_TEMPERATURE);
    }

    void cleanup() { m_pWall.reset(); }

    void pagesAreCreatedOnceAndShownAlone()
    {
        const CHealthGraphicsView* pMap = Map();
        const auto visiblePages = [this] {
            QWidgetList pages =
                m_pWall->Find<CHealthMainView>()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            // Drops the hidden children, so what remains are the pages on show; exactly one is
            // expected.
            pages.erase(std::remove_if(pages.begin(), pages.end(), std::mem_fn(&QWidget::isHidden)), pages.end());
            return pages;
        };
        ShowPage(HEALTH_VIEW_REPORT);
        QCOMPARE(visiblePages(), QWidgetList{m_pWall->Find<CHealthReportView>()});
        ShowPage(HEALTH_VIEW_VIDEO);
        QCOMPARE(visiblePages(), QWidgetList{m_pWall->Find<CHealthVideoList>()});
        QCOMPARE(m_pWall->Find<CHealthVideoList>()->pos(), QPoint(25, 25));
        ShowPage(HEALTH_VIEW_CABLE);
        // The same pointer as at the start: returning to a sensor category reuses the map rather
        // than creating another.
        QVERIFY(visiblePages().size() == 1 && visiblePages().first() == pMap);

        m_pWall->Close();
        CHealthData::GetInstance()->SetViewType(HEALTH_VIEW_FAN); // must not reach the deleted view
    }

    void colorsFollowReadingsLimitsAndCategory()
    {
        QCOMPARE(CabinetColor(0), kNormal);
        Sim().Receivers().EditReceiver(0, 0, [](auto& card) { card.m_dTemperature = 70; });
        Sim().Receivers().EditReceiver(0, 1, [](auto& card) { card.m_bHasTemperature = false; });
        QCOMPARE(CabinetColor(0), kError);
        QCOMPARE(CabinetColor(1), kNoSensor);

        SHealthMonitorParam settings;
        // 70 is now below the limit but still close enough to it for a warning, so the colour
        // changes without a new reading.
        settings.nTemperatureLimit = 71;
        Sim().Processor().SetHealthMonitorParam(settings);
        QCOMPARE(CabinetColor(0), kWarning);
        QCOMPARE(LegendColors(), (QList<QColor>{kNormal, kWarning, kError}));

        ShowPage(HEALTH_VIEW_POWER);
        QCOMPARE(CabinetColor(0), kNormal);
        // A supply is either in order or failed, so this legend has no warning colour.
        QCOMPARE(LegendColors(), (QList<QColor>{kNormal, kError}));
        Sim().Receivers().SetReceivers({});
        QCOMPARE(CabinetColor(0), kNoRecord);
    }

    void hiddenMapCatchesUpWhenShown()
    {
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        Sim().Cabinets().DeleteCabinet(MakeDemoId(DEMO_ID_CABINET, 3));
        m_pWall->Settle();
        // The hidden map still has its old width of 512 although a cabinet is gone; it drops to
        // 384 only when the view is shown again.
        QCOMPARE(Map()->sceneRect().width(), 4 * 128);
        m_pWall->Area().SetView(CUi::VIEW_HEALTH);
        QCOMPARE(Map()->sceneRect(), QRectF(0, 0, 3 * 128, 128));

        Sim().LoadEmptyWall();
        QCOMPARE(LegendColors().size(), 3);
        QCOMPARE(Map()->items().size(), 1); // the tip
        QVERIFY(Map()->sceneRect().isEmpty());
    }

    /// Of the requests that a page's show brings, those that its first paint made needless are dropped; but one made
    /// while that paint ran, or any time after it, is painted.
    void requestsThatComeWithAShowArePainted()
    {
        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        // The change to the canvas has to be complete before the filter is installed; then the
        // first paint that it sees belongs to the coming show.
        m_pWall->Settle();
        const QRect cell(CabinetPos(1), QSize(8, 8));
        const CRequestInPaint request(Map()->viewport(), cell);
        m_pWall->Area().SetView(CUi::VIEW_HEALTH);
        m_pWall->Settle();
        QVERIFY(request.IsRepainted());

        const CPaintSpy paints(Map()->viewport());
        // Sets by hand the attribute that Qt sets during a paint, so that the update below is
        // treated as one made inside it.
        Map()->setAttribute(Qt::WA_WState_InPaintEvent); // as in a paint of the frame
        // This update goes to the frame, so the cell is shifted from viewport to frame
        // coordinates.
        Map()->update(cell.translated(Map()->viewport()->pos()));
        Map()->setAttribute(Qt::WA_WState_InPaintEvent, false);
        m_pWall->Settle();
        QVERIFY(paints.Painted().contains(cell));
    }

    /// Hovers and the tip repaint only the cells that they touch, scrolls all of the map; either way the screen ends as
    /// a whole repaint would paint it.
    void repaintsOnlyWhatChanged()
    {
        Sim().Receivers().EditReceiver(0, 2, [](auto& card) { card.m_dTemperature = 70; });
        MoveCursor(CabinetPos(0));
        QTRY_VERIFY(Tip()->isVisible() && !Tip()->GetText().isEmpty());
        // Flushes the paints of the first hover, so the spy records just those of the next move.
        Screen();

        const CPaintSpy paints(Map()->viewport());
        MoveCursor(CabinetPos(1));
        QTRY_COMPARE(Tip()->pos(), Map()->mapToScene(CabinetPos(1)));
        const QImage hovered = Screen();
        QVERIFY(!paints.Painted().isEmpty());
        // Something of the viewport must remain outside the painted region; a full repaint would
        // leave nothing.
        QVERIFY(!QRegion(Map()->viewport()->rect()).subtracted(paints.Painted()).isEmpty());
        QCOMPARE(hovered, WholeRepaint());
        QCOMPARE(hovered.pixelColor(CabinetPos(2)), kError);

        Sim().Receivers().EditReceiver(0, 1, [](auto& card) { card.m_dTemperature = 70; });
        // Sampled away from the cabinet's centre, because the tip is placed there and may cover
        // it.
        QTRY_COMPARE(Screen().pixelColor(CabinetPos(1) + QPoint(20, -20)), kError);
        QCOMPARE(Screen(), WholeRepaint());

        MoveCursor({300, -10}); // a resting tip would follow the scroll
        QTRY_VERIFY(!Tip()->isVisible());
        // Makes the map larger than the viewport, since without a scroll range the next step would
        // move nothing.
        Map()->scale(3, 3);
        m_pWall->Settle();
        Map()->horizontalScrollBar()->setValue(Map()->horizontalScrollBar()->value() + 40);
        const QImage scrolled = Screen();
        QCOMPARE(scrolled, WholeRepaint());
    }

    void zoomLastsUntilTheViewIsResized()
    {
        const double dFit = Map()->transform().m11();
        for (int i = 0; i < 3; ++i)
            SendWheel(Map()->viewport(), {100, 100}, 120, Qt::ControlModifier);
        // With Shift held as well, the wheel must not zoom, so the factor checked below is 1.2 to
        // the third power and not to the fourth.
        SendWheel(Map()->viewport(), {100, 100}, 120, Qt::ControlModifier | Qt::ShiftModifier);
        m_pWall->Settle();
        QVERIFY(Map()->horizontalScrollBar()->isVisible());
        ShowPage(HEALTH_VIEW_HUMIDITY);
        QCOMPARE(Map()->transform().m11(), dFit * 1.2 * 1.2 * 1.2);

        // Any resize fits the map anew. Just the height grows here, and the expected scale is the
        // one from the start.
        m_pWall->Area().resize(m_pWall->Area().size() + QSize(0, 10));
        m_pWall->Settle();
        QCOMPARE(Map()->transform().m11(), dFit);
    }

    void zoomStopsAtItsLimits()
    {
        // The limit is tested against the scale before a step, not after it: 8.3 may still grow to
        // 8.3 * 1.2 = 9.96, while 8.4 stays. Downwards, 0.12 / 1.2 = 0.1 is reached and 0.1 stays.
        const std::tuple<double, int, double> steps[] = {
            {8.4, 120, 8.4}, {8.3, 120, 9.96}, {0.1, -120, 0.1}, {0.12, -120, 0.1}};
        for (const auto& [dFrom, nDelta, dTo] : steps) {
            Map()->setTransform(QTransform::fromScale(dFrom, dFrom));
            SendWheel(Map()->viewport(), {100, 100}, nDelta, Qt::ControlModifier);
            QCOMPARE(Map()->transform().m11(), dTo);
        }
    }

    void tipFollowsThePointer()
    {
        Sim().Preferences().SetFahrenheit(true);
        Sim().Receivers().EditReceiver(0, 1, [](auto& card) { card.m_dTemperature = 25; });
        MoveCursor(CabinetPos(0));
        QTRY_VERIFY(Tip()->isVisible() && !Tip()->GetText().isEmpty());
        MoveCursor(CabinetPos(1));
        // 25 * 1.8 + 32 = 77: the reading stays in Celsius and only the text is converted.
        QTRY_COMPARE(Tip()->GetText(), "Temperature: 77 \u00AD°F");
        QCOMPARE(Tip()->pos(), Map()->mapToScene(CabinetPos(1)));
        // The hovered cabinet is raised to 1 in the stacking order.
        QCOMPARE(Map()->GetHoverItem(CabinetPos(1))->zValue(), 1);

        MoveCursor({300, -10}); // on the toolbar
        QTRY_VERIFY(!Tip()->isVisible());
        MoveCursor(CabinetPos(1));
        QTRY_VERIFY(Tip()->isVisible());

        Map()->scale(2, 2); // brings another cabinet under the resting pointer
        // The pointer does not move here, so the tip has to notice the scroll by itself. 82.4 is
        // 28 degrees Celsius, the reading of a cabinet that was not edited.
        Map()->horizontalScrollBar()->setValue(Map()->horizontalScrollBar()->maximum());
        QTRY_COMPARE(Tip()->GetText(), "Temperature: 82.4 \u00AD°F");

        // Removes the cabinet under the resting pointer; the tip must vanish without any mouse
        // event.
        Sim().LoadEmptyWall();
        QTRY_VERIFY(!Tip()->isVisible());
    }
};

VIEWAREA_TEST_MAIN(CHealthMapTest)
#include "HealthMapTest.moc"
