#pragma once

#include "OutputPortControl.h"
#include "SimControl.h"

/// The simulated output ports. Cabinets can be added to any port that exists, online or not.
class CSimOutputPortControl : public CSimControl<COutputPortControl, SUBJECT_OUTPUT_PORT>
{
public:
    using CSimControl::CSimControl;

    int GetPortCount() const override { return Get(m_state.equipment.ports).size(); }
    SOutputPortInfo GetPortInfo(int nIndex) const override;
    QColor GetPortColor(int nPort) const override;
    bool IsPortOnline(int nPort) const override;
    bool IsPortUnavailable(int nPort, int /*nReason*/) const override { return !GetPorts().contains(nPort); }
    void SetAddCabinetPort(int nPort, bool bAdding) override { Set(m_nAddPort, bAdding ? nPort : kNoPort); }
    /// kNoPort while no cabinets are being added.
    int GetAddCabinetPort() const { return Get(m_nAddPort); }

    /// The port numbers in index order.
    QList<int> GetPorts() const;
    /// New ports are online. The receivers and the current port stay as they are.
    void SetPorts(const QList<int>& ports);
    void SetPortOnline(int nPort, bool bOnline);

private:
    int m_nAddPort = kNoPort;
};
