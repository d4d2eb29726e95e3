#pragma once

#include "ObservingThread.h"

class CToolBarData;

/// Keeps CToolBarData in step with the controls and emits one signal per group of state that changed.
class CToolBarThread : public CObservingThread
{
    Q_OBJECT

public:
    explicit CToolBarThread(QObject* parent = nullptr);

signals:
    void UpdateUndoRedo();
    void UpdateCanvasToolState();
    void UpdateHealthState();
    void UpdateOSCMInfo();
    void UpdateDynaInfo();

protected:
    void RunPass() override;

private:
    // True when the controls agree with the store, false after storing a difference.
    bool CheckUndoRedo();
    bool CheckCanvasToolState();

    CToolBarData* m_pData;
};
