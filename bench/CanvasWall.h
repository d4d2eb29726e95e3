#pragma once

#include "BareWall.h"
#include "CanvasCommands.h"
#include "CanvasView.h"
#include "Limits.h"
#include "WallFixture.h"

/// The generated wall on the canvas, shown whole in a viewport of the benchmark's size.
class CCanvasWall : public CWallFixture
{
public:
    CCanvasWall(const benchmark::State& state, int nGroupSize)
    {
        Sim().LoadGeneratedWall(static_cast<int>(state.range(0)), nGroupSize);
        Open();
        Area().resize(Area().size() + kBenchViewport - Viewport()->size());
        Settle();
        Menu(MENU_ZOOM_FIT);
    }

    CCanvasView& View() const { return *Find<CCanvasView>(); }
    QWidget* Viewport() const { return View().viewport(); }

    void Menu(int nCode)
    {
        Area().DealMenuBarActicon(nCode);
        Settle();
    }
};

/// Runs what comes between two measurements with the clock stopped.
template <class Fn>
void Untimed(benchmark::State& state, Fn prepare)
{
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
}
