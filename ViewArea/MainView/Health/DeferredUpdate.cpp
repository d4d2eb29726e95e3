/*
 * Keeps one pending flag between requests and the page's show event, so that several requests to a
 * hidden page cost one update.
 */
#include "DeferredUpdate.h"

#include <QEvent>
#include <QWidget>

#include <utility>

CDeferredUpdate::CDeferredUpdate(QWidget* pPage, std::function<void()> update)
    : QObject(pPage)
    , m_pPage(pPage)
    , m_update(std::move(update))
{
    pPage->installEventFilter(this);
}

void CDeferredUpdate::Request()
{
    m_bPending = true;
    if (m_pPage->isVisible())
        Flush();
}

void CDeferredUpdate::Flush()
{
    // Cleared before the call, so that a request made during the update is not lost.
    if (std::exchange(m_bPending, false))
        m_update();
}

bool CDeferredUpdate::eventFilter(QObject* /*pWatched*/, QEvent* event)
{
    if (event->type() == QEvent::Show)
        Flush();
    return false;
}
