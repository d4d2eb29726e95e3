#pragma once

#include <QObject>

/// The view area's one outgoing channel to the host, and the meeting point of components that do not know each other.
/// It exists before the first view and after the last. Only ShowProperty is also emitted from a worker's thread.
class CViewAreaSignalsManage : public QObject
{
    Q_OBJECT

public:
    /// The new hub becomes the instance.
    explicit CViewAreaSignalsManage(QObject* parent);
    ~CViewAreaSignalsManage() override;

    /// Null while no view area exists.
    static CViewAreaSignalsManage* GetInstance() { return m_pInstance; }

signals:
    /// Asks the host to switch to that CUi::EnViewID.
    void SignalSetView(int nViewID);
    /// Asks the host to step one of the three values of the selected seams.
    void SeamKeyPress(int nTarget, int nDelta);
    /// The runtime control holds new property page ids.
    void ShowProperty();
    void SignalShowProperty(int nPropertyID);
    void SignalOSCMSetColor(int nColor);
    void SignalExpandProperty(bool bExpanded);
    void SignalExpandEdit(bool bExpanded);
    /// An EnDynamicAction for the colour gamut view.
    void SignalDynamicView(int nAction);
    void SignalHealthCount(int nAlerts);
    /// The health monitoring settings changed.
    void SignalUpdateHealth();
    void SignalUpdateStatusTip();

private:
    static inline CViewAreaSignalsManage* m_pInstance = nullptr;
};
