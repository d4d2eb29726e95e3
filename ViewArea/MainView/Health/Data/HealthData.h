#pragma once

#include "Store.h"
#include "Subject.h"

#include <QObject>

/// The pages of the health view.
enum EnHealthViewType
{
    HEALTH_VIEW_CABLE = 0,
    HEALTH_VIEW_FAN = 1,
    HEALTH_VIEW_HUMIDITY = 2,
    HEALTH_VIEW_POWER = 3,
    HEALTH_VIEW_TEMPERATURE = 4,
    HEALTH_VIEW_VOLTAGE = 5,
    HEALTH_VIEW_REPORT = 6,
    HEALTH_VIEW_VIDEO = 7,
};

/// The health view's store.
class CHealthData : public QObject, public CSubject, public CStore<CHealthData>
{
    Q_OBJECT

public:
    int GetViewType() const { return m_nViewType; }
    /// Tells the observers of a change. GUI thread only.
    void SetViewType(int nType);

private:
    int m_nViewType = HEALTH_VIEW_VIDEO;
};
