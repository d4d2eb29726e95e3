#pragma once

#include <QGraphicsView>

class CChromaBmpItem;
class CCoordPathItem;
class CDynaViewData;
class CDynaViewDataSendThread;
class CDynaViewThread;
class CWorkerThread;

/// The colour gamut view: the chromaticity diagram over its axes, which the user zooms and pans. It owns the worker
/// that follows the controls and the one that sends the diagram's edits.
class CDynamicView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CDynamicView(QWidget* parent);
    ~CDynamicView() override;

    /// An EnDynamicAction; any other value does nothing.
    void DealDynamicAction(int nAction);

signals:
    /// The standard gamuts are to be shown or hidden.
    void ShowGamut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitView();
    void InitItems();
    void StartWorkers();
    void InitConnect();
    void Zoom(double dFactor);
    void Fit();

    CDynaViewData* const m_pData;
    CWorkerThread* m_pThread = nullptr;
    CDynaViewThread* m_pDynaThread = nullptr; ///< owned by m_pThread
    CWorkerThread* m_pSendThread = nullptr;
    CDynaViewDataSendThread* m_pSendWorker = nullptr; ///< owned by m_pSendThread
    CCoordPathItem* m_pCoordItem = nullptr;
    CChromaBmpItem* m_pChromaItem = nullptr;
    bool m_bFitInView = true; ///< the next resize fits the scene
};
