#pragma once

#include "HealthInfoOp.h"

#include <map>
#include <memory>

/// The operations of all view types, which the sensor map and its items share, and the settings by which the present
/// paint judges the cabinets.
class CHealthInfoOpManage
{
public:
    CHealthInfoOpManage();

    /// That of the store's view type.
    IHealthInfoOp* GetInfoOp() const;
    /// The cable error operation for a type that is no sensor category.
    static std::unique_ptr<IHealthInfoOp> CreateInfoOp(int nType);

    /// Takes the processor's present settings for the calls of GetState to come.
    void FetchSettings();
    int GetState(int nPort, int nPos) const { return GetInfoOp()->GetStateBy(m_settings, nPort, nPos); }

private:
    std::map<int, std::unique_ptr<IHealthInfoOp>> m_mapInfoOp;
    SHealthMonitorParam m_settings;
};
