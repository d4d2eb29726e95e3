/*
 * Ties the view area, the menus and the side panel together. Menu choices and the view area's
 * signals come in as slots, while changes to the controls arrive through Update, possibly on
 * another thread, and are merged by a timer into one FollowControls on the window's own thread.
 * That call refreshes menus and panel from the controls, so neither is told what changed.
 */
#include "HostWindow.h"

#include "HostMenus.h"
#include "MessageBox.h"
#include "SidePanel.h"
#include "Simulation.h"
#include "ViewArea.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>

namespace {

constexpr QSize kInitialSize{1280, 720};
// Taken off the width and height once, so it is the sum of both sides.
constexpr QSize kFitMargin{20, 20};
constexpr int kFollowDelayMs = 30;
constexpr int kMessageTimeMs = 5000;

// Serves both attaching and detaching, so the globals must be set before the window is made and
// name the same controls until it is gone.
std::vector<CObservableControl*> GetFollowedControls()
{
    return {g_pRuntimeControl, g_pCabinetControl, g_pInputSignalControl, g_pOSCMControl, g_pDynaColorControl};
}

} // namespace

CHostWindow::CHostWindow(CSimulation& simulation)
    : m_simulation(simulation)
    , m_pViewArea(new CViewArea(this))
    , m_pSidePanel(new CSidePanel({simulation, *m_pViewArea}, this))
    , m_pMenus(new CHostMenus(menuBar(), simulation))
{
    setWindowTitle(tr("ViewArea - simulated wall"));
    resize(kInitialSize);
    statusBar()->setSizeGripEnabled(false);

    setCentralWidget(new QWidget(this));
    auto* pLayout = new QHBoxLayout(centralWidget());
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pViewArea, 1);
    pLayout->addWidget(m_pSidePanel);

    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(kFollowDelayMs);
    connect(&m_followTimer, &QTimer::timeout, this, &CHostWindow::FollowControls);
    connect(m_pMenus, &CHostMenus::ViewChosen, this, &CHostWindow::ShowView);
    connect(m_pMenus, &CHostMenus::CommandChosen, m_pViewArea, &CViewArea::DealMenuBarActicon);
    ConnectHub();

    m_simulation.Runtime().SetMessageHandler(
        [this](const QString& strMessage) { statusBar()->showMessage(strMessage, kMessageTimeMs); });
    for (CObservableControl* pControl : GetFollowedControls())
        pControl->Attach(this);
    // Nothing has been notified yet, so menus and panel get their first state from this call.
    FollowControls();
}

CHostWindow::~CHostWindow()
{
    // Detaching comes first, so that no control calls Update on a window that is being taken down.
    // The message handler holds this window as well and is cleared next.
    for (CObservableControl* pControl : GetFollowedControls())
        pControl->Detach(this);
    m_simulation.Runtime().SetMessageHandler({});

    // The panel's pages hold on to the view area, which in turn may still emit while it goes.
    m_pViewArea->GetSender()->disconnect(this);
    delete m_pSidePanel;
    delete m_pViewArea;
}

void CHostWindow::ConnectHub()
{
    // The sender is known here only as a QObject, so the signals are matched by their text at run
    // time: a misspelt signature compiles and merely fails to connect.
    const QObject* pHub = m_pViewArea->GetSender();
    connect(pHub, SIGNAL(SignalSetView(int)), this, SLOT(ShowView(int)));
    connect(pHub, SIGNAL(ShowProperty()), this, SLOT(FollowControls()));
    connect(pHub, SIGNAL(SignalShowProperty(int)), this, SLOT(FollowControls()));
    connect(pHub, SIGNAL(SignalExpandProperty(bool)), m_pSidePanel, SLOT(setVisible(bool)));
    connect(pHub, SIGNAL(SignalUpdateStatusTip()), this, SLOT(ShowStatusTip()));
    connect(pHub, SIGNAL(SeamKeyPress(int, int)), this, SLOT(AdjustSeams(int, int)));
}

void CHostWindow::Update(int /*nMessage*/)
{
    // Only the first notification of a burst starts the timer, through the event queue because a
    // timer must be started on its own thread. Later ones do not restart it, so a steady stream
    // still gets a refresh about every 30 ms.
    if (!m_bFollowPending.exchange(true))
        QMetaObject::invokeMethod(&m_followTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void CHostWindow::FitCanvas()
{
    const QSizeF canvas = g_pCanvasControl->GetCanvasRect().size();
    const QSizeF room = qobject_cast<QWidget*>(m_pViewArea->GetReciver(CUi::VIEW_CANVAS))->size() - kFitMargin;
    // The tighter side decides, and 1.0 keeps a small canvas from being enlarged: room of 1000 x
    // 600 for a canvas of 4000 x 1200 gives min(0.25, 0.5, 1.0) = 0.25.
    g_pCanvasControl->SetViewScale(std::min({room.width() / canvas.width(), room.height() / canvas.height(), 1.0}));
}

void CHostWindow::ShowView(int nViewID)
{
    if (nViewID == CUi::VIEW_OSCM || LeaveOSCMMode())
        m_pViewArea->SetView(static_cast<CUi::EnViewID>(nViewID));
    // Needed even when the user stays: the click has already checked the chosen menu entry, and
    // this checks the current view's again.
    FollowControls();
}

bool CHostWindow::LeaveOSCMMode()
{
    if (!m_simulation.OSCM().IsOSCMMode())
        return true;
    // With nothing changed, no question is asked and the mode ends without a commit.
    CMessageBox::StandardButton answer = CMessageBox::BUTTON_NO;
    if (g_pRuntimeControl->IsOSCMChanged()) {
        answer = CMessageBox::question(this, tr("Exit OSCM mode"), tr("Commit the adjustments before leaving?"),
                                       CMessageBox::BUTTON_YES | CMessageBox::BUTTON_NO | CMessageBox::BUTTON_CANCEL,
                                       CMessageBox::BUTTON_CANCEL);
    }
    if (answer == CMessageBox::BUTTON_CANCEL)
        return false;
    g_pOSCMControl->SetOSCMMode(false, answer == CMessageBox::BUTTON_YES);
    return true;
}

void CHostWindow::AdjustSeams(int nTarget, int nDelta)
{
    m_simulation.OSCM().AdjustSelectedSeams(nTarget, nDelta);
}

void CHostWindow::FollowControls()
{
    // Cleared before the refresh, so that a change arriving during it schedules another one
    // instead of being lost.
    m_bFollowPending = false;
    m_pMenus->Refresh();
    m_pSidePanel->Refresh();
    FollowRearEdit();
}

void CHostWindow::FollowRearEdit()
{
    const bool bRearEdit = g_pRuntimeControl->GetViewMode() == VIEW_MODE_REAR_EDIT;
    // Acts only when the mode changes; otherwise each refresh would undo the user's own scrolling.
    if (std::exchange(m_bRearEdit, bRearEdit) == bRearEdit)
        return;
    double dScale = 1.0;
    QPoint ptScroll;
    g_pCanvasControl->GetViewScale(dScale);
    g_pCanvasControl->GetScrollPos(ptScroll);
    // A canvas 4000 wide at scale 0.25 scrolls to 1000, and back to 0 on leaving; the vertical
    // position is kept.
    ptScroll.setX(bRearEdit ? qRound(g_pCanvasControl->GetCanvasRect().width() * dScale) : 0);
    g_pCanvasControl->SetScrollPos(ptScroll);
}

void CHostWindow::ShowStatusTip()
{
    if (const auto* pView = qobject_cast<QWidget*>(m_pViewArea->GetReciver(g_pRuntimeControl->GetCurrentView())))
        statusBar()->showMessage(pView->statusTip());
}
