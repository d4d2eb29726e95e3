/*
 * Times work that concerns the whole wall on the canvas: building its items, painting it with and
 * without a signal, and one detector pass. Walls and signals are prepared before the loops, and
 * the painting that a rebuild leaves behind is flushed with the clock stopped, so the rebuild
 * cases do not time it. BareRebuild is the plain Qt counterpart of Rebuild.
 */
#include "CanvasViewData.h"
#include "CanvasViewThread.h"
#include "CanvasWall.h"

namespace {

void BareRebuild(benchmark::State& state)
{
    CBareWall wall(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        wall.Rebuild();
        Untimed(state, FlushPainting);
    }
}

void Rebuild(benchmark::State& state)
{
    const CCanvasWall wall(state, kMaxCabinetsPerPort);
    for ([[maybe_unused]] auto _ : state) {
        wall.View().UpdateCabinetItem();
        Untimed(state, FlushPainting);
    }
}

void PaintWall(benchmark::State& state)
{
    const CCanvasWall wall(state, 0);
    for ([[maybe_unused]] auto _ : state)
        wall.Viewport()->repaint();
}

/// One signal covers most of the wall, so that cabinets lie inside, outside and across its edge.
void PaintVideo(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    // Nine tenths of each side is 81% of the area: a canvas of 1000 by 500 gets a signal of 900 by
    // 450.
    const QSize size = g_pCanvasControl->GetCanvasRect().size() * 0.9;
    const SSignalMask mask = MakeDemoEquipment().sources.first().mask;
    const QUuid id = QUuid::createUuid();
    g_pInputSignalControl->AddSignalLayer(id, {id, mask, 0, 0, 0, size.width(), size.height()}, true);
    g_pInputSignalControl->SetSignalLayout({kFreeSignalLayout, {mask}});
    wall.Menu(MENU_VIEW_VIDEO_CABINETS);
    // Without this check, a signal that was not placed would leave the case timing a wall without
    // video.
    if (g_pInputSignalControl->GetSignalLayerRect(mask).nWidth != size.width())
        state.SkipWithError("The signal was not placed");

    for ([[maybe_unused]] auto _ : state)
        wall.Viewport()->repaint();
}

void DetectorPass(benchmark::State& state)
{
    const CCanvasWall wall(state, kMaxCabinetsPerPort);
    if (CCanvasViewData::GetInstance()->IsBusy())
        state.SkipWithError("A pass over a busy store compares nothing");
    // RunPass() is called directly, so the pass runs on the benchmark's own thread, inside the
    // timed loop.
    CCanvasViewThread detector;
    for ([[maybe_unused]] auto _ : state)
        detector.RunPass();
}

const SLimit kLimits[] = {
    {"Rebuild/10240", 3.0, "BareRebuild/10240"},
    {"PaintWall/10240", 2.0, "BarePaintWall/10240"},
    {"PaintVideo/10240", 3.0, "BarePaintWall/10240"},
    {"DetectorPass/10240", 0.25, "BareRebuild/10240"},
};

} // namespace

WALL_BENCHMARK(BareRebuild);
WALL_BENCHMARK(Rebuild);
WALL_BENCHMARK(PaintWall);
WALL_BENCHMARK(PaintVideo);
WALL_BENCHMARK(DetectorPass);
