#include "BareWall.h"
#include "DemoWalls.h"
#include "HealthData.h"
#include "HealthGraphicsView.h"
#include "HealthLegend.h"
#include "HealthReportList.h"
#include "Interaction.h"
#include "Limits.h"
#include "ToolTipGraphicsItem.h"
#include "WallFixture.h"

#include <QGraphicsRectItem>
#include <QTimer>

namespace {

void OpenPage(CWallFixture& wall, int nViewType)
{
    wall.Open(CUi::VIEW_HEALTH, kBenchViewport);
    CHealthData::GetInstance()->SetViewType(nViewType);
    wall.Settle();
}

/// Every cabinet is too hot or nearly so. The worker is idle, so this thread does its part too.
void HealthReport(benchmark::State& state)
{
    CWallFixture wall;
    wall.Sim().LoadGeneratedWall(static_cast<int>(state.range(0)));
    QList<SReceiverMonitorInfo> cards;
    g_pReceiverControl->GetReceiverList(cards);
    for (SReceiverMonitorInfo& card : cards)
        card.m_dTemperature = card.m_nPosition % 2 == 0 ? 58.0 : 70.0;
    wall.Sim().Receivers().SetReceivers(cards);
    OpenPage(wall, HEALTH_VIEW_REPORT);

    for ([[maybe_unused]] auto iteration : state) {
        CHealthData::GetInstance()->RebuildReport();
        CHealthData::GetInstance()->SortReport(SORT_BY_PORT | SORT_DESCENDING);
        QCoreApplication::sendPostedEvents(); // the table takes the rows and is repainted
    }
    if (wall.Find<CHealthReportList>()->model()->rowCount() != state.range(0))
        state.SkipWithError("Not every cabinet alerts");
}

void HealthPaint(benchmark::State& state)
{
    CWallFixture wall;
    wall.Sim().LoadGeneratedWall(static_cast<int>(state.range(0)));
    OpenPage(wall, HEALTH_VIEW_VOLTAGE);
    auto* pMap = wall.Find<CHealthGraphicsView>();
    wall.Area().resize(wall.Area().size() + kBenchViewport - pMap->viewport()->size());
    wall.Settle();

    for ([[maybe_unused]] auto iteration : state)
        pMap->viewport()->repaint();
    if (pMap->items(pMap->viewport()->rect()).size() < state.range(0))
        state.SkipWithError("Not every cabinet is in view");
}

/// The health map's yardstick: plain Qt paints the generated wall as filled, outlined rectangles in the map's colours,
/// in an indexed scene, fitted with the map's margin into a viewport of the benchmark's size, and repainted whole.
void BareHealthPaint(benchmark::State& state)
{
    const QBrush heatBrushes[] = {*FindStateBrush(HEALTH_NORMAL), *FindStateBrush(HEALTH_WARNING),
                                  *FindStateBrush(HEALTH_ERROR)};
    constexpr double kFitSlack = 1.2; // the map fits this much of the wall's size, leaving room at its right and bottom

    QGraphicsScene scene;
    QRectF bounds;
    int nCell = 0;
    const SProject project = MakeGeneratedWall(static_cast<int>(state.range(0)), 0).project;
    for (const SCabinetInfo& cabinet : project.cabinets.GetAll()) {
        QGraphicsRectItem* pCell = scene.addRect(0, 0, cabinet.nWidth, cabinet.nHeight, QPen(Qt::black, 0),
                                                 heatBrushes[nCell++ % std::size(heatBrushes)]);
        pCell->setPos(cabinet.nX, cabinet.nY);
        bounds |= pCell->sceneBoundingRect();
    }
    scene.setSceneRect(bounds);

    QGraphicsView view(&scene);
    view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(kBenchViewport);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        state.SkipWithError("The bare map's window did not appear");
    view.resize(view.size() + kBenchViewport - view.viewport()->size());
    view.fitInView(QRectF(bounds.topLeft(), bounds.size() * kFitSlack), Qt::KeepAspectRatio);
    FlushPainting();

    for ([[maybe_unused]] auto iteration : state)
        view.viewport()->repaint();
    if (view.items(view.viewport()->rect()).size() < state.range(0))
        state.SkipWithError("Not every cabinet is in view");
}

/// The sensor map with all of the wall in view, its tip following the pointer.
class CHealthMap
{
public:
    explicit CHealthMap(benchmark::State& state)
    {
        m_wall.Sim().LoadGeneratedWall(static_cast<int>(state.range(0)));
        OpenPage(m_wall, HEALTH_VIEW_VOLTAGE);
        m_wall.Area().resize(m_wall.Area().size() + kBenchViewport - Map().viewport()->size());
        m_wall.Settle();
    }

    CWallFixture& Wall() { return m_wall; }
    CHealthGraphicsView& Map() const { return *m_wall.Find<CHealthGraphicsView>(); }
    /// In the middle of a cabinet of the first row.
    QPoint CellPos(int nPosition) const
    {
        constexpr int kSide = SCabinetInfo().nWidth;
        return Map().mapFromScene(QPointF(kSide * nPosition, 0) + QPointF(kSide, kSide) / 2);
    }

    /// What the tip's timer does, at once.
    void StepTip() const
    {
        for (QTimer* pTimer : Map().findChildren<QTimer*>()) {
            if (!pTimer->isSingleShot())
                QMetaObject::invokeMethod(pTimer, "timeout");
        }
    }

private:
    CWallFixture m_wall;
};

/// The pointer goes from one cabinet onto the next, and the tip follows it.
void HealthHover(benchmark::State& state)
{
    CHealthMap map(state);
    QWidget* pViewport = map.Map().viewport();
    const QPoint cells[] = {map.CellPos(0), map.CellPos(1)};
    int nStep = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SendMouseMove(pViewport, cells[++nStep % 2]);
        map.StepTip();
        FlushPainting();
    }
    const auto* pTip = qobject_cast<CToolTipGraphicsItem*>(map.Map().items().first()->toGraphicsObject());
    if (!pTip || !pTip->isVisible() || !map.Map().GetHoverItem(cells[nStep % 2]))
        state.SkipWithError("The tip does not follow the pointer");
}

/// Counts the paints of a widget.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }

    int GetCount() const { return m_nCount; }

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* event) override
    {
        m_nCount += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_nCount = 0;
};

/// Another sensor's page of the map is shown. Each iteration ends once the map has painted the page that it opened, so
/// that every machine times the same work, whichever turn of the event loop the paint comes in.
void HealthOpen(benchmark::State& state)
{
    constexpr int kMaxTurns = 100;
    CHealthMap map(state);
    const CPaintCounter paints(map.Map().viewport());
    const int types[] = {HEALTH_VIEW_VOLTAGE, HEALTH_VIEW_TEMPERATURE};
    int nStep = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int nPaintsBefore = paints.GetCount();
        CHealthData::GetInstance()->SetViewType(types[++nStep % 2]);
        for (int nTurn = 0; paints.GetCount() == nPaintsBefore && nTurn < kMaxTurns; ++nTurn)
            QCoreApplication::processEvents();
        if (paints.GetCount() == nPaintsBefore) {
            state.SkipWithError("The page was not painted");
            break;
        }
    }
    if (!map.Map().isVisible())
        state.SkipWithError("The map is not shown");
}

const SLimit kLimits[] = {
    {"HealthReport/10240", 6.0, "HealthReport/2560"},
    {"HealthPaint/10240", 6.0, "HealthPaint/2560"},
    {"HealthPaint/2560", 2.0, "BareHealthPaint/2560"},
    {"HealthPaint/10240", 2.0, "BareHealthPaint/10240"},
    {"HealthHover/10240", 0.25, "BarePaintWall/10240", SLimit::ALIKE_ON_PLUGINS, SLimit::FOLLOWS_MACHINE},
    {"HealthOpen/10240", 1.5, "BarePaintWall/10240", SLimit::ALIKE_ON_PLUGINS, SLimit::FOLLOWS_MACHINE},
};

} // namespace

WALL_BENCHMARK(HealthReport);
WALL_BENCHMARK(HealthPaint);
WALL_BENCHMARK(BareHealthPaint);
WALL_BENCHMARK(HealthHover);
WALL_BENCHMARK(HealthOpen);
