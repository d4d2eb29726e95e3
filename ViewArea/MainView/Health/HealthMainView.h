#pragma once

#include "Observer.h"

#include <QMap>
#include <QWidget>

class CWorkerThread;
class QHBoxLayout;

/// The health view. It shows the page that the store's view type names, creating each page on first use, owns the
/// health worker, and passes the alarm count on to the signal hub.
class CHealthMainView : public QWidget, public CObserver
{
    Q_OBJECT

public:
    explicit CHealthMainView(QWidget* parent);
    ~CHealthMainView() override;

    void Update(int nMessage) override;
    /// Takes an EnHealthViewType and ignores anything else.
    void SwitchView(int nType);

private:
    void InitUi();
    /// Hides all pages and makes that type's page the current one.
    QWidget* CreateView(int nType);

    QMap<int, QWidget*> m_mapPage; ///< by slot; the six sensor categories share one
    QHBoxLayout* m_pLayout = nullptr;
    int m_nSlot = 0;
    int m_nViewType = 0;
    CWorkerThread* m_pThread = nullptr;
};
