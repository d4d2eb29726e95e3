#pragma once

#include "ObservingThread.h"

/// Refreshes the health store whenever one of the controls that it reads may have changed.
class CHealthThread : public CObservingThread
{
    Q_OBJECT

public:
    explicit CHealthThread(QObject* parent = nullptr);

protected:
    void RunPass() override;
};
