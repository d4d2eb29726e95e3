#pragma once

#include "UiTypes.h"
#include "ViewAreaExport.h"

#include <QWidget>

class CViewAreaManage;

/// The central working area of the application: one of six views under its toolbar. The host creates one per process,
/// after it has set the g_p...Control pointers, and destroys it before the controls.
class VIEWAREA_EXPORT CViewArea : public QWidget
{
    Q_OBJECT

public:
    explicit CViewArea(QWidget* parent = nullptr);
    ~CViewArea() override;

    /// Makes the view current, in the runtime control too. Other ids are ignored.
    void SetView(CUi::EnViewID viewID);
    /// The signal hub, to whose signals the host connects by name.
    QObject* GetSender();
    /// The view with that CUi::EnViewID, whose slots the host invokes by name. Never null.
    QObject* GetReciver(int nViewID);
    /// The toolbar with that EnToolBarID. Never null.
    QObject* GetToolBar(int nToolBarID);
    /// Passes an EnMenuBarSignal to the canvas; dropped while another view is current.
    void DealMenuBarActicon(int nAction);

private:
    CViewAreaManage* m_pManage;
};
