/*
 * Drives the input view from outside, with mouse, keyboard, wheel and drop events, and checks the
 * outcome in two places: the layers of the simulated control and the items of the scene. A user's
 * edit reaches the control with a delay, and a change in the control comes back as a rebuild of
 * the items, so the helpers let the wall settle first and report a rectangle when both sides agree
 * on it. Other tests feed drag payloads, good, damaged and random, to the view or straight to the
 * decoder, with limits on time, threads and signals placed.
 */
#include "InputsView.h"
#include "DescriptorLimit.h"
#include "IconTextHorButton.h"
#include "InputsOutline.h"
#include "InputsToolBar.h"
#include "InputsVideoItem.h"
#include "SignalDrag.h"
#include "SignalDragPayloads.h"
#include "WallFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr SSignalMask kHdmi{0, 0, 0, 0, 0};
constexpr SSignalMask kUhd{0, 0, 0, 1, 0};
constexpr SSignalMask kDisplayPort{0, 0, 0, 2, 0}; // 1280 x 720
constexpr SSignalMask kUnplugged{0, 0, 0, 3, 0};
constexpr SSignalMask kUnknown{0, 0, 0, 9, 0}; // not of the processor
// The numbers in the tests count with these edges: HDMI spans 100 to 300 across and 100 to 250
// down, UHD 500 to 800 and 300 to 500. QRect's right() and bottom() are one less, 299 and 249 for
// HDMI.
constexpr QRect kHdmiRect(100, 100, 200, 150);
constexpr QRect kUhdRect(500, 300, 300, 200);
constexpr int kTiledLayout = 2;
constexpr QPoint kHotSpot(30, 20);
constexpr int kSquareAspect = 7; // any lock that the control does not name

/// The longest that a drop may take. The checks allow three times as much, for the sanitizers and a busy machine.
constexpr qint64 kDropLimitMs = 100;
constexpr qint64 kSanitizerMargin = 3;
constexpr qint64 kDropCheckMs = kDropLimitMs * kSanitizerMargin;

// Writes the values one after the other in Qt's stream format. The C++ type of an argument decides
// its bytes: a plain 0 takes four, a qint8 takes one, and a string literal is written with its
// length in front. The damaged payloads are built on this, so another argument type makes another
// payload.
template <class... TValues>
QByteArray Encode(const TValues&... values)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    (stream << ... << values);
    return data;
}

// One entry as an item model encodes a dragged cell: row, column and a map from role to value.
// Entries carry no length of their own and simply follow one another, which is why payloads can be
// joined with +.
QByteArray EncodeEntry(const SSignalMask& mask, QPoint hotSpot = {}, const QVariant& other = "name")
{
    // The QVariant below holds a custom type and is streamed through Qt's type registry, so the
    // registration has to come before the encoding.
    RegisterSignalMetaTypes();
    const QVariant info = QVariant::fromValue(SPreviewItemInfo{mask});
    return Encode(0, 0,
                  QMap<int, QVariant>{{0, other}, {kSignalDragInfoRole, info}, {kSignalDragHotSpotRole, hotSpot}});
}

// For a signal that is not placed the record has a null id, by which the tests on damaged drops
// see that nothing was placed.
SInputSignalLayer GetLayer(const SSignalMask& mask)
{
    return g_pInputSignalControl->GetSignalLayer(g_pInputSignalControl->GetSignalLayerId(mask));
}

/// Signals that the processor does not have, each of its own.
std::vector<SSignalMask> GetManySignals(int nCount)
{
    constexpr int kSlotsPerDevice = 100;
    std::vector<SSignalMask> masks;
    // Entry 64 becomes {1, 0, 0, 64, 0} and entry 1099 becomes {1, 10, 0, 99, 0}. Quotient and
    // remainder keep the masks distinct, and the leading 1 keeps them apart from the constants
    // above, which start with 0.
    for (int i = 0; i < nCount; ++i)
        masks.push_back({1, i / kSlotsPerDevice, 0, i % kSlotsPerDevice, 0});
    return masks;
}

/// Qt's threads are detached: the kernel lets a thread go a moment after QThread::wait returns, once its own teardown
/// has run, so a count right after a rebuild can still hold the previews that it ended. Wait for the count to settle.
int CountThreads()
{
    // Linux keeps one directory here per thread of the process.
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

/// Two signals on a canvas of 1000 x 600, shown 1:1.
class CInputsViewTest : public QObject
{
    Q_OBJECT

    CInputsView* View() const { return m_pWall->Find<CInputsView>(); }
    QWidget* Viewport() const { return View()->viewport(); }
    // Maps under the view's present zoom and scroll position, so the helpers below take canvas
    // coordinates even after a test has zoomed.
    QPoint At(QPoint scenePos) const { return View()->mapFromScene(scenePos); }
    CSimInputSignalControl& Signals() const { return m_pWall->Sim().InputSignals(); }

    /// The topmost video item that matches.
    CInputsVideoItem* FindItem(const std::function<bool(const CInputsVideoItem&)>& matches) const
    {
        // QGraphicsView::items lists the scene from the top of the stack down, hidden items
        // included, so the first match is the topmost one. Null means that nothing matched.
        for (QGraphicsItem* pItem : View()->items()) {
            auto* pVideo = qgraphicsitem_cast<CInputsVideoItem*>(pItem);
            if (pVideo && matches(*pVideo))
                return pVideo;
        }
        return nullptr;
    }

    // For a signal placed more than once this gives the topmost of its items; ItemOfLayer tells
    // them apart.
    CInputsVideoItem* Item(const SSignalMask& mask) const
    {
        return FindItem([&mask](const CInputsVideoItem& item) { return item.GetSignalMask() == mask; });
    }

    CInputsVideoItem* ItemOfLayer(const QUuid& id) const
    {
        return FindItem([&id](const CInputsVideoItem& item) { return item.GetLayerId() == id; });
    }

    /// The rectangles of the signal's layers, oldest first, once the control and the view agree on each, with an item
    /// of its own; empty when they do not.
    QList<QRect> Rects(const SSignalMask& mask) const
    {
        m_pWall->Settle();
        QList<QRect> rects;
        for (const QUuid& id : Signals().GetSignalLayerIds(mask)) {
            const SInputSignalLayer layer = Signals().GetSignalLayer(id);
            const QRect rect(layer.nX, layer.nY, layer.nWidth, layer.nHeight);
            const CInputsVideoItem* pItem = ItemOfLayer(id);
            if (!pItem || !(pItem->GetSignalMask() == mask) || pItem->sceneBoundingRect() != rect)
                return {};
            rects.append(rect);
        }
        // The count catches an item left over from a removed layer, or a second item for the same
        // layer, which the loop over the ids would miss.
        const QList<QGraphicsItem*> items = View()->items();
        const auto nItems = std::count_if(items.cbegin(), items.cend(), [&mask](QGraphicsItem* pItem) {
            auto* pVideo = qgraphicsitem_cast<CInputsVideoItem*>(pItem);
            return pVideo && pVideo->GetSignalMask() == mask;
        });
        return nItems == rects.size() ? rects : QList<QRect>();
    }

    /// The signal's rectangle once the control and the view agree on it; null when they do not.
    QRect Rect(const SSignalMask& mask) const
    {
        // Looks at one layer and at the signal's topmost item, so it suits a signal that is placed
        // once. Rects serves those placed several times.
        m_pWall->Settle();
        const SInputSignalLayer layer = GetLayer(mask);
        const QRect rect(layer.nX, layer.nY, layer.nWidth, layer.nHeight);
        return Item(mask) && Item(mask)->sceneBoundingRect() == rect ? rect : QRect();
    }

    void Drag(QPoint from, QPoint to) const { SendDrag(Viewport(), At(from), At(to)); }

    void Click(QPoint pos, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(Viewport(), Qt::LeftButton, modifiers, At(pos));
    }

    bool Drop(const QByteArray& payload, QPoint scenePos) const
    {
        const bool bPlaced = DropUnsettled(payload, scenePos);
        m_pWall->Settle();
        return bPlaced;
    }

    /// The drop alone, before the rebuild that the control's notification brings.
    bool DropUnsettled(const QByteArray& payload, QPoint scenePos) const
    {
        QMimeData data;
        data.setData(kSignalDragFormat, payload);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // A drag reaches a widget as an enter, moves and a drop, and the view gets that same
        // sequence here. sendEvent returns when the event has been handled, so the timer around
        // the last call measures the work done in the drop itself.
        QDragEnterEvent enter(At(scenePos), actions, &data, Qt::LeftButton, {});
        QDragMoveEvent move(At(scenePos), actions, &data, Qt::LeftButton, {});
        QDropEvent drop(At(scenePos), actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Viewport(), &enter);
        QApplication::sendEvent(Viewport(), &move);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(Viewport(), &drop);
        m_nDropMs = timer.elapsed();
        // Both parts matter: the view has to accept the event and to settle on a move out of the
        // two actions offered. A refused payload gives false.
        return drop.isAccepted() && drop.dropAction() == Qt::MoveAction;
    }

    /// Chooses from the context menu at that point, and returns all its entries.
    QString Choose(
        QPoint pos, const QString& strEntry, const std::function<void()>& meanwhile = [] {}) const
    {
        QStringList entries;
        // Made before the click, because the menu is answered from this lambda while it is open:
        // let the test's own changes happen, trigger the entry, close the menu. A separator has no
        // text, so in the joined result it shows as two bars in a row.
        const CModalResponder responder([&](QWidget* pMenu) {
            meanwhile();
            for (QAction* pAction : pMenu->actions()) {
                entries.append(pAction->text());
                if (pAction->text() == strEntry)
                    pAction->trigger();
            }
            pMenu->close();
        });
        QTest::mouseClick(Viewport(), Qt::RightButton, {}, At(pos));
        m_pWall->Settle();
        return entries.join('|');
    }

    QList<CInputsVideoItem*> GetPreviewed() const
    {
        QList<CInputsVideoItem*> previewed;
        for (QGraphicsItem* pItem : View()->items()) {
            auto* pVideo = qgraphicsitem_cast<CInputsVideoItem*>(pItem);
            if (pVideo && pVideo->HasPreview())
                previewed.append(pVideo);
        }
        return previewed;
    }

    bool IsPreviewed(const SSignalMask& mask) const
    {
        const QList<CInputsVideoItem*> previewed = GetPreviewed();
        return std::any_of(previewed.cbegin(), previewed.cend(),
                           [&mask](const CInputsVideoItem* pItem) { return pItem->GetSignalMask() == mask; });
    }

    // Paints the viewport afresh for each reading, so the pixel shows the present state and not an
    // earlier paint.
    QColor Pixel(QPoint scenePos) const { return Viewport()->grab().toImage().pixelColor(At(scenePos)); }

    // Keeps the signals and changes the mode alone. Tests start from the tiled mode to see that an
    // edit switches to the free layout, and that an action without effect leaves the mode as it
    // was.
    void SetLayoutMode(int nMode) const
    {
        Signals().SetSignalLayout({nMode, Signals().GetSignalLayout().masks});
        m_pWall->Settle();
    }

    std::unique_ptr<CWallFixture> m_pWall;
    mutable qint64 m_nDropMs = 0; ///< how long the last drop event took
    QTemporaryDir m_files;        ///< what the dragged values name

private slots:
    // Canvas and signals are in place before the view opens. The zoom is then reset, so that one
    // canvas unit is one pixel, and the view is centred on the middle of the canvas, so that drags
    // and clicks given in canvas coordinates fall where the tests expect them.
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        g_pCanvasControl->SetCanvasSize({1000, 600});
        Signals().PlaceSignal(kHdmi, {100, 100, 200, 150});
        Signals().PlaceSignal(kUhd, {500, 300, 300, 200});
        m_pWall->Open(CUi::VIEW_INPUTS);
        View()->resetTransform();
        View()->centerOn(500, 300);
    }

    void cleanup() { m_pWall.reset(); }

    void movesAndStretches_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("nAspect");
        const QPoint middle = kHdmiRect.center();
        const int nFree = ASPECT_FREE;

        QTest::newRow("move") << middle << QPoint(40, 20) << QRect(140, 120, 200, 150) << nFree;
        // The move takes the signal to 290 to 490 across and 308 at the top. Its right edge is
        // then 10 short of UHD's left at 500 and its top 8 below UHD's top at 300, so both axes
        // snap.
        QTest::newRow("snap to a signal") << middle << QPoint(190, 208) << QRect(300, 300, 200, 150) << nFree;
        // The left edge lands on 10 and the bottom on 590, both 10 from the canvas's border, which
        // attracts just as a signal does.
        QTest::newRow("snap to the canvas") << middle << QPoint(-90, 340) << QRect(0, 450, 200, 150) << nFree;
        QTest::newRow("stop at the canvas") << middle << QPoint(850, -190) << QRect(800, 0, 200, 150) << nFree;
        // A press 2 pixels inside the corner takes hold of the handle. The left edge would go to
        // -50 and stops at 0, the top goes to 130, and the opposite corner at (300, 250) stays.
        QTest::newRow("top left") << QPoint(102, 102) << QPoint(-150, 30) << QRect(0, 130, 300, 120) << nFree;
        QTest::newRow("edge snaps") << QPoint(298, 170) << QPoint(190, 50) << QRect(100, 100, 400, 150) << nFree;
        // The right edge would fall to 20 and the bottom to 50, both beyond the fixed corner at
        // (100, 100). The signal keeps 32 x 32 instead of turning over.
        QTest::newRow("least size") << QPoint(298, 248) << QPoint(-280, -200) << QRect(100, 100, 32, 32) << nFree;
        // The right edge goes from 300 to 402, a width of 302. Three quarters of that is 226.5,
        // cut to 226.
        QTest::newRow("4:3") << QPoint(298, 248) << QPoint(102, 0) << QRect(100, 100, 302, 226) << int(ASPECT_4_3);
    }

    void movesAndStretches()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(int, nAspect);
        Signals().SetSignalAspectRatio(kHdmi, nAspect);
        SetLayoutMode(kTiledLayout);
        Drag(from, from + by);
        QTEST(Rect(kHdmi), "rect");
        // Every row starts in the tiled mode, so this shows that a drag switches to the free
        // layout. The dragged signal also becomes the current one.
        QCOMPARE(Signals().GetSignalLayout().nMode, kFreeSignalLayout);
        QVERIFY(g_pRuntimeControl->GetCurrentSignal() == kHdmi);
    }

    // A corner follows one of its edges, and the next edge clockwise follows the ratio: 4:3 to a width of 500 gives
    // 375, 16:9 to a width of 320 gives 180, and the corner opposite the one dragged stays put.
    void keepsTheAspectLockExactly_data()
    {
        QTest::addColumn<int>("nAspect");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("rect");
        const QRect upperLeft(100, 100, 200, 150);
        const QRect lowerLeft(100, 400, 200, 150);
        const QRect upperRight(400, 100, 200, 150);
        const QRect lowerRight(400, 400, 200, 150);
        // Builds the eight handles for one ratio: nGrow is 300 and nRise 225 for 4:3, 120 and 30
        // for 16:9. Handles that carry the left edge along start from the right-hand rectangles
        // and those that carry the top from the lower ones, so that there is room to grow.
        const auto rows = [&](const char* pszRatio, int nAspect, QSize size) {
            const int nGrow = size.width() - 200;
            const int nRise = size.height() - 150;
            const auto row = [&](const char* pszHandle, const QRect& start, QPoint from, QPoint by, QPoint topLeft) {
                QTest::addRow("%s %s", pszRatio, pszHandle) << nAspect << start << from << by << QRect(topLeft, size);
            };
            row("right", upperLeft, {298, 175}, {nGrow, 0}, {100, 100});
            // The extra 40 runs along the axis that the ratio decides. It must not count: the size
            // is the same as for the plain right edge.
            row("bottom right", upperLeft, {298, 248}, {nGrow, 40}, {100, 100});
            row("bottom", upperRight, {500, 248}, {0, nRise}, {600 - size.width(), 100});
            // The start ends at 600 across, and that edge stays, so the new left edge follows from
            // the size: 600 - 500 = 100 for 4:3. The lower rectangles end at 550, and the same
            // holds for their top.
            row("bottom left", upperRight, {402, 248}, {-40, nRise}, {600 - size.width(), 100});
            row("left", lowerRight, {402, 475}, {-nGrow, 0}, {600 - size.width(), 550 - size.height()});
            row("top left", lowerRight, {402, 402}, {-nGrow, -40}, {600 - size.width(), 550 - size.height()});
            row("top", lowerLeft, {200, 402}, {0, -nRise}, {100, 550 - size.height()});
            row("top right", lowerLeft, {298, 402}, {40, -nRise}, {100, 550 - size.height()});
        };
        rows("4:3", ASPECT_4_3, {500, 375});
        rows("16:9", ASPECT_16_9, {320, 180});
    }

    void keepsTheAspectLockExactly()
    {
        QFETCH(int, nAspect);
        QFETCH(QRect, start);
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        Signals().SetSignalAspectRatio(kHdmi, nAspect);
        Signals().SetSignalLayerRect(kUhd, {900, 0, 50, 50}); // out of the way
        Signals().SetSignalLayerRect(kHdmi, {start.x(), start.y(), start.width(), start.height()});
        // 200 x 150 is 4:3 but not 16:9, so this also shows that the lock leaves a rectangle that
        // was set as it is until the next stretch. The check lets the view catch up before the
        // drag starts.
        QCOMPARE(Rect(kHdmi), start);
        Drag(from, from + by);
        QTEST(Rect(kHdmi), "rect");
    }

    // At its least a locked signal is as high as any, 32, and as wide as the lock makes it: a right or left edge takes
    // the width at which the height cut to whole pixels reaches 32, a top or bottom edge the width of a height of 32.
    void keepsTheLeastSizeUnderALock_data()
    {
        QTest::addColumn<int>("nAspect");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("rect");
        // byWidth is the size when the right or left edge leads, byHeight when the top or bottom
        // does. At 4:3 a width of 42 gives 31.5, cut to 31, so 43 is the least width; a height of
        // 32 gives 42.6, cut to 42.
        const auto rows = [](const char* pszRatio, int nAspect, QSize byWidth, QSize byHeight) {
            const auto row = [&](const char* pszHandle, QPoint from, QPoint by, QSize size, QPoint fixed,
                                 Qt::Corner corner) {
                // The calls that move a corner take QRect's inclusive coordinates, hence 599 and
                // 349 for a rectangle that ends at 600 and 350.
                QRect rect({}, size);
                if (corner == Qt::TopLeftCorner)
                    rect.moveTopLeft(fixed);
                else if (corner == Qt::TopRightCorner)
                    rect.moveTopRight(fixed);
                else if (corner == Qt::BottomRightCorner)
                    rect.moveBottomRight(fixed);
                else
                    rect.moveBottomLeft(fixed);
                QTest::addRow("%s %s", pszRatio, pszHandle) << nAspect << from << by << rect;
            };
            // Of the rectangle (400, 200, 200, 150), the corner opposite the one whose edges move stays put.
            row("right", {598, 275}, {-300, 0}, byWidth, {400, 200}, Qt::TopLeftCorner);
            // The pointer goes from 598 to 298 while the left side stays at 400. The drags cross
            // the fixed edge in this way, so that the least size has to hold with the pointer on
            // the far side.
            row("bottom right", {598, 348}, {-300, -200}, byWidth, {400, 200}, Qt::TopLeftCorner);
            row("bottom", {500, 348}, {0, -200}, byHeight, {599, 200}, Qt::TopRightCorner);
            row("bottom left", {402, 348}, {300, -200}, byHeight, {599, 200}, Qt::TopRightCorner);
            row("left", {402, 275}, {300, 0}, byWidth, {599, 349}, Qt::BottomRightCorner);
            row("top left", {402, 202}, {300, 200}, byWidth, {599, 349}, Qt::BottomRightCorner);
            row("top", {500, 202}, {0, 200}, byHeight, {400, 349}, Qt::BottomLeftCorner);
            row("top right", {598, 202}, {-300, 200}, byHeight, {400, 349}, Qt::BottomLeftCorner);
        };
        rows("4:3", ASPECT_4_3, {43, 32}, {42, 32});
        rows("16:9", ASPECT_16_9, {57, 32}, {56, 32});
        rows("1:1", kSquareAspect, {32, 32}, {32, 32});
    }

    void keepsTheLeastSizeUnderALock()
    {
        QFETCH(int, nAspect);
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        Signals().SetSignalAspectRatio(kHdmi, nAspect);
        Signals().SetSignalLayerRect(kUhd, {900, 0, 50, 50}); // out of the way
        Signals().SetSignalLayerRect(kHdmi, {400, 200, 200, 150});
        QCOMPARE(Rect(kHdmi), QRect(400, 200, 200, 150));
        Drag(from, from + by);
        QTEST(Rect(kHdmi), "rect");
    }

    // The signal below was added first. Both searches take the edges of the signal on top first.
    void snappingLooksAtTheTopmostSignalFirst_data()
    {
        QTest::addColumn<QRect>("below");
        QTest::addColumn<QRect>("above");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("rect");
        // The one above offers both axes within 12 pixels, which ends the search before the left edge below, at 7.
        QTest::newRow("move") << QRect(705, 400, 200, 150) << QRect(600, 100, 100, 100) << kHdmiRect.center()
                              << QPoint(612, 12) << QRect(700, 100, 200, 150);
        // An edge on either side of the dragged one, 5 pixels away: of equal distances the first met wins.
        QTest::newRow("stretch") << QRect(495, 300, 200, 150) << QRect(385, 300, 100, 100) << QPoint(298, 170)
                                 << QPoint(190, 0) << QRect(100, 100, 385, 150);
        // The one below lies wholly under the one above, out of sight, and its left edge is still 5 pixels away.
        QTest::newRow("out of sight") << QRect(650, 350, 100, 100) << QRect(600, 300, 300, 250) << kHdmiRect.center()
                                      << QPoint(545, 0) << QRect(650, 100, 200, 150);
    }

    void snappingLooksAtTheTopmostSignalFirst()
    {
        QFETCH(QRect, below);
        QFETCH(QRect, above);
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        // In the first row the signal lands on (712, 112), 12 from the right edge and the top of
        // the signal above, and 7 from the left edge of the one below at 705. In the second the
        // dragged edge lands on 490, between 485 above and 495 below.
        Signals().SetSignalLayerRect(kUhd, {below.x(), below.y(), below.width(), below.height()});
        Signals().PlaceSignal(kDisplayPort, {above.x(), above.y(), above.width(), above.height()});
        QCOMPARE(Rect(kDisplayPort), above);
        // The expected numbers rest on this order. With UHD on top, the first row would snap to
        // 705 and the second to 495.
        QVERIFY(Item(kDisplayPort)->zValue() > Item(kUhd)->zValue());
        Drag(from, from + by);
        QTEST(Rect(kHdmi), "rect");
    }

    void aSelectionMovesAsOneAndOffersNoHandles()
    {
        // The band takes both signals. The second drag starts on HDMI's right edge, which would
        // stretch HDMI if it were selected alone. The pair spans 100 to 800, so of the 400 asked
        // for it moves 200, until UHD meets the canvas's edge at 1000.
        Drag({20, 20}, {900, 550});
        Drag({298, 170}, {698, 170});
        QCOMPARE(Rect(kHdmi), kHdmiRect.translated(200, 0));
        QCOMPARE(Rect(kUhd), kUhdRect.translated(200, 0));
    }

    // A signal wholly under an opaque one is hidden, so that paints and searches pass over it; a band still selects it.
    void aBandSelectsWhatLiesUnderAnotherSignal()
    {
        Signals().PlaceSignal(kDisplayPort, {kHdmiRect.x(), kHdmiRect.y(), kHdmiRect.width(), kHdmiRect.height()});
        QCOMPARE(Rect(kDisplayPort), kHdmiRect);
        QVERIFY(!Item(kHdmi)->isVisible() && Item(kUhd)->isVisible());
        Drag({20, 20}, {900, 550});
        QVERIFY(Item(kHdmi)->isSelected() && Item(kUhd)->isSelected() && Item(kDisplayPort)->isSelected());
        QTest::keyClick(View(), Qt::Key_Delete);
        m_pWall->Settle();
        QVERIFY(Signals().GetSignalLayout().masks.empty());

        // Now with two equal rectangles: UHD, placed last, hides HDMI, and HDMI has to come back
        // into sight as soon as UHD is dragged off it.
        Signals().PlaceSignal(kHdmi, {0, 0, 100, 100});
        Signals().PlaceSignal(kUhd, {0, 0, 100, 100});
        QCOMPARE(Rect(kUhd), QRect(0, 0, 100, 100));
        QVERIFY(!Item(kHdmi)->isVisible());
        Drag({50, 50}, {250, 50}); // what it leaves comes to light
        QCOMPARE(Rect(kUhd), QRect(200, 0, 100, 100));
        QVERIFY(Item(kHdmi)->isVisible());
    }

    void aLockedSignalStays()
    {
        Signals().SetSignalLayerRect(kUhd, {500, 5, 300, 200});
        m_pWall->Settle();
        // From here on UHD is locked, and neither the drag of its body nor that of its right edge
        // may have an effect.
        Choose({600, 100}, "Lock");
        Drag({600, 100}, {650, 150});
        Drag({798, 100}, {850, 100});
        // Ctrl adds HDMI to the selection. Moved by (-95, 50) it lands on x = 5 and snaps to 0,
        // and the locked signal is not taken along.
        Click(kHdmiRect.center(), Qt::ControlModifier);
        Drag(kHdmiRect.center(), kHdmiRect.center() + QPoint(-95, 50));
        QCOMPARE(Rect(kUhd), QRect(500, 5, 300, 200));
        QCOMPARE(Rect(kHdmi), QRect(0, 150, 200, 150));

        // The menu of a locked signal lacks the entries for the stacking order; the two bars mark
        // a separator.
        QCOMPARE(Choose({600, 100}, "Unlock"), "Unlock||Delete");
        QVERIFY(!GetLayer(kUhd).bLocked);
    }

    void aRebuildWaitsForTheEndOfADrag()
    {
        // The change to UHD arrives while the button is down. A rebuild at that moment would
        // replace the item that is being stretched, so it has to wait; after the release both the
        // new width of 300 and UHD's new place must be there.
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, At({298, 170}));
        SendMouseMove(Viewport(), At({320, 170}), Qt::LeftButton);
        Signals().SetSignalLayerRect(kUhd, {600, 350, 100, 100});
        m_pWall->Settle();
        SendMouseMove(Viewport(), At({398, 170}), Qt::LeftButton);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At({398, 170}));
        QCOMPARE(Rect(kHdmi), QRect(100, 100, 300, 150));
        QCOMPARE(Rect(kUhd), QRect(600, 350, 100, 100));
    }

    void catchesUpAfterBeingHiddenInMidDrag()
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, At({200, 170}));
        SendMouseMove(Viewport(), At({230, 170}), Qt::LeftButton);
        Signals().SetSignalLayerRect(kUhd, {900, 350, 400, 100}); // waits for the unsent move
        View()->hide();
        // With the view hidden, the release goes to the surrounding area, and the view sees no end
        // of its drag. The move by 30 and the change that was waiting must both come through all
        // the same.
        QTest::mouseRelease(&m_pWall->Area(), Qt::LeftButton);
        m_pWall->Settle();
        View()->show();
        QCOMPARE(Rect(kUhd), QRect(900, 350, 400, 100));
        QCOMPARE(Rect(kHdmi), kHdmiRect.translated(30, 0));
    }

    void theMenuLayersAndDeletes()
    {
        QCOMPARE(Choose({50, 50}, {}), "");
        QCOMPARE(Choose(kHdmiRect.center(), "Bring to front"), "Bring to front|Send to back||Lock||Delete");
        QVERIFY(Item(kHdmi)->zValue() > Item(kUhd)->zValue());
        Choose(kHdmiRect.center(), "Send to back");
        QVERIFY(GetLayer(kHdmi).nZOrder < GetLayer(kUhd).nZOrder);

        // A rebuild under the open menu would select the current signal instead of the one that the user chose.
        Choose(kHdmiRect.center(), "Delete", [this] {
            g_pRuntimeControl->SetCurrentSignal(kUhd);
            Signals().SetSignalLayerLock(kUhd, true);
            m_pWall->Settle();
        });
        // HDMI is gone although UHD became the current signal while the menu was open. UHD's lock
        // shows that the rebuild, held back by the menu, has taken place since.
        QVERIFY(Signals().GetSignalLayout().masks == std::vector{kUhd});
        QVERIFY(!Item(kHdmi) && Item(kUhd)->GetLock());

        View()->scene()->clearSelection();
        Drag({20, 20}, {900, 550});
        QVERIFY(Item(kUhd)->isSelected()); // the rubber band works again
    }

    void theDeleteKeyWritesOnlyWhenItRemoves()
    {
        SetLayoutMode(kTiledLayout);
        // Nothing is selected, so there is nothing to remove. A layout written all the same would
        // show in the mode.
        QTest::keyClick(View(), Qt::Key_Delete);
        QCOMPARE(Signals().GetSignalLayout().nMode, kTiledLayout);

        Drag({20, 20}, {900, 550});
        QTest::keyClick(View(), Qt::Key_Delete);
        m_pWall->Settle();
        // With both signals removed the layout equals a default one, its mode included.
        QVERIFY(Signals().GetSignalLayout() == SInputSignalLayout());
        QVERIFY(!Item(kHdmi) && !Item(kUhd));
    }

    void aDropPlacesItsSignals()
    {
        SetLayoutMode(kTiledLayout);
        g_pCanvasControl->SetCanvasSize({4000, 1000});
        m_pWall->Settle();
        // The hot spot is in pixels of the view. At twice the size, (100, 50) is (50, 25) on the
        // canvas, which puts the signal at (400 - 50, 200 - 25) = (350, 175).
        View()->setTransform(QTransform::fromScale(2, 2));
        View()->centerOn(400, 300);
        QVERIFY(Drop(EncodeEntry(kDisplayPort, {100, 50}, QColor(Qt::red)) + EncodeEntry(kUnplugged), {400, 200}));
        QCOMPARE(Rect(kDisplayPort), QRect(350, 175, 1280, 720));
        // kUnplugged gets the rest of the canvas from the drop point, 4000 - 400 by 1000 - 200,
        // where kDisplayPort keeps its 1280 x 720. The signals of one drop share a z order, as the
        // next lines check.
        QCOMPARE(Rect(kUnplugged), QRect(400, 200, 3600, 800));
        QCOMPARE(GetLayer(kDisplayPort).nZOrder, 2);
        QCOMPARE(GetLayer(kUnplugged).nZOrder, 2);
        QCOMPARE(Signals().GetSignalLayout().nMode, kFreeSignalLayout);
    }

    // The signal is placed a second time, one of its two layers is edited, and a drop brings a rebuild: each layer
    // stays where it is, and the edit reaches only its own.
    void eachLayerOfASignalIsItsOwn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("nCopy");
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QList<SSignalMask>>("layout");
        const QRect second(300, 350, 150, 100);
        const QList<SSignalMask> placedTwice{kHdmi, kUhd, kHdmi};

        QTest::newRow("move the first") << "move" << 0 << QList{kHdmiRect.translated(40, 20), second} << placedTwice;
        // The second copy moves to the left: 40 to the right would bring its right edge to 490,
        // near enough to UHD at 500 to snap.
        QTest::newRow("move the second") << "move" << 1 << QList{kHdmiRect, second.translated(-40, 20)} << placedTwice;
        QTest::newRow("stretch the first")
            << "stretch" << 0 << QList{kHdmiRect.adjusted(0, 0, 50, 0), second} << placedTwice;
        QTest::newRow("stretch the second")
            << "stretch" << 1 << QList{kHdmiRect, second.adjusted(0, 0, 50, 0)} << placedTwice;
        QTest::newRow("lock the first") << "lock" << 0 << QList{kHdmiRect, second} << placedTwice;
        QTest::newRow("lock the second") << "lock" << 1 << QList{kHdmiRect, second} << placedTwice;
        QTest::newRow("send the second to the back") << "back" << 1 << QList{kHdmiRect, second} << placedTwice;
        QTest::newRow("bring the first to the front") << "front" << 0 << QList{kHdmiRect, second} << placedTwice;
        // The layout lists a signal once per layer. Removing the first copy must take the first of
        // its two entries, which leaves UHD in front; removing the second leaves HDMI there.
        QTest::newRow("remove the first") << "delete" << 0 << QList{second} << QList{kUhd, kHdmi};
        QTest::newRow("remove the second") << "delete" << 1 << QList{kHdmiRect} << QList{kHdmi, kUhd};
        QTest::newRow("the host moves the second")
            << "host" << 1 << QList{kHdmiRect, QRect(600, 20, 100, 80)} << placedTwice;
        // The host's slot names a signal and not a layer, and the rectangle goes to the first of
        // the two.
        QTest::newRow("the host's slot moves the signal")
            << "slot" << 0 << QList{QRect(10, 20, 140, 90), second} << placedTwice;
    }

    void eachLayerOfASignalIsItsOwn()
    {
        QFETCH(QString, action);
        QFETCH(int, nCopy);
        QFETCH(QList<SSignalMask>, layout);
        Signals().PlaceSignal(kHdmi, {300, 350, 150, 100});
        const QList<QRect> start = Rects(kHdmi);
        QCOMPARE(start, (QList<QRect>{kHdmiRect, {300, 350, 150, 100}}));
        const QList<QUuid> ids = Signals().GetSignalLayerIds(kHdmi);
        const QRect copy = start.at(nCopy);
        // right() is the last pixel, 299 for the first copy, so the drag starts at 298, on the
        // handle of the right edge.
        const QPoint rightEdge(copy.right() - 1, copy.center().y());

        if (action == "move")
            Drag(copy.center(), copy.center() + (nCopy == 0 ? QPoint(40, 20) : QPoint(-40, 20)));
        else if (action == "stretch")
            Drag(rightEdge, rightEdge + QPoint(50, 0));
        else if (action == "lock")
            Choose(copy.center(), "Lock");
        else if (action == "back")
            Choose(copy.center(), "Send to back");
        else if (action == "front")
            Choose(copy.center(), "Bring to front");
        else if (action == "delete")
            Choose(copy.center(), "Delete");
        else if (action == "host")
            Signals().SetLayerRect(ids.at(nCopy), {600, 20, 100, 80});
        else if (action == "slot")
            QMetaObject::invokeMethod(View(), "SetSignalLayerRect", Q_ARG(QVariant, QVariant::fromValue(kHdmi)),
                                      Q_ARG(QVariant, QRectF(10, 20, 140, 90)));
        QTEST(Rects(kHdmi), "rects");
        QVERIFY(Signals().GetSignalLayout().masks == std::vector<SSignalMask>(layout.cbegin(), layout.cend()));

        QVERIFY(Drop(EncodeEntry(kDisplayPort), {700, 550})); // and a rebuild
        QTEST(Rects(kHdmi), "rects");
        layout.append(kDisplayPort);
        QVERIFY(Signals().GetSignalLayout().masks == std::vector<SSignalMask>(layout.cbegin(), layout.cend()));
        for (const QUuid& id : Signals().GetSignalLayerIds(kHdmi)) {
            // After a deletion the id of the edited copy is not among those left, and the loop
            // then checks that the remaining copy is unlocked.
            const bool bEdited = id == ids.at(nCopy);
            QCOMPARE(Signals().GetSignalLayer(id).bLocked, action == "lock" && bEdited);
            QCOMPARE(ItemOfLayer(id)->GetLock(), action == "lock" && bEdited);
        }
        // Front and back are those of the whole stack, so the edited copy is compared with its
        // twin and with UHD.
        const auto zOrderOf = [this](const QUuid& id) { return Signals().GetSignalLayer(id).nZOrder; };
        if (action == "back")
            QVERIFY(zOrderOf(ids.at(1)) < zOrderOf(ids.at(0)) && zOrderOf(ids.at(1)) < GetLayer(kUhd).nZOrder);
        if (action == "front")
            QVERIFY(zOrderOf(ids.at(0)) > zOrderOf(ids.at(1)) && zOrderOf(ids.at(0)) > GetLayer(kUhd).nZOrder);
    }

    // As a user does it: the second drop of a signal shows where it fell, and a click on it chooses it alone, also
    // after a change in the controls has rebuilt the items.
    void aSignalDroppedTwiceShowsBothLayers()
    {
        g_pRuntimeControl->SetCurrentSignal(kHdmi); // as the host's list does when the drag starts
        QVERIFY(Drop(EncodeEntry(kHdmi), {300, 300}));
        const QRect second(300, 300, 700, 300);
        QCOMPARE(Rects(kHdmi), (QList<QRect>{kHdmiRect, second}));
        const QList<QUuid> placed = Signals().GetSignalLayerIds(kHdmi);
        // Both layers belong to the current signal, so the signal alone cannot tell which one to
        // select. The layer that was just dropped has to be the one.
        QVERIFY(ItemOfLayer(placed.at(1))->isSelected() && !ItemOfLayer(placed.at(0))->isSelected());
        // The point lies in the second layer and outside the first. The change to UHD then
        // rebuilds the items, and the selection has to be found again by its layer, not by its
        // signal.
        Click({900, 550});
        Signals().SetSignalLayerRect(kUhd, {600, 20, 100, 50});
        QCOMPARE(Rects(kHdmi), (QList<QRect>{kHdmiRect, second}));
        const QList<QUuid> ids = Signals().GetSignalLayerIds(kHdmi);
        QVERIFY(ItemOfLayer(ids.at(1))->isSelected() && !ItemOfLayer(ids.at(0))->isSelected());

        Drag({900, 550}, {850, 530});
        QCOMPARE(Rects(kHdmi), (QList<QRect>{kHdmiRect, second.translated(-50, -20)}));
    }

    void aDropReadsOnlyTheSignalAndItsHotSpot_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // Each foreign value appears in three entries: under its own role, under kOtherRole, and
        // in a list row. The reader has to find the end of the value exactly, or the entries
        // behind it are lost.
        for (const SOtherValue& other : GetOtherValues(m_files.path())) {
            QTest::newRow(other.name.constData()) << EncodeModelRow(kDisplayPort, kHotSpot, other.nRole, other.value) +
                                                         EncodeModelRow(kUnplugged, kHotSpot, kOtherRole, other.value) +
                                                         EncodeListRow(kUnknown, kHotSpot, other.nRole, other.value);
        }
        const QByteArray second = EncodeEntry(kUnplugged, kHotSpot) + EncodeEntry(kUnknown, kHotSpot);
        QTest::newRow("picture bomb") << EncodePictureBombRow(kDisplayPort, kHotSpot) + second;
        // Opening a FIFO that has no writer blocks, so a reader that loaded the icon would hang.
        // When the helper returns an empty payload the row is left out.
        const QByteArray fifoIcon = EncodeFifoIconRow(kDisplayPort, kHotSpot, m_files.path());
        if (!fifoIcon.isEmpty())
            QTest::newRow("icon naming a FIFO") << fifoIcon + second;
    }

    void aDropReadsOnlyTheSignalAndItsHotSpot()
    {
        QFETCH(QByteArray, payload);
        QVERIFY(Drop(payload, {400, 200}));
        QVERIFY2(m_nDropMs < kDropCheckMs, qPrintable(QString("%1 ms").arg(m_nDropMs)));
        // The hot spot (30, 20) moves the corner to (370, 180), and from there the canvas has 630
        // x 420 left. kDisplayPort, at 1280 x 720, is cut to that as well.
        QCOMPARE(Rect(kDisplayPort), QRect(370, 180, 630, 420));
        QCOMPARE(Rect(kUnplugged), QRect(370, 180, 630, 420));
        QCOMPARE(Rect(kUnknown), QRect(370, 180, 630, 420));
    }

    // Each preview runs on a thread of its own, and the event loop of each thread holds a descriptor. With one preview
    // per layer, a drag of 1,100 entries took the process past a desktop's usual limit of 1,024 open files, and it
    // aborted; a layout of that many layers did the same in a rebuild.
    void manySignalsStayWithinTheDescriptorLimit()
    {
        constexpr int kCount = 1100;
        const CDescriptorLimit limit;
        const int nBefore = CountThreads();
        // nBefore already counts the previews that run at the start, so the bound allows a full
        // set of new ones beside them.
        const int nMaxThreads = nBefore + CInputsView::kMaxLivePreviews;

        QByteArray payload;
        const std::vector<SSignalMask> masks = GetManySignals(kCount);
        for (const SSignalMask& mask : masks)
            payload += EncodeEntry(mask, kHotSpot);
        // Not settled yet, so that the first count looks at the threads that the drop itself has
        // started and not just at the state after the rebuild.
        QVERIFY(DropUnsettled(payload, {400, 200}));
        QTRY_VERIFY(CountThreads() <= nMaxThreads);
        m_pWall->Settle();

        std::vector<SSignalMask> placed{kHdmi, kUhd};
        // Of the 1100 entries the first kMaxSignalsPerDrop follow the two signals that were there.
        // They share one z order and one rectangle, which makes a stack with just its last signal
        // in sight.
        placed.insert(placed.end(), masks.begin(), masks.begin() + CInputsView::kMaxSignalsPerDrop);
        QVERIFY(Signals().GetSignalLayout().masks == placed);
        const auto isPlacedAsOne = [](const SSignalMask& mask) {
            const SInputSignalLayer layer = GetLayer(mask);
            return layer.nZOrder == 2 &&
                   QRect(layer.nX, layer.nY, layer.nWidth, layer.nHeight) == QRect(370, 180, 630, 420);
        };
        QVERIFY(std::all_of(placed.begin() + 2, placed.end(), isPlacedAsOne));
        // The live previews go to what can be seen. HDMI ends at x = 300 and the stack begins at
        // 370, so HDMI keeps its preview; UHD lies wholly inside (370, 180, 630, 420) and has
        // none.
        QCOMPARE(GetPreviewed().size(), CInputsView::kMaxLivePreviews);
        QVERIFY(IsPreviewed(placed.back()) && IsPreviewed(kHdmi)); // on top of the stack, and beside it
        QVERIFY(!IsPreviewed(kUhd));                               // under it
        QTRY_VERIFY(CountThreads() <= nMaxThreads);
        Click({400, 200});
        QVERIFY(g_pRuntimeControl->GetCurrentSignal() == placed.back()); // the last dropped lies on top

        // Now a layout with far more layers than one drop allows, to put the load on the rebuild.
        // The masks that the drop placed get a second layer here. The new stack ends at 110, so it
        // covers just a corner of HDMI, which stays in sight.
        for (const SSignalMask& mask : masks)
            Signals().PlaceSignal(mask, {10, 10, 100, 100}); // each above the one before
        m_pWall->Settle();
        QCOMPARE(View()->items().size(), int(placed.size() + masks.size()) + 2); // with the canvas and the border
        QCOMPARE(GetPreviewed().size(), CInputsView::kMaxLivePreviews);
        QVERIFY(IsPreviewed(masks.back()) && IsPreviewed(kHdmi) && !IsPreviewed(kUhd));
        QTRY_VERIFY(CountThreads() <= nMaxThreads);
        Click({50, 50});
        QVERIFY(g_pRuntimeControl->GetCurrentSignal() == masks.back());
    }

    void anEntryCountsByItsSignalRecord()
    {
        // Three entries: text under the signal's role, that role with an invalid value, and an
        // entry without the role. Together they add a single signal, the one that a default
        // SPreviewItemInfo names.
        const QByteArray otherType = Encode(0, 0, QMap<int, QVariant>{{kSignalDragInfoRole, "HDMI 1"}});
        const QByteArray noValue = Encode(0, 0, QMap<int, QVariant>{{0, "HDMI 1"}, {kSignalDragInfoRole, {}}});
        const QByteArray noRecord = Encode(0, 0, QMap<int, QVariant>{{kSignalDragHotSpotRole, QPoint(5, 5)}});
        QVERIFY(Drop(otherType + noValue + noRecord, {400, 200}));
        const SSignalMask defaultSignal = SPreviewItemInfo().mask;
        QVERIFY((Signals().GetSignalLayout().masks == std::vector{kHdmi, kUhd, defaultSignal}));
        // The rectangle begins at the drop point itself and not 5 pixels before it, so the third
        // entry's hot spot has no part in it.
        QCOMPARE(Rect(defaultSignal), QRect(400, 200, 600, 400));
    }

    void aDamagedDropChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const QByteArray good = EncodeEntry(kDisplayPort);
        // The head of an entry with a single role: row, column, a count of 1, the role, the type
        // number and the null flag. The rows append the value, so the damage sits exactly where
        // the reader turns to the value's own form.
        const auto valueOfType = [](int nType) { return Encode(0, 0, 1, kSignalDragInfoRole, nType, qint8(0)); };
        // A list of one element, whose head announces a list again. Repeated 100,000 times this
        // nests as deep, enough to exhaust the stack of a reader that recurses without a bound.
        const QByteArray listOfOne = Encode(1, int(QMetaType::QVariantList), qint8(0));
        const QByteArray png = Encode(1) + "\x89PNG\r\n\x1a\n";
        const QByteArray blackColour(11, '\0');

        QTest::newRow("cut short") << good.chopped(3);
        QTest::newRow("bytes short of an entry") << QByteArray(5, '\0');
        QTest::newRow("endless roles") << Encode(0, 0, -1);
        // The size announces some two thousand million elements with no bytes behind them. A
        // reader that reserved room by the announced size would ask for gigabytes before it
        // noticed.
        QTest::newRow("huge list") << valueOfType(QMetaType::QVariantList) + Encode(0x7FFFFFF0);
        QTest::newRow("huge polygon") << valueOfType(QMetaType::QPolygonF) + Encode(0x7FFFFFF0);
        QTest::newRow("huge text") << valueOfType(QMetaType::QString) + Encode(0x7FFFFFF0);
        // A QString is streamed as 16-bit units with its length in bytes, so a length of 3 cannot
        // be right even though the bytes are there.
        QTest::newRow("text of odd length") << valueOfType(QMetaType::QString) + Encode(3) + "abc";
        QTest::newRow("nested lists") << valueOfType(QMetaType::QVariantList) + listOfOne.repeated(100000);
        // A custom type is followed by its name. This one names a built-in list, which is a second
        // way to the same oversized count.
        QTest::newRow("list by name") << valueOfType(QMetaType::User) + Encode("QVariantList", 0x7FFFFFF0);
        QTest::newRow("unknown type") << valueOfType(999);
        QTest::newRow("endless gradient") << valueOfType(QMetaType::QBrush) +
                                                 Encode(quint8(Qt::LinearGradientPattern)) + blackColour +
                                                 Encode(0, 0, 0, 0, 0x7FFFFFFF);
        QTest::newRow("not a PNG") << valueOfType(QMetaType::QImage) + Encode(1) + "GIF89a";
        QTest::newRow("PNG without its end") << valueOfType(QMetaType::QImage) + png + Encode(0) + "IHDR" + Encode(0);
        QTest::newRow("PNG chunk past the end")
            << valueOfType(QMetaType::QPixmap) + png + Encode(0x7FFFFFF0) + "IDAT" + Encode(0);
        QTest::newRow("icon of an unknown engine") << valueOfType(QMetaType::QIcon) + Encode(QString("KIconEngine"));
    }

    void aDamagedDropChangesNothing()
    {
        QFETCH(QByteArray, payload);
        SetLayoutMode(kTiledLayout);
        QVERIFY(!Drop(payload, {400, 200}));
        // The mode counts here as much as the signals: it is still tiled, so the refused payload
        // has not led to a layout being written.
        QVERIFY((Signals().GetSignalLayout() == SInputSignalLayout{kTiledLayout, {kHdmi, kUhd}}));
        QVERIFY(GetLayer(kDisplayPort).id.isNull());
    }

    // Each entry is placed as it is read: damage refuses what follows it, and only that.
    void whatComesBeforeDamageIsPlaced_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<SSignalMask>>("placed");
        const QByteArray first = EncodeEntry(kDisplayPort);
        const QByteArray second = EncodeEntry(kUnplugged);
        const QByteArray unknownType = Encode(0, 0, 1, kSignalDragInfoRole, 999, qint8(0));
        // One list with 100 more inside it, 101 levels, followed by a good entry. That entry is
        // lost too: the format gives no length by which a reader could skip a broken entry and
        // find the next.
        const QByteArray tooDeep = Encode(0, 0, 1, kSignalDragInfoRole, int(QMetaType::QVariantList), qint8(0)) +
                                   Encode(1, int(QMetaType::QVariantList), qint8(0)).repeated(100) + second;
        const QByteArray tooLong = Encode(0, 0, 1, kSignalDragInfoRole, int(QMetaType::QString), qint8(0), 0x7FFFFFF0);
        const QList<SSignalMask> none;
        const QList<SSignalMask> both{kDisplayPort, kUnplugged};

        QTest::newRow("good") << first + second << both;
        QTest::newRow("good then damaged") << first + unknownType << QList{kDisplayPort};
        QTest::newRow("good then cut short") << first + second.chopped(3) << QList{kDisplayPort};
        QTest::newRow("damaged then good") << unknownType + second << none;
        QTest::newRow("good, damaged, good") << first + unknownType + second << QList{kDisplayPort};
        QTest::newRow("good, too deep, good") << first + tooDeep + second << QList{kDisplayPort};
        QTest::newRow("good, too long, good") << first + tooLong + second << QList{kDisplayPort};
    }

    void whatComesBeforeDamageIsPlaced()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<SSignalMask>, placed);
        SetLayoutMode(kTiledLayout);
        // The drop is reported as accepted as soon as one signal has been placed, even when damage
        // follows it.
        QCOMPARE(Drop(payload, {400, 200}), !placed.isEmpty());
        std::vector<SSignalMask> masks{kHdmi, kUhd};
        masks.insert(masks.end(), placed.cbegin(), placed.cend());
        const int nMode = placed.isEmpty() ? kTiledLayout : kFreeSignalLayout;
        QVERIFY((Signals().GetSignalLayout() == SInputSignalLayout{nMode, masks}));
        for (const SSignalMask& mask : placed)
            QCOMPARE(Rect(mask), QRect(400, 200, 600, 400));
        QCOMPARE(GetLayer(kUnplugged).id.isNull(), !placed.contains(kUnplugged));
    }

    // The signals beyond the first kMaxSignalsPerDrop are left out, and the view says so until the next drop.
    void aCutDropSaysSo_data()
    {
        QTest::addColumn<int>("nCount");
        QTest::addColumn<QString>("tip");
        // 64 is the last count that is placed whole and 65 the first that is cut, so the rows lie
        // on either side of the limit.
        QTest::newRow("64") << 64 << "Ctrl+wheel to zoom";
        QTest::newRow("65") << 65 << "Placed 64 of 65 signals: one drop places at most 64.";
    }

    void aCutDropSaysSo()
    {
        QFETCH(int, nCount);
        QSignalSpy tipped(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalUpdateStatusTip);
        QByteArray payload;
        for (const SSignalMask& mask : GetManySignals(nCount))
            payload += EncodeEntry(mask);
        QVERIFY(Drop(payload, {400, 200}));
        // The two signals from init do not count against the limit: 65 entries leave 2 + 64 in the
        // layout.
        QCOMPARE(int(Signals().GetSignalLayout().masks.size()), 2 + std::min(nCount, CInputsView::kMaxSignalsPerDrop));
        QTEST(View()->statusTip(), "tip");
        QCOMPARE(tipped.size(), nCount > CInputsView::kMaxSignalsPerDrop ? 1 : 0);

        QVERIFY(Drop(EncodeEntry(kDisplayPort), {400, 200}));
        QCOMPARE(View()->statusTip(), "Ctrl+wheel to zoom");
    }

    // After a cut drop, the next drop tells of itself alone, also when it places nothing.
    void theTipTellsOfTheLastDropOnly_data()
    {
        QTest::addColumn<QByteArray>("payload"); // none for a drop of another kind
        QTest::newRow("refused") << QByteArray(5, '\0');
        QTest::newRow("without a signal") << Encode(0, 0, QMap<int, QVariant>{{kSignalDragHotSpotRole, QPoint(5, 5)}});
        QTest::newRow("of another kind") << QByteArray();
    }

    void theTipTellsOfTheLastDropOnly()
    {
        QFETCH(QByteArray, payload);
        QByteArray cut;
        for (const SSignalMask& mask : GetManySignals(65))
            cut += EncodeEntry(mask);
        QVERIFY(Drop(cut, {400, 200}));
        QCOMPARE(View()->statusTip(), "Placed 64 of 65 signals: one drop places at most 64.");

        // The spy is made after the cut drop, so the one tip that it counts is the one that brings
        // the usual text back.
        QSignalSpy tipped(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalUpdateStatusTip);
        // The empty payload stands for a drag of plain text, without the signal format. sendEvent
        // delivers the three events whether or not the one before was accepted, so the drop
        // handler sees a kind of data that it cannot use.
        if (payload.isEmpty()) {
            QMimeData data;
            data.setText("HDMI 1");
            QDragEnterEvent enter(At({400, 200}), Qt::CopyAction, &data, Qt::LeftButton, {});
            QDragMoveEvent move(At({400, 200}), Qt::CopyAction, &data, Qt::LeftButton, {});
            QDropEvent drop(At({400, 200}), Qt::CopyAction, &data, Qt::LeftButton, {});
            for (QEvent* pEvent : std::initializer_list<QEvent*>{&enter, &move, &drop})
                QApplication::sendEvent(Viewport(), pEvent);
        } else {
            Drop(payload, {400, 200});
        }
        // The layout still holds the cut drop's signals and nothing more, so the tip changed
        // without a signal being placed.
        QCOMPARE(Signals().GetSignalLayout().masks.size(), std::size_t(2 + CInputsView::kMaxSignalsPerDrop));
        QCOMPARE(View()->statusTip(), "Ctrl+wheel to zoom");
        QCOMPARE(tipped.size(), 1);
    }

    // Fixed seeds, so that a failure can be run again. Each payload goes to the reader alone: a drop adds its time
    // only for the signals that it places.
    void randomPayloadsEndQuicklyAndSafely()
    {
        QList<QByteArray> good;
        // Gathers type numbers for the payloads with a typed value, beginning with the number that
        // introduces custom types.
        QList<int> types = {QMetaType::User};
        for (const SOtherValue& other : GetOtherValues(m_files.path())) {
            good.append(EncodeModelRow(kDisplayPort, kHotSpot, other.nRole, other.value) + EncodeEntry(kUnplugged));
            types.append(other.value.userType());
        }
        int nPlaced = 0;
        int nPlacingNone = 0;
        qint64 nSlowestMs = 0;
        for (const quint32 nSeed : {1U, 2U, 3U}) {
            QRandomGenerator random(nSeed);
            for (int i = 0; i < 1000; ++i) {
                QByteArray payload;
                // Per seed a quarter of the payloads is pure noise, a quarter has a well-formed
                // head with noise as its value, and half are good payloads with changes made to
                // them.
                if (i % 4 == 0)
                    payload = GetRandomBytes(random, random.bounded(256));
                else if (i % 4 == 1) // a value of a known type with random bytes for its form
                    payload = Encode(0, 0, 1, random.bounded(2) + kSignalDragInfoRole,
                                     types.at(random.bounded(types.size())), qint8(0)) +
                              GetRandomBytes(random, random.bounded(256));
                else
                    payload = Mutate(good.at(random.bounded(good.size())), random);
                QElapsedTimer timer;
                timer.start();
                const SSignalDrag drag = DecodeSignalDrag(payload);
                nSlowestMs = std::max(nSlowestMs, timer.elapsed());
                // Counts the payloads with at least one decoded entry, damaged or not, against
                // those with none. The last check wants more than 100 of both kinds, so a reader
                // that refuses or accepts whatever it is given would not pass.
                ++(!drag.entries.isEmpty() ? nPlaced : nPlacingNone);
            }
        }
        QVERIFY2(nSlowestMs < kDropCheckMs, qPrintable(QString("%1 ms").arg(nSlowestMs)));
        QVERIFY(nPlaced > 100 && nPlacingNone > 100); // the changes reach beyond the first value
    }

    void everyCutThroughAnEntryIsDamage()
    {
        for (const SOtherValue& other : GetOtherValues(m_files.path())) {
            const QByteArray entry = EncodeModelRow(kDisplayPort, kHotSpot, other.nRole, other.value);
            // Starts at 1, since an empty payload does not cut through an entry, and ends one byte
            // short of the whole, which the lines after the loop decode without damage.
            for (int nCut = 1; nCut < entry.size(); ++nCut)
                QVERIFY2(DecodeSignalDrag(entry.left(nCut)).bDamaged,
                         other.name + " cut at " + QByteArray::number(nCut));
            const SSignalDrag drag = DecodeSignalDrag(entry);
            QVERIFY(!drag.bDamaged);
            QCOMPARE(drag.entries.size(), 1);
        }
    }

    void theHostSetsARectangle()
    {
        // The slot is found by its name at run time. After a rename this call still compiles, and
        // it is the comparison below that fails. The rectangle is a QRect here and a QRectF in
        // eachLayerOfASignalIsItsOwn; the slot takes both.
        QMetaObject::invokeMethod(View(), "SetSignalLayerRect", Q_ARG(QVariant, QVariant::fromValue(kHdmi)),
                                  Q_ARG(QVariant, QRect(10, 20, 140, 90)));
        QCOMPARE(Rect(kHdmi), QRect(10, 20, 140, 90));
        QCOMPARE(Item(kHdmi)->toolTip(), "HDMI 1\nSize: (140, 90)\nPosition: (10, 20)");
        // One wheel step of 120 with Ctrl zooms by 1.2, after which the item no longer has a
        // tooltip.
        SendWheel(Viewport(), {}, 120, Qt::ControlModifier);
        QCOMPARE(View()->transform().m11(), 1.2);
        QCOMPARE(Item(kHdmi)->toolTip(), "");
    }

    void paintsPreviewsAndTheSelection()
    {
        const QColor noFrame(49, 52, 58);
        // Until its first frame arrives the item is painted in the plain colour, so the colours of
        // the bars are read after this wait.
        QTRY_VERIFY(Pixel({510, 490}) != noFrame);
        const QColor leftBar = Pixel({510, 490});
        const QColor rightBar = Pixel({790, 490});
        QVERIFY(leftBar != rightBar);
        // The crop starts at column 3600 and is 240 wide. The left of the item must then show what
        // the right showed before, which proves that the crop picks the source and does not just
        // shrink the picture.
        Signals().SetSignalCropRect(kUhd, {3600, 0, 240, 240});
        QCOMPARE(Pixel({510, 490}), rightBar);
        Signals().SetSignalValid(kUhd, false);
        QTRY_COMPARE(Pixel({510, 490}), noFrame);

        Click(kUhdRect.center());
        // (500, 400) lies on UHD's left edge, where the outline of the selected signal runs; (50,
        // 50) is bare canvas.
        QCOMPARE(Pixel({500, 400}), QColor(237, 129, 29));
        QCOMPARE(Pixel({50, 50}), QColor(87, 91, 102));
    }

    // A paint passes over a signal that lies wholly under an opaque one, and only then.
    void aSignalUnderAnotherShowsWhereverThatOneDoesNotPaint_data()
    {
        QTest::addColumn<int>("nScaleMode");
        QTest::addColumn<QRect>("cover");
        QTest::addColumn<bool>("bShows");
        QTest::newRow("under a picture") << int(SCALE_STRETCH) << kHdmiRect << false;
        QTest::newRow("under a fitted picture") << int(SCALE_FIT) << kHdmiRect.adjusted(-10, -10, 10, 10) << false;
        QTest::newRow("under one that draws no picture") << 99 << kHdmiRect << true;
        QTest::newRow("partly under a picture") << int(SCALE_STRETCH) << kHdmiRect.adjusted(0, 0, -50, 0) << true;
    }

    void aSignalUnderAnotherShowsWhereverThatOneDoesNotPaint()
    {
        QFETCH(int, nScaleMode);
        QFETCH(QRect, cover);
        const QColor noFrame(49, 52, 58);
        const QPoint spot = kHdmiRect.bottomRight() - QPoint(20, 20); // clear of the label, the logo and the outline
        // Without a valid signal HDMI is painted in the noFrame colour, so a reading at the spot
        // tells whether HDMI or the cover is in sight.
        Signals().SetSignalValid(kHdmi, false);
        Signals().SetSignalScaleMode(kUhd, nScaleMode);
        Signals().SetSignalLayerRect(kUhd, {cover.x(), cover.y(), cover.width(), cover.height()});
        QCOMPARE(Rect(kUhd), cover);
        // The cover needs a picture before it can hide something, so the reading waits for its
        // first image.
        QTRY_VERIFY(!m_pWall->Sim().Runtime().GetSignalImage(kUhd).isNull());

        m_pWall->Settle();
        // The spot is (279, 229). In the last row the cover ends at x = 250, so the spot lies
        // beside it and HDMI shows there.
        QTEST(Pixel(spot) == noFrame, "bShows");
        // Moved 400 to the right, the cover leaves the spot free in the rows where it lay over it,
        // and HDMI has to be painted there again.
        Drag(cover.topLeft() + QPoint(20, 80), cover.topLeft() + QPoint(420, 80));
        QCOMPARE(Pixel(spot), noFrame);
    }

    void thePreviewRunsOnlyWhileItIsShown()
    {
        const auto getFrame = [this] { return m_pWall->Sim().Runtime().GetSignalImage(kHdmi); };
        QTRY_VERIFY(!getFrame().isNull());
        const QImage first = getFrame();
        QTRY_VERIFY(getFrame() != first);

        m_pWall->Area().SetView(CUi::VIEW_CANVAS);
        QSet<qint64> frames;
        // Collects the distinct images by their cache key and turns true with the fourth. That
        // leaves room for the image on show and for frames still under way at the switch, which do
        // not mean that the preview goes on running.
        const auto hasRunOn = [&] { return frames.insert(getFrame().cacheKey()), frames.size() > 3; };
        QVERIFY(!QTest::qWaitFor(hasRunOn, 600));
        m_pWall->Area().SetView(CUi::VIEW_INPUTS);
        QTRY_VERIFY(hasRunOn());
    }

    // The leak sanitizer sees to the workers.
    void rebuildsLeaveNoThreadBehind()
    {
        const int nBefore = CountThreads();
        for (int i = 1; i <= 30; ++i) {
            // Built and destroyed without being shown, so that an item whose preview was not
            // started is covered by the thread count too.
            const CInputsVideoItem neverStarted(10, 10);
            Signals().SetSignalLayerRect(kHdmi, {i, 0, 50, 50});
            // Rect lets the wall settle, so every round has its own rebuild behind it before the
            // next change is made.
            QCOMPARE(Rect(kHdmi).x(), i);
        }
        QTRY_VERIFY(CountThreads() <= nBefore);
    }

    void exitAndEscapeReturnToThePreviousView()
    {
        auto* pBar = m_pWall->Find<CInputsToolBar>();
        // Takes the last button of its class in the bar to be the exit button. Another one added
        // behind it would be clicked in its place.
        auto* pExit = pBar->findChildren<CIconTextHorButton*>().constLast();
        const std::function<void()> ways[] = {[&] { pExit->click(); }, [&] { QTest::keyClick(pBar, Qt::Key_Escape); },
                                              [&] { QTest::keyClick(View(), Qt::Key_Escape); }};
        QSignalSpy collapsed(CWallFixture::Hub(), &CViewAreaSignalsManage::SignalExpandEdit);
        for (const auto& leave : ways) {
            m_pWall->Area().SetView(CUi::VIEW_INPUTS);
            leave();
            QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_CANVAS);
        }
        // The canvas view is the current one by now, so this fourth way out does nothing and the
        // count stays at 3.
        QTest::keyClick(View(), Qt::Key_Escape);
        QCOMPARE(collapsed.size(), 3);

        // With this object alive the texts come in brackets. Widgets that exist already have to
        // take the new texts over, without the view being opened again.
        const CBracketLanguage language;
        QTRY_COMPARE(pExit->GetText(), "[Exit]");
        QCOMPARE(View()->statusTip(), "[Ctrl+wheel to zoom]");
    }
};

VIEWAREA_TEST_MAIN(CInputsViewTest)
#include "InputsViewTest.moc"
