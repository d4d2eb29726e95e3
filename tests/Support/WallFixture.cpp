/*
 * Builds, shows and tears down the view area for a test, and waits for the work that it hands to
 * other threads. Settle() takes turns between running the event loop and asking GetBusyWorkers()
 * who still has something to do; Open() uses it after showing the window and again after switching
 * the view.
 */
#include "WallFixture.h"

#include "DataSendThread.h"
#include "Store.h"
#include "WorkerThread.h"

#include <QDeadlineTimer>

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
    // The area goes before the stores, which it may still use while it is being destroyed.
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
            QFAIL(qPrintable("These workers did not settle: " + GetBusyWorkers().join(", ")));
        // Idleness has to hold on both sides of the event run, since a delivered signal may give a
        // worker new work.
        const bool bIdleBefore = GetBusyWorkers().isEmpty();
        QCoreApplication::processEvents();
        // processEvents() alone can leave objects waiting that were given to deleteLater().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (bIdleBefore && GetBusyWorkers().isEmpty()) {
            ++nQuiet;
        } else {
            nQuiet = 0;
            QThread::msleep(1);
        }
    }
}

QStringList CWallFixture::GetBusyWorkers() const
{
    QStringList names;
    for (const CWorkerThread* pThread : m_pArea->findChildren<CWorkerThread*>()) {
        const auto* pSender = qobject_cast<const CDataSendThread*>(pThread->GetWorker());
        if (!pThread->GetWorker()->IsIdle() || (pSender && pSender->HasUnsentEdits()))
            names.append(pThread->objectName());
    }
    return names;
}
