#pragma once

#include "DataSendThread.h"

class CCanvasViewData;

/// Writes the canvas store's queued edits to the controls.
class CCanvasDataSendThread : public CDataSendThread
{
    Q_OBJECT

public:
    explicit CCanvasDataSendThread(QObject* parent = nullptr);

    bool HasUnsentEdits() const override;

protected:
    bool SendNext() override;
    void ReleaseHeldEdits() override;
    void DropUnsent() override;

private:
    CCanvasViewData* const m_pData;
};
