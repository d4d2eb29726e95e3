/*
 * Judges the placed cabinets by the checks that are switched on and keeps the findings as a sorted
 * list of rows. RebuildReport collects them in m_listNextReport without the report lock, reading
 * values through GetSensorValue and grading them with GetSeverity, then swaps the list in and
 * sorts it under that lock. Sorting and identifying work on the finished list under the same lock,
 * so its rows change only while no reader holds it.
 */
#include "HealthData.h"

#include "CabinetParam.h"
#include "HealthRules.h"

#include <algorithm>
#include <utility>

namespace {

/// Higher than the sensor page's, which warns earlier than the report.
constexpr double kCableWarningRate = 0.00999;

/// The names of cabinet types, each looked up only once.
class CTypeNames
{
public:
    QString Get(int nType)
    {
        auto it = m_mapName.find(nType);
        if (it == m_mapName.end())
            it = m_mapName.insert(nType, QString::fromStdString(FindCabinetParam(nType).strName));
        return *it;
    }

private:
    QHash<int, QString> m_mapName;
};

int GetSortKey(const SHealthReportItem& row, int nFlags)
{
    // Severity wins when both bits are set. With neither, the key is 0 for both rows and the alert
    // type decides.
    if ((nFlags & SORT_BY_SEVERITY) != 0)
        return row.nSeverity;
    return (nFlags & SORT_BY_PORT) != 0 ? row.nPort : 0;
}

} // namespace

void CHealthData::RebuildReport()
{
    QMap<QUuid, SHealthPlacement> placements;
    GetCabinetPlacements(placements);
    CTypeNames typeNames;
    for (int nAlertType = 0; nAlertType < ALERT_ALL; ++nAlertType) {
        if (!IsCategoryChecked(nAlertType))
            continue;
        for (const SHealthPlacement& cabinet : std::as_const(placements)) {
            QVariant value;
            if (!GetSensorValue(nAlertType, cabinet.nPort, cabinet.nPosition, value))
                continue;
            const int nSeverity = GetSeverity(nAlertType, value);
            if (nSeverity == SEVERITY_NORMAL)
                continue;

            auto* pRow = new SHealthReportItem{nAlertType, nSeverity, {}, cabinet.nPort, cabinet.nPosition, {}};
            AddReportItem(pRow);
            FillFromRecord(*pRow);
            if (int nType = 0; FindCabinetType(cabinet.nPort, cabinet.nPosition, nType))
                pRow->strTypeName = typeNames.Get(nType);
        }
    }

    // Only now, so that the report page does not wait while a whole wall is judged.
    {
        const QWriteLocker lock(&m_reportLock);
        m_listReport.swap(m_listNextReport);
        SortRows(m_nSortFlags);
    }
    // These are the previous report's rows. Readers keep the lock while they use a row, so none is
    // in use once the swap is done. The exchange leaves the member empty for the next rebuild.
    qDeleteAll(std::exchange(m_listNextReport, {}));
    emit NotifyReportView();
    emit NotifyToolBar(GetAlarmCount());
}

void CHealthData::AddReportItem(SHealthReportItem* pItem)
{
    m_listNextReport.append(pItem);
}

bool CHealthData::IsCategoryChecked(int nAlertType) const
{
    const auto& voltages = m_settings.voltages;
    const auto& supplies = m_settings.powerChecks;
    switch (nAlertType) {
    case ALERT_TEMPERATURE:
        return m_settings.bTemperatureCheck;
    case ALERT_HUMIDITY:
        return m_settings.bHumidityCheck;
    case ALERT_VOLTAGE:
        return std::any_of(voltages.begin(), voltages.end(), [](const auto& window) { return window.bEnabled; });
    case ALERT_POWER:
        return std::find(supplies.begin(), supplies.end(), true) != supplies.end();
    case ALERT_FAN:
        return m_settings.bFanCheck;
    default:
        return m_settings.bCableCheck;
    }
}

bool CHealthData::GetSensorValue(int nAlertType, int nPort, int nPos, QVariant& value) const
{
    const auto read = [&](auto info, auto pGetter) {
        const bool bFound = (this->*pGetter)(nPort, nPos, info);
        // This is set even when the lookup failed, then with a default struct, so callers must go
        // by the result.
        value.setValue(info);
        return bFound;
    };
    switch (nAlertType) {
    case ALERT_TEMPERATURE:
    case ALERT_HUMIDITY:
        value = nAlertType == ALERT_TEMPERATURE ? GetTemperature(nPort, nPos) : GetHumidity(nPort, nPos);
        // kNoRecord is -1 and kNoSensor is -2, so both fail here. So does a reading of 0 or below:
        // a temperature of -5 gives no row.
        return value.toDouble() > 0.0;
    case ALERT_VOLTAGE:
        return read(SVoltageInfo(), &CHealthData::GetVoltageInfo);
    case ALERT_POWER:
        return read(SPowerInfo(), &CHealthData::GetPowerInfo);
    case ALERT_FAN:
        return read(SFanInfo(), &CHealthData::GetFanInfo);
    case ALERT_CABLE:
        return read(SCableError(), &CHealthData::GetCableError);
    default:
        return false;
    }
}

int CHealthData::GetSeverity(int nAlertType, const QVariant& value) const
{
    switch (nAlertType) {
    case ALERT_TEMPERATURE:
        return JudgeAgainstLimit(value.toDouble(), m_settings.nTemperatureLimit);
    case ALERT_HUMIDITY:
        return JudgeAgainstLimit(value.toDouble(), m_settings.nHumidityLimit);
    case ALERT_VOLTAGE:
        return GetVoltageSeverity(value);
    case ALERT_POWER:
        return GetPowerSeverity(value);
    case ALERT_FAN:
        return JudgeFans(value.value<SFanInfo>());
    case ALERT_CABLE:
        return GetCableErrorSeverity(value);
    default:
        return SEVERITY_NORMAL;
    }
}

int CHealthData::GetVoltageSeverity(const QVariant& value) const
{
    return JudgeVoltages(value.value<SVoltageInfo>(), m_settings);
}

int CHealthData::GetPowerSeverity(const QVariant& value)
{
    return JudgePowerSupplies(value.value<SPowerInfo>());
}

int CHealthData::GetCableErrorSeverity(const QVariant& value)
{
    return JudgeCable(value.value<SCableError>(), kCableWarningRate);
}

int CHealthData::GetAlarmCount() const
{
    // This comes first because GetMismatchCount takes the records lock, and no two locks may be
    // held at once. 3 rows and 2 mismatching inputs give 5.
    const int nMismatches = GetMismatchCount();
    const QReadLocker lock(&m_reportLock);
    return m_listReport.size() + nMismatches;
}

void CHealthData::SetSortFlags(int nFlags)
{
    const QWriteLocker lock(&m_reportLock);
    m_nSortFlags = nFlags;
}

void CHealthData::SortReport(int nFlags)
{
    const QWriteLocker lock(&m_reportLock);
    // m_nSortFlags stays as it is, so the next rebuild sorts by the stored flags again.
    SortRows(nFlags);
}

void CHealthData::SortRows(int nFlags)
{
    std::stable_sort(m_listReport.begin(), m_listReport.end(), [nFlags](const auto* pFirst, const auto* pSecond) {
        // The arguments are swapped: the first row goes before the second when the second belongs
        // after it. Rows that tie in key and alert type keep their order.
        return CompareReportItems(pSecond, pFirst, nFlags);
    });
}

bool CHealthData::CompareReportItems(const SHealthReportItem* pA, const SHealthReportItem* pB, int nFlags)
{
    const int nKeyA = GetSortKey(*pA, nFlags);
    const int nKeyB = GetSortKey(*pB, nFlags);
    // Ties go by rising alert type in either direction. The strict > answers false both ways for
    // equal rows, as std::stable_sort requires.
    if (nKeyA == nKeyB)
        return pA->nAlertType > pB->nAlertType;
    // With only SORT_ASCENDING set, keys 3 and 1 give true, so A goes after B; keys 1 and 3 test
    // SORT_DESCENDING and give false.
    return (nFlags & (nKeyA > nKeyB ? SORT_ASCENDING : SORT_DESCENDING)) != 0;
}

std::optional<bool> CHealthData::ToggleIdentify(const SHealthReportItem& row)
{
    const QWriteLocker lock(&m_reportLock);
    // The row is matched by value, since a rebuild replaces the row objects.
    const auto it = std::find_if(m_listReport.cbegin(), m_listReport.cend(), [&](const SHealthReportItem* pRow) {
        return pRow->nAlertType == row.nAlertType && pRow->nPort == row.nPort && pRow->nPosition == row.nPosition;
    });
    if (it == m_listReport.cend())
        return std::nullopt;

    const bool bOn = (*it)->nIdentifyState != IDENTIFY_ON;
    // Only the found row can go on. Another row of the same card, with a different alert type, is
    // switched off like the rest.
    for (SHealthReportItem* pRow : std::as_const(m_listReport))
        pRow->nIdentifyState = bOn && pRow == *it ? IDENTIFY_ON : IDENTIFY_OFF;
    return bOn;
}
