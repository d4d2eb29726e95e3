#include "ChromaBmpItem.h"
#include "DynamicView.h"
#include "Limits.h"
#include "WallFixture.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QPainter>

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
    // Released where it began, the marker would be given back its values.
    const QPoint end = start + QPoint(kDragLength / 2, 0);
    SendMouseMove(pView->viewport(), end, Qt::LeftButton);
    QTest::mouseRelease(pView->viewport(), Qt::LeftButton, {}, end);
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

/// The gamut view's scene, with the diagram and its grid as the view paints them, at scale 1.
struct SDiagramPicture
{
    QRectF sceneRect;
    QRectF diagramRect; ///< in the scene
    QPixmap picture;
    QPointF green; ///< the input's green primary, in the scene
};

SDiagramPicture PaintDiagram()
{
    CWallFixture wall;
    wall.Sim().LoadSampleWall();
    wall.Open(CUi::VIEW_DYNAMIC, kBenchViewport);
    const auto* pView = wall.Find<CDynamicView>();
    const auto* pDiagram = static_cast<CChromaBmpItem*>(pView->items().constFirst());
    const SInputColorSpace input;

    SDiagramPicture diagram{pView->sceneRect(),
                            pDiagram->sceneBoundingRect(),
                            {},
                            pDiagram->mapToScene(pDiagram->ToPixel({input.dGreenX, input.dGreenY}))};
    diagram.picture = QPixmap(diagram.diagramRect.size().toSize());
    diagram.picture.fill(Qt::transparent);
    QPainter painter(&diagram.picture);
    pView->scene()->render(&painter, diagram.picture.rect(), diagram.diagramRect);
    return diagram;
}

/// Plain Qt drags a translucent, outlined circle of the markers' size over a picture of the same diagram, in a view of
/// the same scene that pans where no item takes the press.
void BareGamutDragStep(benchmark::State& state)
{
    constexpr double kMarkerRadius = 6.0;
    constexpr QColor kMarkerColor{0, 255, 0, 178}; // green at the markers' opacity
    const SDiagramPicture diagram = PaintDiagram();

    QGraphicsScene scene(diagram.sceneRect);
    scene.addPixmap(diagram.picture)->setPos(diagram.diagramRect.topLeft());
    QGraphicsEllipseItem* pMarker = scene.addEllipse(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                                     2 * kMarkerRadius, QPen(Qt::white), kMarkerColor);
    pMarker->setPos(diagram.green);
    pMarker->setFlag(QGraphicsItem::ItemIsMovable);

    QGraphicsView view(&scene);
    view.setRenderHint(QPainter::Antialiasing);
    view.setMouseTracking(true);
    view.setDragMode(QGraphicsView::ScrollHandDrag);
    view.resize(kBenchViewport);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        state.SkipWithError("The bare diagram's window did not appear");
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    QCoreApplication::processEvents();

    const QPoint start = view.mapFromScene(diagram.green);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, start);
    CPaintWaiter waiter(view);
    int nStep = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SendMouseMove(view.viewport(), start + QPoint(++nStep % kDragLength, 0), Qt::LeftButton);
        if (!waiter.Wait())
            state.SkipWithError("The move painted nothing");
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, start);
    const QPointF last = view.mapToScene(start + QPoint(nStep % kDragLength, 0)) - view.mapToScene(start);
    constexpr double kSlack = 0.01; // of a scene pixel
    if (QLineF(pMarker->pos(), diagram.green + last).length() > kSlack)
        state.SkipWithError("The marker did not follow the drag");
}

TIMED_BENCHMARK(GamutDragStep)->Unit(benchmark::kMillisecond);
TIMED_BENCHMARK(GamutWhiteDragStep)->Unit(benchmark::kMillisecond);
TIMED_BENCHMARK(BareGamutDragStep)->Unit(benchmark::kMillisecond);

// The white point lies on the daylight locus, so the area that each of its moves repaints takes in that curve, which is
// stroked whole, and the move is projected onto it: it costs many times a primary's move. Showing the small area that a
// move repaints costs case and twin alike under a plugin, and it is most of the twin's time.
const SLimit g_limits[] = {
    {"GamutDragStep", 5, "BareGamutDragStep", SLimit::FOLLOWS_PLUGIN},
    {"GamutWhiteDragStep", 120, "BareGamutDragStep", SLimit::FOLLOWS_PLUGIN, SLimit::FOLLOWS_MACHINE}};

} // namespace
