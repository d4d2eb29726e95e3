#pragma once

#include "ObservingThread.h"

class CDynaViewData;

/// Keeps the colour gamut store in step with the controls.
class CDynaViewThread : public CObservingThread
{
    Q_OBJECT

public:
    explicit CDynaViewThread(QObject* parent = nullptr);

signals:
    /// Something that the diagram shows has changed. At most once per pass.
    void UpdateInputOutput();

private:
    void RunPass() override;

    CDynaViewData* const m_pData;
};
