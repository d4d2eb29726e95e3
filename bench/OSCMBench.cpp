/*
 * Times seam lookup, scene rebuild and moving a full selection by key on walls of 2560 and 10240
 * cabinets. Each case opens its wall before the timed loop and checks the outcome after it, so
 * that a case that did no work fails instead of looking fast.
 */
#include "Limits.h"
#include "OSCMView.h"
#include "WallFixture.h"

#include <QGraphicsItem>

namespace {

constexpr int kSeamsPerCabinet = 12; // 2 x 2 modules
constexpr int kMouseStep = 12;

COSCMView* OpenWall(CWallFixture& wall, const benchmark::State& state)
{
    wall.Sim().LoadGeneratedWall(state.range(0));
    wall.Open(CUi::VIEW_OSCM, kBenchViewport);
    return wall.Find<COSCMView>();
}

/// The mouse crosses every cabinet in turn.
void SeamHover(benchmark::State& state)
{
    CWallFixture wall;
    const COSCMView* pView = OpenWall(wall, state);
    std::vector<QPointF> path;
    // The points run down each item at half a pixel per pixel across: an item 100 wide gives nine,
    // from (0, 0) to (96, 48) off its position.
    for (const QGraphicsItem* pCabinet : pView->items()) {
        for (int nX = 0; nX < pCabinet->boundingRect().width(); nX += kMouseStep)
            path.push_back(pCabinet->pos() + QPointF(nX, nX / 2.0));
    }
    std::size_t nMove = 0;
    benchmark::IterationCount nHits = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SLineInfo first;
        SLineInfo second;
        pView->FindSeamAt(path[nMove++ % path.size()], first, second);
        nHits += second.line.isNull() ? 0 : 1;
    }
    if (nHits < state.iterations() / 4)
        state.SkipWithError("The mouse met too few seams");
}

/// Includes what the scene puts off until it is painted.
void OSCMRebuild(benchmark::State& state)
{
    CWallFixture wall;
    COSCMView* pView = OpenWall(wall, state);
    for ([[maybe_unused]] auto iteration : state) {
        pView->RebuildCabinets();
        QCoreApplication::processEvents();
        pView->viewport()->repaint();
    }
    if (pView->items().size() != state.range(0))
        state.SkipWithError("Cabinets are missing");
}

void SeamSelectAllMove(benchmark::State& state)
{
    CWallFixture wall;
    COSCMView* pView = OpenWall(wall, state);
    for ([[maybe_unused]] auto iteration : state) {
        // Selecting all again gives every pass the same start; otherwise the arrow key would act
        // on what the last pass left.
        QTest::keyClick(pView, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pView, Qt::Key_Right);
        pView->viewport()->repaint();
    }
    const int nSelected = wall.Sim().OSCM().GetSelectedSeamCount();
    // For 2560 cabinets this is 30720: counts from 15360 to 30719 pass, and the full count is
    // taken as a selection that stayed put.
    const int nSeams = state.range(0) * kSeamsPerCabinet;
    if (nSelected < nSeams / 2 || nSelected >= nSeams)
        state.SkipWithError("The selection did not move");
}

WALL_BENCHMARK(SeamHover)->Unit(benchmark::kNanosecond);
WALL_BENCHMARK(OSCMRebuild);
WALL_BENCHMARK(SeamSelectAllMove);

// The large wall has four times the cabinets, so a lookup whose time grows in step with them
// breaks its limit of 2.
const SLimit kLimits[] = {
    {"SeamHover/10240", 2, "SeamHover/2560", SLimit::FOLLOWS_PLUGIN},
    {"OSCMRebuild/10240", 8, "OSCMRebuild/2560"},
    {"SeamSelectAllMove/10240", 8, "SeamSelectAllMove/2560"},
};

} // namespace
