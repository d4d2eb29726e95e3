#pragma once

#include "ObservingThread.h"

class CScaleData;

/// Follows the canvas's zoom, scroll position and selection for one ruler.
class CScaleThread : public CObservingThread
{
    Q_OBJECT

public:
    explicit CScaleThread(QObject* parent = nullptr);

    /// Before the thread starts. The data outlives the worker.
    void SetData(CScaleData* pData) { m_pData = pData; }

signals:
    void RefreshAll();
    void RefreshSelect();

protected:
    void RunPass() override;

private:
    // True when nothing changed.
    bool CheckScale();
    bool CheckSelect();

    CScaleData* m_pData = nullptr;
};
