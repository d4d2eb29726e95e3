#include "DescriptorLimit.h"
#include "InputsView.h"
#include "Limits.h"
#include "WallFixture.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTimer>

#include <algorithm>

namespace {

constexpr QSize kCanvasSize{1920, 1080};
constexpr QRect kLayerRect{960, 540, 960, 540};
constexpr int kSlotsPerDevice = 100;
constexpr int kSceneItemsBesideSignals = 2; ///< the canvas and the selection border

// The longest that the GUI thread may be kept from its event loop, by the number of layers.
constexpr int kLargeLayout = 100000;
constexpr double kMaxPauseMs = 250.0;
constexpr double kMaxLargePauseMs = 1500.0;

/// The longest time that the GUI thread spends away from its event loop while it lives: a timer of no interval fires
/// on every turn of the loop, and what lies between two of them held up the user's input.
class CPauseProbe
{
public:
    CPauseProbe()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_dLongestMs = std::max(m_dLongestMs, m_sinceLastTurn.nsecsElapsed() / 1e6);
            m_sinceLastTurn.start();
        });
        m_sinceLastTurn.start();
        m_timer.start(0);
    }

    double GetLongestMs() const { return m_dLongestMs; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLastTurn;
    double m_dLongestMs = 0.0;
};

/// With that many layers in the controls, one above the other, each of a signal of its own, the user opens the inputs
/// view, leaves it and comes back, and then one more layer brings a rebuild of them all. Reports the longest pause of
/// the GUI thread in all of it. The host lives under a desktop's usual limit of open files; the view it starts on is
/// one that paints little, so that the pauses are the inputs view's.
void InputsOpen(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        const CDescriptorLimit limit;
        CWallFixture wall;
        g_pCanvasControl->SetCanvasSize(kCanvasSize);
        const int nCount = static_cast<int>(state.range(0));
        for (int i = 0; i < nCount; ++i)
            wall.Sim().InputSignals().PlaceSignal(
                {1, i / kSlotsPerDevice, 0, i % kSlotsPerDevice, 0},
                {kLayerRect.x(), kLayerRect.y(), kLayerRect.width(), kLayerRect.height()});

        wall.Open(CUi::VIEW_ONLINE, kBenchViewport);

        const CPauseProbe probe;
        wall.Area().SetView(CUi::VIEW_INPUTS);
        wall.Settle();
        wall.Area().SetView(CUi::VIEW_ONLINE);
        wall.Settle();
        wall.Area().SetView(CUi::VIEW_INPUTS);
        wall.Settle();
        wall.Sim().InputSignals().PlaceSignal({2, 0, 0, 0, 0}, {0, 0, kLayerRect.width(), kLayerRect.height()});
        wall.Settle();

        const auto* pView = wall.Find<CInputsView>();
        state.counters["pause_ms"] = probe.GetLongestMs();
        if (pView->scene()->items().size() != nCount + 1 + kSceneItemsBesideSignals)
            state.SkipWithError("The view does not show every layer");
        else if (probe.GetLongestMs() >= (nCount >= kLargeLayout ? kMaxLargePauseMs : kMaxPauseMs))
            state.SkipWithError(QString("The GUI thread paused for %1 ms").arg(probe.GetLongestMs()).toUtf8());
    }
}

BENCHMARK(InputsOpen)->Arg(20000)->Arg(kLargeLayout)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
