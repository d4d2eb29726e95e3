/*
 * Builds the widgets of the online view and wires them to the store and the worker. The worker
 * signals a change from its own thread, and queued connections bring the signal to the view's
 * thread, where the port selector and the processor list read the new state from the store. The
 * user's port choice goes the other way, into the store first and then to the receiver list as a
 * filter.
 */
#include "OnlineView.h"

#include "DropDownCombox.h"
#include "OnlineViewData.h"
#include "OnlineViewThread.h"
#include "OutputPortControl.h"
#include "ProcessorListView.h"
#include "ReceiverListView.h"
#include "Separator.h"
#include "WidgetTools.h"
#include "WorkerThread.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMenu>

namespace {

constexpr int kMaxProcessorListHeight = 220;
constexpr QSize kPortSelectorSize{100, 28};
constexpr QSize kReloadButtonSize{110, 28};
constexpr int kMinPortMenuWidth = 150;
constexpr QMargins kMargins{14, 14, 14, 0};
constexpr int kListGap = 8;
constexpr int kSectionGap = 16;
constexpr int kButtonGap = 10;

} // namespace

COnlineView::COnlineView(QWidget* parent)
    : QWidget(parent)
    , m_pData(COnlineViewData::GetInstance())
{
    setObjectName("ViewArea");
    InitUi();
    InitLayout();
    InitConnect();
    // Started last, so that the worker cannot emit a signal before the connections exist.
    m_pThread->start();
}

COnlineView::~COnlineView()
{
    // Deleted here and not left to the base destructor, so that the thread goes while the lists
    // that its worker's signals reach still exist.
    delete m_pThread;
}

void COnlineView::InitUi()
{
    m_pProcessorList = new CProcessorListView(this);
    m_pProcessorList->setMaximumHeight(kMaxProcessorListHeight);
    m_pReceiverList = new CReceiverListView(this);

    m_pPortMenu = new QMenu(this);
    m_pPortMenu->setMinimumWidth(kMinPortMenuWidth);
    m_pPortSelector = new CDropDownCombox(this);
    m_pPortSelector->setFixedSize(kPortSelectorSize);
    m_pPortSelector->SetMenu(m_pPortMenu);

    m_pReloadButton = new QPushButton(tr("Reload firmware"), this);
    m_pReloadButton->setFixedSize(kReloadButtonSize);
    // Stays disabled until the receiver list enables it through EnableBtn.
    m_pReloadButton->setEnabled(false);

    m_pSeparator = new CSeparator(this, QFrame::HLine, SEPARATOR_PLAIN);

    m_pWorker = new COnlineViewThread;
    m_pThread = new CWorkerThread(m_pWorker, this);

    // The store may outlive a view, and the worker reports only what differs from it.
    UpdatePortMenu();
    m_pProcessorList->UpdateProcessor();
}

void COnlineView::InitLayout()
{
    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->addWidget(m_pPortSelector);
    pButtonRow->addSpacing(kButtonGap);
    pButtonRow->addWidget(m_pReloadButton);
    pButtonRow->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargins);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pProcessorList);
    pLayout->addSpacing(kListGap);
    pLayout->addWidget(m_pSeparator);
    pLayout->addSpacing(kSectionGap);
    pLayout->addLayout(pButtonRow);
    pLayout->addSpacing(kListGap);
    pLayout->addWidget(m_pReceiverList);
}

void COnlineView::InitConnect()
{
    // Two connections, so that the second is dropped if the view goes while the question is open.
    connect(m_pReloadButton, &QPushButton::clicked, m_pReceiverList, &CReceiverListView::ReloadFirmware);
    // Qt calls the slots of a signal in the order of their connection, so this one runs after
    // ReloadFirmware has returned.
    connect(m_pReloadButton, &QPushButton::clicked, m_pReloadButton, &QPushButton::clearFocus);
    connect(m_pReceiverList, &CReceiverListView::EnableBtn, m_pReloadButton, &QPushButton::setEnabled);
    connect(m_pPortMenu, &QMenu::triggered, this,
            [this](const QAction* pAction) { ChoosePort(pAction->data().toInt()); });

    // With the same ports only names, online states or receiver counts differ, so the menu can
    // stay as it is while the processor list is filled again.
    const auto updateProcessor = [this](bool bSamePorts) {
        if (!bSamePorts)
            UpdatePortMenu();
        m_pProcessorList->UpdateProcessor();
    };
    constexpr auto kQueued = Qt::QueuedConnection;
    connect(m_pWorker, &COnlineViewThread::UpdateProcessor, this, updateProcessor, kQueued);
    connect(m_pWorker, &COnlineViewThread::UpdatePortSelect, this, &COnlineView::UpdatePortSelect, kQueued);
    connect(m_pWorker, &COnlineViewThread::UpdateReceiver, m_pReceiverList, &CReceiverListView::UpdateReceiver,
            kQueued);
    connect(m_pWorker, &COnlineViewThread::UpdateReload, m_pReceiverList, &CReceiverListView::UpdateReload, kQueued);
    connect(m_pWorker, &COnlineViewThread::UpdateColData, m_pReceiverList, &CReceiverListView::UpdateColData, kQueued);
    // Comes after the connections, so that an EnableBtn signal from this first fill would reach
    // the button.
    m_pReceiverList->UpdateReceiver();
}

void COnlineView::UpdatePortMenu()
{
    // The menu itself stays, because it may be open.
    m_pPortMenu->clear();
    // The action carries the port number as its data, which ChoosePort gets back, so the visible
    // text can change with the language.
    const auto addPort = [this](int nPort) { m_pPortMenu->addAction(GetPortText(nPort))->setData(nPort); };
    addPort(kAllPorts);
    const int nCount = g_pOutputPortControl->GetPortCount();
    // The index only walks the control's list. The number stored in the action is the port's own,
    // which need not equal the index.
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
        addPort(g_pOutputPortControl->GetPortInfo(nIndex).nPort);
    // Needed after each rebuild, because clear() removed the actions that the selector's current
    // entry came from, and the text may need another language.
    UpdatePortSelect();
}

void COnlineView::UpdatePortSelect()
{
    const int nPort = m_pData->GetPortIndex();
    m_pPortSelector->SetCurrentByID(nPort, false);
    m_pPortSelector->setText(GetPortText(nPort)); // the filter also holds for a port that the menu lacks
}

void COnlineView::ChoosePort(int nPort)
{
    // The checked receivers are dropped before the port changes, so that none stays checked while
    // the new filter hides it.
    m_pData->ResetCheckedKeys(false);
    m_pData->SetPortIndex(nPort);
    m_pReceiverList->FilterPort(nPort);
    m_pReceiverList->CheckAll(false);
}

QString COnlineView::GetPortText(int nPort)
{
    // Port numbers start at 0 but are shown from 1, so port 0 reads "Port 1". The sum is taken in
    // 64 bits because the highest int plus one would overflow.
    return nPort < 0 ? tr("All ports") : tr("Port %1").arg(qint64(nPort) + 1);
}

void COnlineView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pReloadButton->setText(tr("Reload firmware"));
        UpdatePortMenu();
    }
    QWidget::changeEvent(event);
}

void COnlineView::paintEvent(QPaintEvent* /*event*/)
{
    // Qt paints no style sheet background for a QWidget subclass on its own, so the paint event
    // has to do it.
    PaintStyledBackground(this);
}
