#include "ToolBarData.h"

#include "PrcBasicControl.h"
#include "PrcOtherControl.h"
#include "RuntimeControl.h"

#include <tuple>
#include <utility>

namespace {

/// The flags that the store maintains, of an SHealthSetting or an SHealthMonitorParam.
template <class TSettings>
auto TieCategoryFlags(TSettings& settings)
{
    return std::tie(settings.bInputCheck, settings.bCableCheck, settings.bTemperatureCheck, settings.bHumidityCheck,
                    settings.voltages[0].bEnabled, settings.voltages[1].bEnabled, settings.powerChecks[0],
                    settings.powerChecks[1], settings.bFanCheck);
}

/// Stores the values; true when they were the stored ones already.
template <class TStored, class TValues>
bool Adopt(TStored stored, const TValues& values)
{
    const bool bSame = stored == values;
    stored = values;
    return bSame;
}

} // namespace

SUndoRedoInfo SUndoRedoInfo::Read()
{
    return {g_pRuntimeControl->CanUndo(), g_pRuntimeControl->CanRedo(), g_pRuntimeControl->GetUndoText(),
            g_pRuntimeControl->GetRedoText()};
}

void CToolBarData::SetLayerName(const QString& strName)
{
    if (!strName.isNull())
        Set(m_lock, m_strLayerName, strName);
}

bool CToolBarData::CheckHealthState()
{
    SHealthMonitorParam param;
    g_pPrcBasicControl->GetHealthMonitorParam(param);

    // Settings with everything off equal the initial zeros, yet the toolbar has to hear of them once.
    const bool bReportedBefore = std::exchange(m_bHealthReported, true);
    const QWriteLocker locker(&m_lockHealth);
    return Adopt(TieCategoryFlags(m_healthSetting), TieCategoryFlags(param)) && bReportedBefore;
}

bool CToolBarData::CheckOSCMState()
{
    const QWriteLocker locker(&m_lockOSCM);
    return Adopt(std::tie(m_nOSCMSelectMode, m_nOSCMColor, m_bOSCMChanged),
                 std::tuple{g_pRuntimeControl->GetOSCMSelectMode(), g_pRuntimeControl->GetOSCMColor(),
                            g_pRuntimeControl->IsOSCMChanged()});
}

bool CToolBarData::CheckDynaState()
{
    const QWriteLocker locker(&m_lockTestPattern);
    return Adopt(std::tie(m_bTestPattern, m_nTestPatternColor),
                 std::tuple{g_pPrcOtherControl->IsTestPattern(), g_pPrcOtherControl->GetTestPatternColor()});
}
