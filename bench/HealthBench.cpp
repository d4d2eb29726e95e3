#include "HealthData.h"
#include "HealthGraphicsView.h"
#include "HealthReportList.h"
#include "Limits.h"
#include "WallFixture.h"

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

const SLimit kLimits[] = {
    {"HealthReport/10240", 6.0, "HealthReport/2560"},
    {"HealthPaint/10240", 6.0, "HealthPaint/2560"},
    {"HealthPaint/2560", 2.0, "BarePaintWall/2560"},
    {"HealthPaint/10240", 2.0, "BarePaintWall/10240"},
};

} // namespace

WALL_BENCHMARK(HealthReport);
WALL_BENCHMARK(HealthPaint);
