#pragma once

#include "DataSendThread.h"
#include "InputsViewData.h"

/// Writes the edits queued in the inputs store to the input-signal control, each signal once per batch.
class CInputsViewDataSendThread : public CDataSendThread
{
    Q_OBJECT

public:
    CInputsViewDataSendThread();

    bool HasUnsentEdits() const override { return m_store.HasPendingData(); }

protected:
    bool SendNext() override;
    void ReleaseHeldEdits() override { m_store.ReleaseHeldRects(); }
    void DropUnsent() override { m_store.DropSendData(); }

private:
    void SendLayout(const SInputSignalLayout& layout);
    void SendBatch(const QList<SThreadSendData>& edits, bool bStoreToo);

    CInputsViewData& m_store = *CInputsViewData::GetInstance();
};
