#pragma once

#include "PrcBasicControl.h"
#include "SimControl.h"

/// The simulated processor's identity and health monitoring settings.
class CSimPrcBasicControl : public CSimControl<CPrcBasicControl, SUBJECT_PRC_BASIC>
{
public:
    using CSimControl::CSimControl;

    QString GetProcessorName() const override { return Get(m_state.equipment.strProcessorName); }
    void SetProcessorName(const QString& strName);
    QString GetProcessorType(int nForm) const override;
    void GetHealthMonitorParam(SHealthMonitorParam& param) const override { param = Get(m_state.equipment.health); }
    /// Always counts as a change.
    void SetHealthMonitorParam(const SHealthMonitorParam& param);
};
