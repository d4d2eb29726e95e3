/*
 * Shows the canvas as a graphics scene of fixed items stacked by z value, with a navigator on top,
 * and keeps it in step with the store. The detector worker's signals arrive queued in the GUI
 * thread, where slots such as UpdateCanvas read the new state from the store. Edits go the other
 * way, from the store through the send worker to the controls. The items are created before the
 * workers start, since the slots use them, and the workers end before the items are deleted.
 */
#include "CanvasView.h"

#include "ActiveAreaItem.h"
#include "ArrayPreview.h"
#include "BackgroundItem.h"
#include "CanvasDataSendThread.h"
#include "CanvasViewThread.h"
#include "CursorItem.h"
#include "Fitting.h"
#include "GridItem.h"
#include "NavigatorItem.h"
#include "PreferenceControl.h"
#include "RuntimeControl.h"
#include "ViewAreaSignalsManage.h"
#include "WidgetTools.h"
#include "WorkerThread.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr QColor kCanvasColor{40, 42, 47};
constexpr int kNavigatorInset = 7;

constexpr double kCanvasZ = 0;
constexpr double kBackgroundZ = 1;
constexpr double kActiveAreaZ = 2;
constexpr double kGridZ = 3;
constexpr double kCursorZ = 101;

template <class TItem>
TItem* AddFixedItem(QGraphicsScene* pScene, double dZ)
{
    auto* pItem = new TItem;
    pItem->setZValue(dZ);
    // From here on the scene owns the item.
    pScene->addItem(pItem);
    return pItem;
}

} // namespace

CCanvasView::CCanvasView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
    setObjectName("MainViewGraphics");
    InitView();
    InitItems();
    // The detector may signal at once, but its signals are queued, so no slot runs until control
    // is back in the event loop and the constructor is done.
    StartWorkers();
    m_pNudgePause = new QTimer(this);
    m_pNudgePause->setSingleShot(true);
    connect(m_pNudgePause, &QTimer::timeout, this, &CCanvasView::EndNudge);
}

CCanvasView::~CCanvasView()
{
    EndNudge();
    // Removing selected items makes the scene emit selectionChanged, which must not reach a view
    // that is being taken apart.
    m_pScene->disconnect(this);
    // Writes the edits still queued while the send worker exists to write them.
    m_pSendWorker->Flush();
    // Both threads would go as children of the view anyway, but only after this body; deleted
    // here, their loops have ended before the items go.
    delete m_pSendThread;
    delete m_pThread;
    ClearPreview();
    DeleteItems();
}

void CCanvasView::InitView()
{
    m_pScene = new QGraphicsScene(QRectF(QPointF(), kMaxSceneSize), this);
    m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_pScene);
    centerOn(0, 0);

    setViewportUpdateMode(BoundingRectViewportUpdate); // a region of thousands of items takes longer than painting
    setAcceptDrops(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    // Keeps a scene smaller than the viewport in the top left corner, where Qt would centre it by
    // default.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowCanvasTip(CUi::TIP_CANVAS);

    for (QScrollBar* pBar : {horizontalScrollBar(), verticalScrollBar()}) {
        // Reset before the signal is connected, so this does not reach ScrollMoved.
        pBar->setValue(0);
        pBar->setObjectName("ViewScrollBar");
        connect(pBar, &QScrollBar::valueChanged, this, &CCanvasView::ScrollMoved);
    }
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &CCanvasView::SelectChanged);
}

void CCanvasView::InitItems()
{
    m_pCanvasRectItem = AddFixedItem<QGraphicsRectItem>(m_pScene, kCanvasZ);
    m_pCanvasRectItem->setPen(Qt::NoPen);
    m_pCanvasRectItem->setBrush(kCanvasColor);
    m_pBackgroundItem = AddFixedItem<CBackgroundItem>(m_pScene, kBackgroundZ);
    m_pActiveAreaItem = AddFixedItem<CActiveAreaItem>(m_pScene, kActiveAreaZ);
    m_pGridItem = AddFixedItem<CGridItem>(m_pScene, kGridZ);
    m_pCursorItem = AddFixedItem<CCursorItem>(m_pScene, kCursorZ);
    m_pCursorItem->hide();

    // A child widget of the view and not a scene item, so it neither scrolls nor scales with the
    // canvas; PlaceNavigator has to keep it in its corner.
    m_pNavigator = new CNavigatorItem(this);
    m_pNavigator->hide();
    m_pNavigator->SetViewSize(kMaxSceneSize.width(), kMaxSceneSize.height());
    connect(this, &CCanvasView::UpdateNavigator, m_pNavigator, &CNavigatorItem::Refresh);
    connect(m_pNavigator, &CNavigatorItem::UpdateViewPos, this, &CCanvasView::UpdateViewScale);
}

void CCanvasView::StartWorkers()
{
    auto* pDetector = new CCanvasViewThread;
    m_pThread = new CWorkerThread(pDetector, this);
    // The receiver of all the detector's signals. Calls queued for it can be delivered or
    // discarded without touching other events posted to the view.
    m_pDetectorInbox = new QObject(this);
    // The outer lambda may capture by reference because it is used only in this function; the
    // inner one outlives it and so copies the slot.
    const auto follow = [&](auto signal, void (CCanvasView::*slot)()) {
        connect(
            pDetector, signal, m_pDetectorInbox, [this, slot] { (this->*slot)(); }, Qt::QueuedConnection);
    };
    follow(&CCanvasViewThread::UpdateViewScale, &CCanvasView::UpdateViewScale);
    follow(&CCanvasViewThread::UpdateCanvas, &CCanvasView::UpdateCanvas);
    follow(&CCanvasViewThread::UpdateGrid, &CCanvasView::UpdateGrid);
    follow(&CCanvasViewThread::UpdateBackgroupImage, &CCanvasView::UpdateBackgroupImage);
    follow(&CCanvasViewThread::UpdateActiveArea, &CCanvasView::UpdateActiveArea);
    connect(
        pDetector, &CCanvasViewThread::UpdateCabinetItem, m_pDetectorInbox,
        [this](bool bRepaint) { UpdateCabinetItem(bRepaint); }, Qt::QueuedConnection);
    follow(&CCanvasViewThread::UpdateCabinetInfo, &CCanvasView::UpdateCabinetInfo);
    follow(&CCanvasViewThread::UpdateCursor, &CCanvasView::FollowOperateMode);
    // Direct, so the emitting thread wakes the worker itself. The worker object lives in the GUI
    // thread, and a default connection would make a signal from another thread wait for the GUI
    // event loop.
    connect(m_pData, &CCanvasViewData::EditFinished, pDetector, &CBaseThread::ActivateThread, Qt::DirectConnection);
    m_pThread->start();

    m_pSendWorker = new CCanvasDataSendThread;
    m_pSendThread = new CWorkerThread(m_pSendWorker, this);
    connect(m_pData, &CCanvasViewData::ActivateThread, m_pSendWorker, &CBaseThread::ActivateThread,
            Qt::DirectConnection);
    m_pSendThread->start();
}

void CCanvasView::UpdateCanvas()
{
    const QRect rcCanvas = m_pData->GetCanvasRect();
    m_pCanvasRectItem->setRect(rcCanvas);
    m_pScene->setSceneRect(CalcSceneRect(rcCanvas));
    // They are drawn in the controls' coordinates, and so mirrored with the canvas and the cabinets in rear edit.
    const QTransform toScene =
        m_pData->GetViewMode() == VIEW_MODE_REAR_EDIT ? MirrorTransform(rcCanvas.width()) : QTransform();
    for (QGraphicsItem* pItem :
         std::initializer_list<QGraphicsItem*>{m_pBackgroundItem, m_pActiveAreaItem, m_pGridItem})
        pItem->setTransform(toScene);
    // In rear edit the item's transform mirrors whatever it draws, so the rectangle is handed over
    // in the controls' coordinates too.
    m_pActiveAreaItem->SetCanvasRect(m_pData->MirrorInRearEdit(rcCanvas));
    // Resized before it is placed, because its position is reckoned from its size.
    m_pNavigator->setFixedSize(CalcNavigatorSize(rcCanvas.size()));
    PlaceNavigator();
}

void CCanvasView::UpdateActiveArea()
{
    m_pActiveAreaItem->SetCanvasRect(m_pData->MirrorInRearEdit(m_pData->GetCanvasRect()));
    m_pActiveAreaItem->SetActiveAreas(m_pData->GetActiveAreas());
    viewport()->update();
    emit UpdateNavigator();
}

void CCanvasView::UpdateBackgroupImage()
{
    m_pBackgroundItem->SetBackground(m_pData->GetBackgroundImage(), m_pData->GetBackgroundInfo(),
                                     m_pData->GetCanvasRect().size());
    viewport()->update(); // the active areas leave room for the image
}

void CCanvasView::UpdateGrid()
{
    if (!g_pPreferenceControl->IsShowGrid()) {
        m_pGridItem->hide();
        return;
    }
    const SCanvasGrid grid = m_pData->GetGridInfo();
    // Without a positive spacing the grid item stays as it was, shown or hidden.
    if (grid.nSpacing <= 0)
        return;
    m_pGridItem->show();
    m_pGridItem->SetRect({QPoint(), m_pData->GetCanvasRect().size()});
    m_pGridItem->SetColor(MakeColor(grid.nRed, grid.nGreen, grid.nBlue, grid.nAlpha));
    m_pGridItem->SetSpacing(grid.nSpacing);
    m_pGridItem->Refresh();
}

void CCanvasView::UpdateToggleNavigator()
{
    m_pNavigator->setVisible(g_pRuntimeControl->IsNavigatorVisible());
    PlaceNavigator();
}

void CCanvasView::PlaceNavigator()
{
    // isHidden tells only of an explicit hide, so the navigator is placed even while the view
    // itself is not on screen yet.
    if (m_pNavigator->isHidden())
        return;
    // Bottom right corner, in view coordinates: a navigator of 200 by 150 in a view of 800 by 600
    // goes to (593, 443).
    m_pNavigator->move(width() - m_pNavigator->width() - kNavigatorInset,
                       height() - m_pNavigator->height() - kNavigatorInset);
    emit UpdateNavigator();
}

/// Qt shows a new tip only when the pointer enters the view, so the host is told of it at once.
void CCanvasView::ShowCanvasTip(CUi::EnCanvasTip tip)
{
    // Stays empty for any other tip, and ShowTip then keeps the one in place.
    QString strTip;
    if (tip == CUi::TIP_CANVAS)
        strTip = tr("Ctrl+wheel to zoom, Space+drag to pan, Orange dots on the cabinets to show type mismatch");
    else if (tip == CUi::TIP_ADD_CABINET)
        strTip = tr("Click to add cabinets, Click+drag to add arrays, Escape to finish");
    ShowTip(strTip);
}

void CCanvasView::ShowTip(const QString& strTip)
{
    if (strTip.isEmpty() || strTip == statusTip())
        return;
    // The signal carries no text, so the tip must be in place before the host hears of it.
    setStatusTip(strTip);
    emit CViewAreaSignalsManage::GetInstance()->SignalUpdateStatusTip();
}

void CCanvasView::ShowModeTip()
{
    ShowCanvasTip(g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD ? CUi::TIP_ADD_CABINET : CUi::TIP_CANVAS);
}

/// Whoever changed the mode, the host or the view itself, the tip follows it.
void CCanvasView::FollowOperateMode()
{
    // A nudge begun in the old mode is ended before the cursor and the tip change to the new one.
    EndNudge();
    UpdateCursor();
    ShowModeTip();
}

bool CCanvasView::event(QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        m_bScrollReady = false;
        LoseInput();
    } else if (event->type() == QEvent::Show) {
        emit UpdateNavigator(); // it ignored all requests while it was hidden
        // Queued, so that it runs after this show event has been handled in full.
        QMetaObject::invokeMethod(this, &CCanvasView::TakeOverShownScroll, Qt::QueuedConnection);
    }
    return QGraphicsView::event(event);
}

void CCanvasView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first: it adapts the scroll bar ranges to the new size, and the stored
    // position can only be restored within those.
    QGraphicsView::resizeEvent(event);
    m_pNavigator->SetViewSize(width() - 1, height() - 1);
    PlaceNavigator();
    ReturnToStoredScroll();
}

void CCanvasView::changeEvent(QEvent* event)
{
    // The status tip keeps the text it was given, so it is composed again in the new language;
    // ShowTip passes it on if the translation differs.
    if (event->type() == QEvent::LanguageChange)
        ShowModeTip();
    QGraphicsView::changeEvent(event);
}
