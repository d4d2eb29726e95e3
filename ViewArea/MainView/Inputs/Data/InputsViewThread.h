#pragma once

#include "InputsViewData.h"
#include "ObservingThread.h"

/// Keeps the inputs store current. While edits are on their way the controls lag behind the view, so it waits for them.
class CInputsViewThread : public CObservingThread
{
    Q_OBJECT

public:
    CInputsViewThread();

signals:
    void Notify(EnInputViewDataTypes changed);

protected:
    void RunPass() override;
    bool IsBusy() const override { return m_store.HasPendingData(); }

private:
    CInputsViewData& m_store = *CInputsViewData::GetInstance();
};
