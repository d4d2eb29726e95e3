#pragma once

#include "HealthRecords.h"
#include "ObservableControl.h"

#include <QString>

/// The processor's identity and health monitoring settings.
class CORVANECONTROL_EXPORT CPrcBasicControl : public CObservableControl
{
public:
    virtual QString GetProcessorName() const = 0;
    /// The view area asks for form 1, the text shown to the user.
    virtual QString GetProcessorType(int nForm) const = 0;
    virtual void GetHealthMonitorParam(SHealthMonitorParam& param) const = 0;
};

extern CORVANECONTROL_EXPORT CPrcBasicControl* g_pPrcBasicControl;
