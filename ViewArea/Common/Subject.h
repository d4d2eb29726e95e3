#pragma once

#include "Observer.h"

#include <QList>

/// A list of observers, which it does not own. GUI thread only.
class CSubject
{
public:
    void Attach(CObserver* pObserver);
    void Detach(CObserver* pObserver);
    void Notify(int nMessage) const;

private:
    QList<CObserver*> m_listObserver;
};
