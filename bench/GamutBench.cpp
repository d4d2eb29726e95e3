#include "ChromaBmpItem.h"
#include "DynamicView.h"
#include "Limits.h"
#include "WallFixture.h"

#include <QGraphicsPixmapItem>

namespace {

constexpr int kDragLength = 40;

/// Runs the event loop until the viewport has been painted once more.
class CPaintWaiter : public QObject
{
public:
    explicit CPaintWaiter(const QGraphicsView& view) { view.viewport()->installEventFilter(this); }

    bool Wait()
    {
        constexpr int kMaxRounds = 100;
        m_bPainted = false;
        for (int nRound = 0; !m_bPainted && nRound < kMaxRounds; ++nRound)
            QCoreApplication::processEvents();
        return m_bPainted;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        m_bPainted = m_bPainted || event->type() == QEvent::Paint;
        return false;
    }

private:
    bool m_bPainted = false;
};

/// Drags the input's marker at that chromaticity to and fro.
void DragMarker(benchmark::State& state, QPointF chromaticity)
{
    CWallFixture wall;
    wall.Sim().LoadSampleWall();
    wall.Open(CUi::VIEW_DYNAMIC, kBenchViewport);

    const auto* pView = wall.Find<CDynamicView>();
    const auto* pDiagram = static_cast<CChromaBmpItem*>(pView->items().constFirst());
    const QPoint start = pView->mapFromScene(pDiagram->mapToScene(pDiagram->ToPixel(chromaticity)));
    QTest::mousePress(pView->viewport(), Qt::LeftButton, {}, start);

    CPaintWaiter waiter(*pView);
    int nStep = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SendMouseMove(pView->viewport(), start + QPoint(++nStep % kDragLength, 0), Qt::LeftButton);
        if (!waiter.Wait())
            state.SkipWithError("The move painted nothing");
    }
    QTest::mouseRelease(pView->viewport(), Qt::LeftButton, {}, start);
    const SInputColorSpace input = g_pDynaColorControl->GetInputColorSpace();
    if (input.nState != INPUT_COLOR_CUSTOM || input.nWhiteMode != WHITE_BY_TEMPERATURE)
        state.SkipWithError("The drag did not reach the control as intended");
}

void GamutDragStep(benchmark::State& state)
{
    const SInputColorSpace input;
    DragMarker(state, {input.dGreenX, input.dGreenY});
}

/// The dearest marker: each move is projected onto the daylight locus and converted to a temperature.
void GamutWhiteDragStep(benchmark::State& state)
{
    const SInputColorSpace input;
    DragMarker(state, {input.dWhiteX, input.dWhiteY});
}

void BareGamutDragStep(benchmark::State& state)
{
    QPixmap diagram(550, 600);
    diagram.fill(QColor(40, 160, 90, 30));
    QGraphicsScene scene(0, 0, 1200, 800);
    QGraphicsPixmapItem* pDiagram = scene.addPixmap(diagram);
    pDiagram->setPos(325, 100);
    auto* pTriangle = new QGraphicsPolygonItem(pDiagram);

    QGraphicsView view(&scene);
    view.resize(kBenchViewport);
    view.show();
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);

    CPaintWaiter waiter(view);
    int nStep = 0;
    for ([[maybe_unused]] auto iteration : state) {
        pTriangle->setPolygon(QPolygon({{458, 397}, {128 + ++nStep % kDragLength, 87}, {104, 548}}));
        pDiagram->update();
        if (!waiter.Wait())
            state.SkipWithError("The move painted nothing");
    }
}

BENCHMARK(GamutDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(GamutWhiteDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGamutDragStep)->Unit(benchmark::kMillisecond);

const SLimit g_limits[] = {{"GamutDragStep", 5, "BareGamutDragStep"}, {"GamutWhiteDragStep", 5, "BareGamutDragStep"}};

} // namespace
