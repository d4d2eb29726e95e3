#pragma once

#include "History.h"
#include "Manage.h"
#include "UiTypes.h"

#include <QMap>
#include <QObject>

class CBaseToolBar;
class CScaleArea;
class CToolBarThread;
class CWorkerThread;
class QGridLayout;
class QVBoxLayout;
class QWidget;

/// Builds the hub, the rulers, the views and the toolbars as children of the view area, wires them to each other and
/// swaps the visible view and toolbar. It also runs the toolbar worker. GUI thread only.
class CViewAreaManage : public QObject, public IManage
{
    Q_OBJECT

public:
    explicit CViewAreaManage(QWidget* pViewArea);
    ~CViewAreaManage() override;

    QObject* GetObject() override { return this; }
    QObject* GetSender();
    /// For an unknown id these two answer with the manager, so that a host never holds a null receiver.
    QObject* GetReciver(int nViewID);
    QObject* GetToolBar(int nToolBarID);
    CBaseToolBar* GetCurrentToolBar() const { return m_mapToolBar.value(m_nToolBarID); }
    QWidget* GetCurrentViewWidget() const { return m_mapView.value(m_nViewID); }

    /// The host's request: tells the runtime control, then swaps view and toolbar.
    void ChangeView(int nViewID);

signals:
    void DealMenuBarSignal(int nAction);

private slots:
    void SetView(CUi::EnViewID viewID);

private:
    void CreateWidgets();
    void InitLayout();
    void InitConnect();
    void StartToolBarThread();

    void SetToolBar(int nToolBarID);
    QWidget* ShowView(int nViewID);
    CBaseToolBar* ShowToolBar(int nToolBarID);

    const COpenEditWatch m_openEditWatch; ///< first, so that it outlives the views and their open edits
    CWorkerThread* m_pThread = nullptr;
    CToolBarThread* m_pToolBarThread = nullptr; ///< owned by m_pThread
    QWidget* m_pViewArea;
    QVBoxLayout* m_pMainLayout = nullptr;
    QGridLayout* m_pViewLayout = nullptr;
    QMap<int, CBaseToolBar*> m_mapToolBar;
    QMap<int, QWidget*> m_mapView;
    CScaleArea* m_pHorScale = nullptr;
    CScaleArea* m_pVerScale = nullptr;
    int m_nViewID = CUi::VIEW_CANVAS;
    int m_nToolBarID = TOOLBAR_CANVAS;
};
