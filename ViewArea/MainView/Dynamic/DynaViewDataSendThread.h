#pragma once

#include "DataSendThread.h"

class CDynaViewData;

/// Writes the colour spaces that a dragged marker queues in the store to the controls.
class CDynaViewDataSendThread : public CDataSendThread
{
    Q_OBJECT

public:
    explicit CDynaViewDataSendThread(QObject* parent = nullptr);

    bool HasUnsentEdits() const override;

private:
    bool SendNext() override;
    void DropUnsent() override;

    CDynaViewData* const m_pData;
};
