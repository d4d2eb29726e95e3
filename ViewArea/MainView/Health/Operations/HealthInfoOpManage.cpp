/*
 * Builds one operation for each view type in advance and looks up the one for the store's present
 * view type at every call. FetchSettings has to run before a series of GetState calls, which then
 * all judge by the same copy of the limits.
 */
#include "HealthInfoOpManage.h"

#include "CableErrorInfoOp.h"
#include "FanInfoOp.h"
#include "HealthData.h"
#include "HealthRules.h"
#include "HumidityInfoOp.h"
#include "PowerInfoOp.h"
#include "TemperatureInfoOp.h"
#include "VoltageInfoOp.h"

CHealthInfoOpManage::CHealthInfoOpManage()
{
    // View types without a case of their own in CreateInfoOp also get an entry, with the cable
    // error operation.
    for (int nType = HEALTH_VIEW_CABLE; nType <= HEALTH_VIEW_VIDEO; ++nType)
        m_mapInfoOp.emplace(nType, CreateInfoOp(nType));
}

IHealthInfoOp* CHealthInfoOpManage::GetInfoOp() const
{
    const auto it = m_mapInfoOp.find(CHealthData::GetInstance()->GetViewType());
    // The constructor has filled the cable entry, so at() finds it and the result is not null.
    return (it != m_mapInfoOp.end() ? it->second : m_mapInfoOp.at(HEALTH_VIEW_CABLE)).get();
}

std::unique_ptr<IHealthInfoOp> CHealthInfoOpManage::CreateInfoOp(int nType)
{
    switch (nType) {
    case HEALTH_VIEW_FAN:
        return std::make_unique<CFanInfoOp>();
    case HEALTH_VIEW_HUMIDITY:
        return std::make_unique<CHumidityInfoOp>();
    case HEALTH_VIEW_POWER:
        return std::make_unique<CPowerInfoOp>();
    case HEALTH_VIEW_TEMPERATURE:
        return std::make_unique<CTemperatureInfoOp>();
    case HEALTH_VIEW_VOLTAGE:
        return std::make_unique<CVoltageInfoOp>();
    default:
        return std::make_unique<CCableErrorInfoOp>();
    }
}

void CHealthInfoOpManage::FetchSettings()
{
    m_settings = ReadHealthSettings();
}
