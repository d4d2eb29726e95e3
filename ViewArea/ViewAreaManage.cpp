/*
 * Builds the six views, four toolbars and two rulers of the view area and decides which of them
 * show. ChangeView is the full switch: it ends an open edit, informs the runtime control and then
 * swaps the view and the toolbar, while the main toolbar's signal reaches SetView alone. A worker
 * reports changed state to the toolbars, the canvas and the signal hub. The constructor goes from
 * hub to widgets, layout, connections and thread, as later steps use what earlier ones made; the
 * destructor stops the thread before it deletes the widgets.
 */
#include "ViewAreaManage.h"

#include "CanvasToolBar.h"
#include "CanvasView.h"
#include "DynamicToolBar.h"
#include "DynamicView.h"
#include "HealthMainView.h"
#include "InputsToolBar.h"
#include "InputsView.h"
#include "OSCMToolBar.h"
#include "OSCMView.h"
#include "OnlineView.h"
#include "RuntimeControl.h"
#include "ScaleArea.h"
#include "Store.h"
#include "ToolBarThread.h"
#include "ViewAreaSignalsManage.h"
#include "WorkerThread.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int kRulerThickness = 18;
constexpr int kViewRow = 1;
constexpr int kViewColumn = 1;

// The canvas, online and health views share the canvas toolbar, so they take the default.
int ToolBarOfView(int nViewID)
{
    switch (nViewID) {
    case CUi::VIEW_OSCM:
        return TOOLBAR_OSCM;
    case CUi::VIEW_INPUTS:
        return TOOLBAR_INPUTS;
    case CUi::VIEW_DYNAMIC:
        return TOOLBAR_DYNAMIC;
    default:
        return TOOLBAR_CANVAS;
    }
}

/// Hides every widget of the map and shows the one with the id; null when there is none.
template <class TWidget>
TWidget* ShowOnly(const QMap<int, TWidget*>& widgets, int nID)
{
    for (TWidget* pWidget : widgets)
        pWidget->hide();
    TWidget* pShown = widgets.value(nID);
    if (pShown)
        pShown->show();
    return pShown;
}

} // namespace

CViewAreaManage::CViewAreaManage(QWidget* pViewArea)
    : QObject(pViewArea)
    , m_pViewArea(pViewArea)
{
    // The workers report only what differs from the stores, so those of an earlier view area would leave this one
    // blank.
    if (!CViewAreaSignalsManage::GetInstance())
        DestroyStores();

    // The view area owns the hub, and GetInstance gives access to it from here on. It must exist
    // before StartToolBarThread connects to it.
    new CViewAreaSignalsManage(pViewArea);
    CreateWidgets();
    InitLayout();
    InitConnect();
    StartToolBarThread();
}

CViewAreaManage::~CViewAreaManage()
{
    // An edit still open is recorded while every view is whole, as any other end of it would record it.
    EndOpenEdit();
    // First of the deletions, so that the worker does not report to toolbars and views that are
    // going away.
    delete m_pThread;

    // The views' workers emit on the hub, so they end here, before the view area deletes it.
    qDeleteAll(m_mapToolBar);
    // These widgets are children of the view area as well. Qt takes a deleted child off its
    // parent, so the view area does not delete them a second time.
    qDeleteAll(m_mapView);
    delete m_pHorScale;
    delete m_pVerScale;
}

QObject* CViewAreaManage::GetSender()
{
    return CViewAreaSignalsManage::GetInstance();
}

// For an id without a view the manager stands in, which gives the caller an object in every case.
// GetToolBar does the same.
QObject* CViewAreaManage::GetReciver(int nViewID)
{
    QObject* pView = m_mapView.value(nViewID);
    return pView ? pView : this;
}

QObject* CViewAreaManage::GetToolBar(int nToolBarID)
{
    QObject* pToolBar = m_mapToolBar.value(nToolBarID);
    return pToolBar ? pToolBar : this;
}

void CViewAreaManage::ChangeView(int nViewID)
{
    if (!m_mapView.contains(nViewID))
        return;

    EndOpenEdit(); // before the views hide, and before the runtime control hears of the switch
    const int nToolBarID = ToolBarOfView(nViewID);
    // True for each view that shares the canvas toolbar: VIEW_HEALTH, for example, maps to
    // TOOLBAR_CANVAS and so calls PrepareMainView too.
    if (nToolBarID == TOOLBAR_CANVAS)
        g_pRuntimeControl->PrepareMainView();
    g_pRuntimeControl->SetCurrentView(nViewID);
    SetView(static_cast<CUi::EnViewID>(nViewID));
    SetToolBar(nToolBarID);
}

// Also a slot of the main toolbar. It swaps the view and the rulers but leaves the runtime control
// and the toolbar as they are, which is why ChangeView handles those itself.
void CViewAreaManage::SetView(CUi::EnViewID viewID)
{
    m_pViewLayout->removeWidget(GetCurrentViewWidget()); // first, or the rulers would resize it as it leaves
    m_pHorScale->setVisible(viewID == CUi::VIEW_CANVAS);
    m_pVerScale->setVisible(viewID == CUi::VIEW_CANVAS);
    if (QWidget* pView = ShowView(viewID))
        m_pViewLayout->addWidget(pView, kViewRow, kViewColumn);
}

void CViewAreaManage::CreateWidgets()
{
    m_pHorScale = new CScaleArea(m_pViewArea);
    m_pVerScale = new CScaleArea(m_pViewArea);
    m_pHorScale->setFixedHeight(kRulerThickness);
    m_pVerScale->setFixedWidth(kRulerThickness);
    m_pHorScale->SetDirection(false);
    m_pVerScale->SetDirection(true);

    m_mapView[CUi::VIEW_INPUTS] = new CInputsView(m_pViewArea);
    m_mapView[CUi::VIEW_CANVAS] = new CCanvasView(m_pViewArea);
    m_mapView[CUi::VIEW_ONLINE] = new COnlineView(m_pViewArea);
    m_mapView[CUi::VIEW_HEALTH] = new CHealthMainView(m_pViewArea);
    m_mapView[CUi::VIEW_OSCM] = new COSCMView(m_pViewArea);
    m_mapView[CUi::VIEW_DYNAMIC] = new CDynamicView(m_pViewArea);

    m_mapToolBar[TOOLBAR_CANVAS] = new CCanvasToolBar(m_pViewArea);
    m_mapToolBar[TOOLBAR_OSCM] = new COSCMToolBar(m_pViewArea);
    m_mapToolBar[TOOLBAR_DYNAMIC] = new CDynamicToolBar(m_pViewArea);
    m_mapToolBar[TOOLBAR_INPUTS] = new CInputsToolBar(m_pViewArea);
}

void CViewAreaManage::InitLayout()
{
    m_pMainLayout = new QVBoxLayout(m_pViewArea);
    m_pMainLayout->setContentsMargins({});
    m_pMainLayout->setSpacing(0);
    // Just one toolbar and one view are in the layouts at a time. ShowToolBar and ShowView hide
    // the others, which would otherwise appear unplaced on top of the view area, their parent.
    m_pMainLayout->addWidget(ShowToolBar(TOOLBAR_CANVAS));

    m_pViewLayout = new QGridLayout;
    // Row 0 and column 0 hold the rulers, and the stretch gives the remaining space to the view's
    // cell. When the rulers are hidden, their row and column shrink to nothing and the view fills
    // the grid.
    m_pViewLayout->setColumnStretch(kViewColumn, 1);
    m_pViewLayout->setRowStretch(kViewRow, 1);
    m_pViewLayout->addWidget(m_pHorScale, 0, 0, 1, 2); // covers the corner above the vertical ruler too
    m_pViewLayout->addWidget(m_pVerScale, kViewRow, 0);
    m_pViewLayout->addWidget(ShowView(CUi::VIEW_CANVAS), kViewRow, kViewColumn);
    m_pMainLayout->addLayout(m_pViewLayout);
}

void CViewAreaManage::InitConnect()
{
    const QWidget* pCanvas = m_mapView[CUi::VIEW_CANVAS];
    const QWidget* pOSCMView = m_mapView[CUi::VIEW_OSCM];
    const QWidget* pMainBar = m_mapToolBar[TOOLBAR_CANVAS];

    // These connections are matched by text at run time. A signal or slot renamed elsewhere still
    // compiles, but connect then fails with no more than a warning, so the names and argument
    // types here must be kept in step.
    connect(pCanvas, SIGNAL(NotifyOSCMUpdateCabinate()), pOSCMView, SLOT(UpdateCabinate()));
    connect(pMainBar, SIGNAL(SetView(CUi::EnViewID)), this, SLOT(SetView(CUi::EnViewID)));
    connect(pMainBar, SIGNAL(ShowCanvasTip(CUi::EnCanvasTip)), pCanvas, SLOT(ShowCanvasTip(CUi::EnCanvasTip)));
    connect(pMainBar, SIGNAL(DealMenuBarSignal(int)), pCanvas, SLOT(DealMenuBarSignal(int)));
    connect(this, SIGNAL(DealMenuBarSignal(int)), pCanvas, SLOT(DealMenuBarSignal(int)));
    connect(pOSCMView, SIGNAL(ShowVideo(bool)), m_mapToolBar[TOOLBAR_OSCM], SLOT(ShowVideo(bool)));
}

void CViewAreaManage::StartToolBarThread()
{
    m_pToolBarThread = new CToolBarThread;
    m_pThread = new CWorkerThread(m_pToolBarThread, this);

    const CToolBarThread* pWorker = m_pToolBarThread;
    const QWidget* pMainBar = m_mapToolBar[TOOLBAR_CANVAS];
    const QWidget* pGamutBar = m_mapToolBar[TOOLBAR_DYNAMIC];
    connect(pWorker, SIGNAL(UpdateUndoRedo()), pMainBar, SLOT(UpdateUndoRedo()));
    connect(pWorker, SIGNAL(UpdateUndoRedo()), pGamutBar, SLOT(UpdateUndoRedo()));
    connect(pWorker, SIGNAL(UpdateDynaInfo()), pGamutBar, SLOT(RefreshControl()));
    connect(pWorker, SIGNAL(UpdateCanvasToolState()), pMainBar, SLOT(UpdateCanvasToolState()));
    connect(pWorker, SIGNAL(UpdateCanvasToolState()), m_mapView[CUi::VIEW_CANVAS], SLOT(UpdateToggleNavigator()));
    // Queued, so the slot runs later from the receiver's event loop and the worker's pass goes on
    // without waiting for it.
    connect(pWorker, SIGNAL(UpdateHealthState()), pMainBar, SLOT(UpdateHealthArea()), Qt::QueuedConnection);
    connect(pWorker, SIGNAL(UpdateOSCMInfo()), m_mapToolBar[TOOLBAR_OSCM], SLOT(Update()), Qt::QueuedConnection);
    connect(pWorker, &CToolBarThread::UpdateHealthState, CViewAreaSignalsManage::GetInstance(),
            &CViewAreaSignalsManage::SignalUpdateHealth, Qt::QueuedConnection);

    // Last, after the connections. The worker stores a difference before it signals it, so a
    // signal that nobody hears is not repeated on the next pass and the toolbar would keep its old
    // state.
    m_pThread->start();
}

void CViewAreaManage::SetToolBar(int nToolBarID)
{
    if (nToolBarID != m_nToolBarID) {
        m_pMainLayout->removeWidget(GetCurrentToolBar());
        // Index 0 keeps the toolbar above the grid of views; addWidget would put it below.
        m_pMainLayout->insertWidget(0, ShowToolBar(nToolBarID));
    }
    // Runs even when the toolbar stays. From the canvas to the health view the toolbar is the
    // same, but the current view is not.
    GetCurrentToolBar()->SyncViewButtons();
}

QWidget* CViewAreaManage::ShowView(int nViewID)
{
    QWidget* pView = ShowOnly(m_mapView, nViewID);
    // The id moves on only when the view exists, so m_nViewID does not come to name a view that is
    // missing from the map. ShowToolBar keeps the same rule for m_nToolBarID.
    if (pView)
        m_nViewID = nViewID;
    return pView;
}

CBaseToolBar* CViewAreaManage::ShowToolBar(int nToolBarID)
{
    CBaseToolBar* pToolBar = ShowOnly(m_mapToolBar, nToolBarID);
    if (pToolBar)
        m_nToolBarID = nToolBarID;
    return pToolBar;
}
