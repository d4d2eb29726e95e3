#pragma once

#include "ObservableControl.h"
#include "ReceiverRecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

/// The receiver cards that answer on the output ports.
class CORVANECONTROL_EXPORT CReceiverControl : public CObservableControl
{
public:
    virtual int GetReceiverCount(int nPort) const = 0;
    virtual void GetReceiverList(QList<SReceiverMonitorInfo>& receivers) const = 0;
    /// Keyed by string position; returns their number.
    virtual int GetPortReceivers(int nPort, QMap<int, SReceiverMonitorInfo>& receivers) const = 0;
    virtual void GetReceiverCabinetTypes(QList<int>& types) const = 0;
    virtual QString GetReceiverTypeName(int nReceiverType) const = 0;

    /// Takes kAllPorts too.
    virtual void ClearCableError(int nPort) = 0;
    /// The progress comes back as the cards' reload state.
    virtual void ReloadFirmware(QList<SReceiverSelection> selection) = 0;
    virtual void IdentifyReceiver(const QUuid& cabinetId, int nPort, int nPosition, bool bOn) = 0;
    virtual void IdentifyCabinets(const QList<QUuid>& ids, bool bOn) = 0;
};

extern CORVANECONTROL_EXPORT CReceiverControl* g_pReceiverControl;
