/*
 * Builds a generated wall out of plain Qt items, to give the canvas cases something to be measured
 * against. The constructor copies the cabinets' rectangles, fills the scene, waits until the
 * window is exposed, and only then scales the view and flushes the painting, so that a case starts
 * from a settled view. Rebuild() needs nothing but the stored rectangles and can be repeated at
 * will.
 */
#include "BareWall.h"

#include "DemoWalls.h"
#include "Fitting.h"
#include "Limits.h"

#include <QGraphicsItem>
#include <QTest>

namespace {

constexpr QColor kFaceColor{120, 170, 220};
constexpr QColor kArrowColor{74, 74, 74};
constexpr double kHeadLength = 12.0;

/// A line with a filled head in its middle.
class CBareArrow : public QGraphicsLineItem
{
public:
    using QGraphicsLineItem::QGraphicsLineItem;

    // A level or upright line spans a rectangle without height or width, so the margin is what
    // gives it an area to paint. The head reaches only half its length to either side and fits
    // within.
    QRectF boundingRect() const override
    {
        return QRectF(line().p1(), line().p2())
            .normalized()
            .adjusted(-kHeadLength, -kHeadLength, kHeadLength, kHeadLength);
    }

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/) override
    {
        const QPointF tip = line().center();
        // Points from the tip towards p1. For a line from (0, 0) to (120, 0) the tip is (60, 0),
        // back is (-12, 0) and aside is (0, -6), so the head's other corners are (48, -6) and (48,
        // 6).
        const QPointF back = (line().p1() - line().p2()) * (kHeadLength / line().length());
        const QPointF aside(-back.y() / 2, back.x() / 2);
        const QPointF head[] = {tip, tip + back + aside, tip + back - aside};
        pPainter->setPen(kArrowColor);
        pPainter->setBrush(kArrowColor);
        pPainter->drawLine(line());
        pPainter->drawPolygon(head, std::size(head));
    }
};

} // namespace

CBareWall::CBareWall(int nCabinets)
    : m_view(&m_scene)
{
    const SProject project = MakeGeneratedWall(nCabinets, 0).project;
    for (const SCabinetInfo& cabinet : project.cabinets.GetAll())
        m_rects.append({cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight});

    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene.setSceneRect({QPointF(), project.canvasSize});
    Rebuild();

    m_view.setRenderHint(QPainter::Antialiasing);
    m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view.resize(kBenchViewport);
    m_view.show();
    if (!QTest::qWaitForWindowExposed(&m_view))
        qFatal("The bare wall's window did not appear");
    const float fScale = CalcFitScale(kBenchViewport, project.canvasSize);
    m_view.scale(fScale, fScale);
    FlushPainting();
}

void CBareWall::Rebuild()
{
    m_scene.clear();
    for (const QRect& rect : qAsConst(m_rects)) {
        QGraphicsItem* pFace = m_scene.addRect(rect, QPen(Qt::black, 0), kFaceColor);
        pFace->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    }
    // No arrow leads into a cabinet whose index is a multiple of kMaxCabinetsPerPort, as a new
    // string starts there. Added after the faces, the arrows are stacked above them.
    for (int i = 1; i < m_rects.size(); ++i) {
        if (i % kMaxCabinetsPerPort != 0)
            m_scene.addItem(new CBareArrow(QLineF(m_rects[i - 1].center(), m_rects[i].center())));
    }
}

void FlushPainting()
{
    // The scene posts a call, which posts the viewport's update.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

static void BarePaintWall(benchmark::State& state)
{
    CBareWall wall(static_cast<int>(state.range(0)));
    // repaint() paints before it returns, so no event loop is timed.
    for ([[maybe_unused]] auto _ : state)
        wall.View().viewport()->repaint();
}
WALL_BENCHMARK(BarePaintWall);
