/*
 * Answers questions about the store by copying values out under a lock, so callers get no
 * reference into the maps. ReadRecord is the getters' path to a card's record: each hands it a
 * small function that copies what it needs. GetTemperature and GetHumidity then turn a failed
 * lookup or a missing sensor into a negative code.
 */
#include "HealthData.h"

#include "HealthRules.h"

#include <algorithm>

namespace {

double ToValueOrCode(bool bHasRecord, const SSensorReading& reading)
{
    if (!bHasRecord)
        return CHealthData::kNoRecord;
    return reading.bPresent ? reading.dValue : CHealthData::kNoSensor;
}

template <class TEntry, class TValue, std::size_t nCount>
void CopyChannels(const std::map<int, TEntry>& table, TValue TEntry::*pValue, std::array<bool, nCount>& present,
                  std::array<TValue, nCount>& values)
{
    for (const auto& [nChannel, entry] : table) {
        // The arrays have a fixed length that operator[] does not check, so a channel outside 0 to
        // nCount - 1 is skipped. Slots without an entry keep the caller's values.
        if (nChannel < 0 || nChannel >= static_cast<int>(nCount))
            continue;
        present[nChannel] = entry.m_bPresent;
        values[nChannel] = entry.*pValue;
    }
}

} // namespace

CHealthData::CHealthData()
{
    qRegisterMetaType<SFanInfo>();
    qRegisterMetaType<SPowerInfo>();
    qRegisterMetaType<SVoltageInfo>();
    qRegisterMetaType<SCableError>();
}

CHealthData::~CHealthData()
{
    // The list holds raw pointers. RebuildReport empties m_listNextReport before it ends, so only
    // this list has rows to free.
    qDeleteAll(m_listReport);
}

void CHealthData::SetViewType(int nType)
{
    if (nType == m_nViewType)
        return;
    m_nViewType = nType;
    Notify(MSG_REFRESH);
}

void CHealthData::SetReportContent(int nContent)
{
    // There is no test for a change here, unlike in SetViewType: setting the same content again
    // still signals.
    m_nReportContent = nContent;
    emit NotifyReportView();
}

void CHealthData::GetCabinetPlacements(QMap<QUuid, SHealthPlacement>& map) const
{
    const QReadLocker lock(&m_cabinetsLock);
    map = m_mapPlacement;
}

bool CHealthData::FindCabinetType(int nPort, int nPos, int& nType) const
{
    const QReadLocker lock(&m_cabinetsLock);
    const auto it = m_mapCabinetType.find({nPort, nPos});
    if (it == m_mapCabinetType.end())
        return false;
    nType = *it;
    return true;
}

bool CHealthData::GetInputCheck(const SSignalMask& mask, SHealthInputCheck& check) const
{
    const QReadLocker lock(&m_recordsLock);
    // The passed check doubles as the default, so it stays as it was when the mask is unknown.
    check = m_mapInput.value(mask, check);
    return m_mapInput.contains(mask);
}

bool CHealthData::IsInputMismatch(const SSignalMask& mask) const
{
    SHealthInputCheck check;
    return GetInputCheck(mask, check) && IsFormatMismatch(check);
}

QList<SSignalMask> CHealthData::GetInputMasks() const
{
    const QReadLocker lock(&m_recordsLock);
    return m_mapInput.keys();
}

int CHealthData::GetMismatchCount() const
{
    const QReadLocker lock(&m_recordsLock);
    return static_cast<int>(std::count_if(m_mapInput.begin(), m_mapInput.end(), IsFormatMismatch));
}

template <class TRead>
bool CHealthData::ReadRecord(int nPort, int nPos, TRead read) const
{
    // The function runs under this lock, which is not recursive, so it must not call a getter that
    // takes m_recordsLock again. Without a record it does not run, and the caller's output stays
    // untouched.
    const QReadLocker lock(&m_recordsLock);
    const auto itPort = m_mapRecord.find(nPort);
    if (itPort == m_mapRecord.end())
        return false;
    const auto itCard = itPort->find(nPos);
    if (itCard == itPort->end())
        return false;
    read(*itCard);
    return true;
}

double CHealthData::GetTemperature(int nPort, int nPos) const
{
    SSensorReading reading;
    // ToValueOrCode takes the reading by reference and looks at it only after the getter has
    // filled it, so the order in which the two arguments are evaluated does not matter.
    return ToValueOrCode(GetTemperatureSensor(nPort, nPos, reading), reading);
}

double CHealthData::GetHumidity(int nPort, int nPos) const
{
    SSensorReading reading;
    return ToValueOrCode(GetHumiditySensor(nPort, nPos, reading), reading);
}

bool CHealthData::GetTemperatureSensor(int nPort, int nPos, SSensorReading& reading) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) { reading = {card.m_bHasTemperature, card.m_dTemperature}; });
}

bool CHealthData::GetHumiditySensor(int nPort, int nPos, SSensorReading& reading) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) { reading = {card.m_bHasHumidity, card.m_dHumidity}; });
}

bool CHealthData::GetVoltageInfo(int nPort, int nPos, SVoltageInfo& info) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) {
        CopyChannels(card.m_mapVoltages, &SVoltageEntry::m_dVolts, info.present, info.volts);
    });
}

bool CHealthData::GetPowerInfo(int nPort, int nPos, SPowerInfo& info) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) {
        CopyChannels(card.m_mapPowers, &SPowerEntry::m_bOk, info.present, info.ok);
    });
}

bool CHealthData::GetFanInfo(int nPort, int nPos, SFanInfo& info) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) {
        CopyChannels(card.m_mapFans, &SFanEntry::m_nSpeed, info.present, info.speeds);
    });
}

bool CHealthData::GetCableError(int nPort, int nPos, SCableError& error) const
{
    return ReadRecord(nPort, nPos, [&](const auto& card) { error = {card.m_nCableErrors, card.m_nCablePackets}; });
}

void CHealthData::FillFromRecord(SHealthReportItem& row) const
{
    // The result is ignored: a row whose card has no record keeps the serial number and identify
    // state it came with.
    ReadRecord(row.nPort, row.nPosition, [&](const auto& card) {
        row.strSerialNumber = QString::fromStdString(card.m_strSerialNumber);
        row.nIdentifyState = card.m_bIdentify ? IDENTIFY_ON : IDENTIFY_OFF;
    });
}
