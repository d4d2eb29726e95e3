#include "WallFixture.h"

#include "DataSendThread.h"
#include "Store.h"
#include "WorkerThread.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace {

constexpr int kSettleTimeoutMs = 60000;

// A worker that goes idle may just have woken one that was looked at before it, so one quiet look proves nothing.
constexpr int kQuietLooks = 3;

} // namespace

CWallFixture::CWallFixture()
{
    DestroyStores();
}

CWallFixture::~CWallFixture()
{
    Close();
    DestroyStores();
}

void CWallFixture::Open(CUi::EnViewID viewID, QSize size)
{
    Close();
    m_pArea = std::make_unique<CViewArea>();
    QObject::connect(Hub(), &CViewAreaSignalsManage::SignalSetView, m_pArea.get(),
                     [this](int nViewID) { m_pArea->SetView(static_cast<CUi::EnViewID>(nViewID)); });
    m_pArea->resize(size);
    m_pArea->show();
    m_pArea->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pArea.get()));
    Settle();
    if (viewID != CUi::VIEW_CANVAS) {
        m_pArea->SetView(viewID);
        Settle();
    }
}

void CWallFixture::Settle()
{
    const QDeadlineTimer deadline(kSettleTimeoutMs);
    for (int nQuiet = 0; nQuiet < kQuietLooks;) {
        if (deadline.hasExpired())
            QFAIL("The workers did not settle");
        const bool bIdleBefore = AreWorkersIdle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (bIdleBefore && AreWorkersIdle()) {
            ++nQuiet;
        } else {
            nQuiet = 0;
            QThread::msleep(1);
        }
    }
}

bool CWallFixture::AreWorkersIdle() const
{
    const QList<CWorkerThread*> threads = m_pArea->findChildren<CWorkerThread*>();
    return std::all_of(threads.cbegin(), threads.cend(), [](const CWorkerThread* pThread) {
        const auto* pSender = qobject_cast<const CDataSendThread*>(pThread->GetWorker());
        return pThread->GetWorker()->IsIdle() && !(pSender && pSender->HasUnsentEdits());
    });
}
