/*
 * Shows one page at a time in a single layout and follows the store's view type. A change arrives
 * through Update, which passes the type to SwitchView; CreateView then maps it to a slot and
 * reuses or builds that slot's page. The constructor builds the first page before it attaches to
 * the store and starts the worker.
 */
#include "HealthMainView.h"

#include "HealthData.h"
#include "HealthGraphicsView.h"
#include "HealthReportView.h"
#include "HealthThread.h"
#include "HealthVideoList.h"
#include "ViewAreaSignalsManage.h"
#include "WorkerThread.h"

#include <QHBoxLayout>

namespace {

enum EnPageSlot
{
    SLOT_SENSOR_MAP,
    SLOT_REPORT,
    SLOT_VIDEO,
};

constexpr int kVideoListMargin = 25;

EnPageSlot GetSlot(int nViewType)
{
    if (nViewType == HEALTH_VIEW_REPORT)
        return SLOT_REPORT;
    // The six sensor types fall through to the map, so going from fan to voltage keeps the same
    // widget.
    return nViewType == HEALTH_VIEW_VIDEO ? SLOT_VIDEO : SLOT_SENSOR_MAP;
}

QWidget* CreatePage(int nSlot, QWidget* parent)
{
    if (nSlot == SLOT_REPORT)
        return new CHealthReportView(parent);
    if (nSlot == SLOT_VIDEO)
        return new CHealthVideoList(parent);
    return new CHealthGraphicsView(parent);
}

} // namespace

CHealthMainView::CHealthMainView(QWidget* parent)
    : QWidget(parent)
{
    InitUi();

    CHealthData* pData = CHealthData::GetInstance();
    pData->Attach(this);
    connect(pData, &CHealthData::NotifyToolBar, CViewAreaSignalsManage::GetInstance(),
            &CViewAreaSignalsManage::SignalHealthCount, Qt::QueuedConnection);
    // The store may outlive a view, and the worker reports only what differs from it.
    if (const int nCount = pData->GetAlarmCount(); nCount > 0)
        emit pData->NotifyToolBar(nCount);

    m_pThread = new CWorkerThread(new CHealthThread, this);
    m_pThread->start();
}

CHealthMainView::~CHealthMainView()
{
    // Detaching comes first, so that the store no longer holds a view that is being destroyed. The
    // thread is deleted here because the QObject parent would delete it only later, along with the
    // pages.
    CHealthData::GetInstance()->Detach(this);
    delete m_pThread;
}

void CHealthMainView::Update(int /*nMessage*/)
{
    SwitchView(CHealthData::GetInstance()->GetViewType());
}

void CHealthMainView::SwitchView(int nType)
{
    if (nType == m_nViewType || nType < HEALTH_VIEW_CABLE || nType > HEALTH_VIEW_VIDEO)
        return;
    // Must come before CreateView, which overwrites m_nSlot and with it the key of the page to
    // take out.
    m_pLayout->removeWidget(m_mapPage.value(m_nSlot));
    QWidget* pPage = CreateView(nType);
    m_pLayout->addWidget(pPage, 1);
    // CreateView leaves its page hidden, whether new or reused, so the caller has to show it.
    pPage->show();
}

void CHealthMainView::InitUi()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    QWidget* pPage = CreateView(CHealthData::GetInstance()->GetViewType());
    m_pLayout->addWidget(pPage);
    pPage->show();
}

QWidget* CHealthMainView::CreateView(int nType)
{
    for (QWidget* pPage : std::as_const(m_mapPage))
        pPage->hide();
    m_nViewType = nType;
    m_nSlot = GetSlot(nType);
    if (!m_mapPage.contains(m_nSlot))
        m_mapPage.insert(m_nSlot, CreatePage(m_nSlot, this));

    // The pages share one layout, so the margins are set at every switch; otherwise the video
    // list's 25 pixels would stay around the next page.
    const int nMargin = m_nSlot == SLOT_VIDEO ? kVideoListMargin : 0;
    m_pLayout->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    return m_mapPage.value(m_nSlot);
}
