#pragma once

#include "ObservingThread.h"

class COnlineViewData;

/// Keeps the online store in step with the processor, its ports and the receiver cards.
class COnlineViewThread : public CObservingThread
{
    Q_OBJECT

public:
    COnlineViewThread();

    void DealProcessor();
    void DealReceiver();

signals:
    void UpdateProcessor(bool bSamePorts);
    /// The rows, the selected port or the checked receivers changed. It stands for the column signals too.
    void UpdateReceiver();
    /// The host selected another port.
    void UpdatePortSelect();
    void UpdateReload();
    /// The cable error, temperature or work time column.
    void UpdateColData(int nColumn);

protected:
    void RunPass() override;

private:
    COnlineViewData* const m_pData;
};
