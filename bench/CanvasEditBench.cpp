/*
 * Times single steps of editing on the canvas: selecting, dragging, deleting, and linking or
 * cutting strings. Input arrives as mouse events on the viewport or as menu commands, and the
 * outcome is read back from the scene or the controls, so that a step without effect fails its
 * case instead of looking fast. Steps that use up their starting state have it restored with the
 * clock stopped. The Bare cases make comparable gestures on plain Qt items.
 */
#include "CabinetItem.h"
#include "CanvasWall.h"

#include <QGraphicsItem>

#include <algorithm>
#include <optional>

namespace {

constexpr int kSide = SCabinetInfo().nWidth;
/// On the tenth cabinet of the first row, clear of its arrows.
constexpr QPoint kGrip{9 * kSide + 30, 30};
constexpr QPoint kDragStep{47, 47};

/// A held left button that goes back and forth, far enough not to snap back.
class CShuttle
{
public:
    // Presses at once and holds the button until destruction, so the object's scope is the length
    // of the drag.
    explicit CShuttle(const QGraphicsView& view)
        : m_pViewport(view.viewport())
        , m_ptStart(view.mapFromScene(kGrip))
    {
        QTest::mousePress(m_pViewport, Qt::LeftButton, {}, m_ptStart);
    }
    ~CShuttle() { QTest::mouseRelease(m_pViewport, Qt::LeftButton, {}, m_ptStart); }
    Q_DISABLE_COPY_MOVE(CShuttle)

    void Step() { SendMouseMove(m_pViewport, m_ptStart + kDragStep * (1 + m_nSteps++ % 2), Qt::LeftButton); }

private:
    QWidget* const m_pViewport;
    // Mapped once, in viewport pixels: zoom and scroll position must be set before the shuttle is
    // made.
    const QPoint m_ptStart;
    // Its parity picks the offset from the start: (47, 47), then (94, 94), then (47, 47) again.
    // Every step thus moves the pointer, and none returns it to the start.
    int m_nSteps = 0;
};

// SkipWithError() reports the case as failed but does not return from the caller, so the code
// after a failed check still runs.
void Require(benchmark::State& state, bool bDone)
{
    if (!bDone)
        state.SkipWithError("The edit did not happen");
}

/// Tells whether the item under a point of the scene is still the one that was there, rather than one built again.
class CItemMark
{
public:
    // Marks the item itself instead of remembering its address, because an item built later may be
    // given the freed address of the old one. If no cabinet lies at the point, nothing is marked
    // and IsKept() answers false.
    CItemMark(const QGraphicsScene& scene, QPointF pt)
        : m_scene(scene)
        , m_pt(pt)
    {
        if (QGraphicsItem* pItem = Find())
            pItem->setData(kKey, true);
    }

    bool IsKept() const
    {
        const QGraphicsItem* pItem = Find();
        return pItem && pItem->data(kKey).toBool();
    }

private:
    static constexpr int kKey = 0x4b455054;

    QGraphicsItem* Find() const
    {
        // An arrow or another item may lie over the cabinet, so the whole stack at the point is
        // searched, topmost first.
        const QList<QGraphicsItem*> items = m_scene.items(m_pt);
        const auto it = std::find_if(items.cbegin(), items.cend(), [](QGraphicsItem* pItem) {
            return dynamic_cast<CCabinetItem*>(pItem) != nullptr;
        });
        return it == items.cend() ? nullptr : *it;
    }

    // Held by reference: the scene must outlive the mark.
    const QGraphicsScene& m_scene;
    const QPointF m_pt;
};

/// A change of the controls that moves no string, settled, as comes between two gestures.
void ChangeData(CCanvasWall& wall, const QUuid& id)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    // Flipping the flag makes the call a real change each time, where writing a fixed value would
    // change nothing once it is set.
    g_pCabinetControl->SetCabinetSelected(id, !cabinets.value(id).bSelected);
    wall.Settle();
}

QMap<QUuid, SCabinetInfo> GetCabinets()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    return cabinets;
}

void BareSelectAll(benchmark::State& state)
{
    CBareWall wall(static_cast<int>(state.range(0)));
    QPainterPath everything;
    everything.addRect(wall.Scene().sceneRect());
    for ([[maybe_unused]] auto _ : state) {
        wall.Scene().setSelectionArea(everything, Qt::AddToSelection, Qt::IntersectsItemBoundingRect);
        Untimed(state, [&] {
            // Clears the selection so that the next iteration again has every item to select.
            wall.Scene().clearSelection();
            FlushPainting();
        });
    }
}

void SelectAll(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    for ([[maybe_unused]] auto _ : state) {
        // Calls the command directly because wall.Menu() would also settle the wall within the
        // timed part.
        wall.Area().DealMenuBarActicon(MENU_SELECT_ALL);
        Untimed(state, [&] {
            Require(state, wall.View().scene()->selectedItems().size() == state.range(0));
            wall.View().scene()->clearSelection();
            wall.Settle();
        });
    }
}

void BandSelect(benchmark::State& state)
{
    CCanvasWall wall(state, kMaxCabinetsPerPort);
    const QPoint ptEnd(1, 1);
    for ([[maybe_unused]] auto _ : state) {
        Untimed(state, [&] {
            wall.Settle();
            // The band is pressed and drawn across the viewport off the clock; only the release
            // that ends it is timed.
            QTest::mousePress(wall.Viewport(), Qt::LeftButton, {}, wall.Viewport()->rect().bottomRight());
            SendMouseMove(wall.Viewport(), ptEnd, Qt::LeftButton);
            FlushPainting();
        });
        // QTest's own release would also run the event loop, and with it the repaint.
        QMouseEvent release(QEvent::MouseButtonRelease, ptEnd, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(wall.Viewport(), &release);
    }
    // The wall is loaded in groups of kMaxCabinetsPerPort, and a group counts as one selected
    // item, hence the division. The selection of the last iteration is still there to be counted.
    Require(state, wall.View().scene()->selectedItems().size() == state.range(0) / kMaxCabinetsPerPort);
}

void RunDragSteps(benchmark::State& state, const QGraphicsView& view)
{
    CShuttle shuttle(view);
    for ([[maybe_unused]] auto _ : state) {
        shuttle.Step();
        FlushPainting();
    }
    const QList<QGraphicsItem*> selection = view.scene()->selectedItems();
    // Checked while the button is still held. The grip is on the first row, whose top starts at 0,
    // so a top greater than 0 shows that the one selected item has moved down.
    Require(state, selection.size() == 1 && selection.first()->sceneBoundingRect().top() > 0);
}

void BareDragStep(benchmark::State& state)
{
    CBareWall wall(static_cast<int>(state.range(0)));
    // Undoes the fitting scale of the constructor, so that a step of 47 viewport pixels is also 47
    // units of the scene, and scrolls to the corner where the grip lies.
    wall.View().resetTransform();
    wall.View().centerOn(0, 0);
    FlushPainting();
    RunDragSteps(state, wall.View());
}

void DragStep(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    g_pPreferenceControl->SetSnapToGrid(true);
    g_pPreferenceControl->SetSnapToCabinet(true);
    // Has to precede RunDragSteps(), whose shuttle maps the grip with the zoom it finds.
    wall.Menu(MENU_ZOOM_ORIGINAL);
    RunDragSteps(state, wall.View());
}

void DragAllStep(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    wall.Menu(MENU_SELECT_ALL);
    {
        CShuttle shuttle(wall.View());
        for ([[maybe_unused]] auto _ : state) {
            shuttle.Step();
            // Painting is left out here, unlike in RunDragSteps(), so the figure is the cost of
            // handling the move alone.
            Untimed(state, FlushPainting);
        }
    }
    // The shuttle's scope has ended, so the button is released before the controls are read.
    Require(state, GetCabinets().first().nX > 0);
}

void DeleteAll(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    for ([[maybe_unused]] auto _ : state) {
        Untimed(state, [&] { wall.Menu(MENU_SELECT_ALL); });
        wall.Area().DealMenuBarActicon(MENU_DELETE);
        Untimed(state, [&] {
            Require(state, GetCabinets().isEmpty());
            // Brings the deleted cabinets back for the next iteration, which selects them anew.
            wall.Menu(MENU_UNDO);
        });
    }
}

/// A move of the linking drag that reaches one more cabinet.
void WireStep(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    // The map is ordered by id. The case relies on the first one being the cabinet at the scene's
    // origin, since that is where ptTo points.
    const QUuid id = GetCabinets().firstKey();
    const QPoint ptFrom = wall.View().mapFromScene(kGrip);
    const QPoint ptTo = wall.View().mapFromScene(QPoint(kSide, kSide) / 2);
    wall.Menu(MENU_EDIT_TOPOLOGY);
    for ([[maybe_unused]] auto _ : state) {
        // Declared outside the lambda because it is set before the move and read after it.
        std::optional<CItemMark> mark;
        Untimed(state, [&] {
            // Takes the cabinet out of its string, so that each timed move has it to link again.
            g_pCabinetControl->SetTopologyIndex(id, kNotInString);
            wall.Settle();
            ChangeData(wall, id);
            // Comes after the last settling, so that items rebuilt by the preparation do not count
            // against the move.
            mark.emplace(*wall.View().scene(), kGrip);
            QTest::mousePress(wall.Viewport(), Qt::LeftButton, {}, ptFrom);
        });
        SendMouseMove(wall.Viewport(), ptTo, Qt::LeftButton);
        Untimed(state, [&] {
            // Must come before the release, so that it judges the move alone: the move has to
            // update the existing item, not build a new one.
            Require(state, mark->IsKept());
            QTest::mouseRelease(wall.Viewport(), Qt::LeftButton, {}, ptFrom);
            Require(state, GetCabinets().first().nTopologyIndex > 0);
        });
    }
}

/// A move of the cutting drag that reaches the head of the first string, which takes all of its cabinets out of it.
void TopologyCut(benchmark::State& state)
{
    CCanvasWall wall(state, 0);
    QMap<QUuid, int> string;
    QRect rcHead;
    for (const SCabinetInfo& cabinet : GetCabinets()) {
        // Keeps the linked cabinets of port 0 with their indexes, which is what each iteration
        // needs to restore the string. Index 0 is its head.
        if (cabinet.nPort != 0 || cabinet.nTopologyIndex < 0)
            continue;
        string.insert(cabinet.id, cabinet.nTopologyIndex);
        if (cabinet.nTopologyIndex == 0)
            rcHead = QRect(cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight);
    }
    const QPoint ptFrom = wall.View().mapFromScene(rcHead.center());
    // One pixel is enough for a move event, and the pointer stays on the head.
    const QPoint ptTo = ptFrom + QPoint(1, 1);
    wall.Menu(MENU_EDIT_TOPOLOGY);
    for ([[maybe_unused]] auto _ : state) {
        std::optional<CItemMark> mark;
        Untimed(state, [&] {
            g_pCabinetControl->SetTopologyIndexes(string);
            wall.Settle();
            ChangeData(wall, string.firstKey());
            mark.emplace(*wall.View().scene(), rcHead.center());
            QTest::mousePress(wall.Viewport(), Qt::RightButton, {}, ptFrom);
        });
        SendMouseMove(wall.Viewport(), ptTo, Qt::RightButton);
        Untimed(state, [&] {
            Require(state, mark->IsKept());
            QTest::mouseRelease(wall.Viewport(), Qt::RightButton, {}, ptTo);
            // The map is ordered by id, not by position in the string, so this looks at some
            // cabinet of the string and not necessarily at its head.
            Require(state, GetCabinets().value(string.firstKey()).nTopologyIndex < 0);
        });
    }
}

// Where a case is set against itself, 10240 cabinets are four times 2560: work proportional to the
// wall grows about 4 times, quadratic work 16 times. 8.0 lies between these, and 2.0 below both.
const SLimit kLimits[] = {
    {"SelectAll/10240", 10.0, "BareSelectAll/10240", SLimit::ALIKE_ON_PLUGINS, SLimit::FOLLOWS_MACHINE},
    {"BandSelect/10240", 10.0, "BareSelectAll/10240", SLimit::ALIKE_ON_PLUGINS, SLimit::FOLLOWS_MACHINE},
    {"DragStep/10240", 3.0, "BareDragStep/10240"},
    {"DragAllStep/10240", 8.0, "DragAllStep/2560"},
    {"DeleteAll/10240", 8.0, "DeleteAll/2560"},
    {"WireStep/10240", 2.0, "WireStep/2560"},
    {"TopologyCut/10240", 2.0, "TopologyCut/2560"},
};

/// Where the preparation takes far longer than what is timed.
constexpr int kFewIterations = 10;

} // namespace

WALL_BENCHMARK(BareSelectAll)->Iterations(kFewIterations);
WALL_BENCHMARK(SelectAll)->Iterations(kFewIterations);
WALL_BENCHMARK(BandSelect)->Iterations(kFewIterations);
WALL_BENCHMARK(BareDragStep);
WALL_BENCHMARK(DragStep);
WALL_BENCHMARK(DragAllStep)->Iterations(kFewIterations);
WALL_BENCHMARK(DeleteAll)->Iterations(kFewIterations);
WALL_BENCHMARK(WireStep)->Iterations(kFewIterations);
WALL_BENCHMARK(TopologyCut)->Iterations(kFewIterations);
