#pragma once

#include "ReceiverControl.h"
#include "SimControl.h"

#include <QSet>
#include <QTimer>

#include <chrono>
#include <functional>

/// The simulated receiver cards. A firmware reload advances on a timer of the thread that created the control, and
/// fails for a card that is not supported or whose cabinet type has no firmware.
class CSimReceiverControl : public CSimControl<CReceiverControl, SUBJECT_RECEIVER>
{
public:
    explicit CSimReceiverControl(SSimState& state);

    int GetReceiverCount(int nPort) const override;
    void GetReceiverList(QList<SReceiverMonitorInfo>& receivers) const override;
    int GetPortReceivers(int nPort, QMap<int, SReceiverMonitorInfo>& receivers) const override;
    void GetReceiverCabinetTypes(QList<int>& types) const override;
    QString GetReceiverTypeName(int nReceiverType) const override;
    void ClearCableError(int nPort) override;
    void ReloadFirmware(QList<SReceiverSelection> selection) override;
    void IdentifyReceiver(const QUuid& cabinetId, int nPort, int nPosition, bool bOn) override;
    void IdentifyCabinets(const QList<QUuid>& ids, bool bOn) override;

    /// Replaces all cards. This and EditReceiver always count as a change.
    void SetReceivers(const QList<SReceiverMonitorInfo>& receivers);
    /// The edit runs under the mutex, so it must not call a control. It cannot change port or position.
    void EditReceiver(int nPort, int nPosition, const std::function<void(SReceiverMonitorInfo&)>& edit);
    /// The last few arguments of ReloadFirmware, oldest first.
    QList<QList<SReceiverSelection>> GetReloadRequests() const { return Get(m_listReloadRequest); }
    /// The time that a reload spends in each state. Only on the thread that created the control.
    void SetReloadStepTime(std::chrono::milliseconds time) { m_reloadTimer.setInterval(time); }
    bool IsCabinetIdentified(const QUuid& id) const { return Get(m_setIdentified).contains(id); }

private:
    void AdvanceReloads();

    // These expect the mutex to be held.
    SReceiverMonitorInfo* FindForEdit(int nPort, int nPosition);
    int GetNextReloadState(const SReceiverMonitorInfo& receiver) const;

    QTimer m_reloadTimer;
    QSet<QPair<int, int>> m_setReloading; ///< port and position
    QList<QList<SReceiverSelection>> m_listReloadRequest;
    QSet<QUuid> m_setIdentified;
};
