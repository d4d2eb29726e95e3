#include "Subject.h"

void CSubject::Attach(CObserver* pObserver)
{
    m_listObserver.append(pObserver);
}

void CSubject::Detach(CObserver* pObserver)
{
    m_listObserver.removeAll(pObserver);
}

void CSubject::Notify(int nMessage) const
{
    // A copy, because an observer may attach or detach while it is told.
    const QList<CObserver*> observers = m_listObserver;
    for (CObserver* pObserver : observers) {
        if (m_listObserver.contains(pObserver))
            pObserver->Update(nMessage);
    }
}
