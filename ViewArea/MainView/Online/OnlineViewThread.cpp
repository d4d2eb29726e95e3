/*
 * Compares the state of the controls with the online store and tells the view what differs. Each
 * pass handles the processor first and then the receivers: it reads the controls, compares the
 * result with the stored copy, and returns early if nothing changed. Otherwise it writes the store
 * before it emits, because slots read their data from there. For receivers the flags in
 * SRowChanges decide between one full refresh and narrower signals.
 */
#include "OnlineViewThread.h"

#include "Controls.h"
#include "OnlineViewData.h"
#include "Readings.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 2, 13, 14, 15, 16, 17, 23, 25};
constexpr int kProcessorTypeForm = 1;

SOnlineProcessorInfo ReadProcessor()
{
    SOnlineProcessorInfo info;
    info.strName = g_pPrcBasicControl->GetProcessorName();
    info.strType = g_pPrcBasicControl->GetProcessorType(kProcessorTypeForm);
    info.nPortCount = g_pOutputPortControl->GetPortCount();
    for (int nIndex = 0; nIndex < info.nPortCount; ++nIndex) {
        const int nPort = g_pOutputPortControl->GetPortInfo(nIndex).nPort;
        // Keyed by the port's own number, not by the index, so numbers with gaps keep their
        // places.
        info.ports.insert(nPort, {g_pOutputPortControl->IsPortOnline(nPort),
                                  static_cast<quint32>(g_pReceiverControl->GetReceiverCount(nPort))});
    }
    return info;
}

/// Turns the receiver records of one pass into rows, and looks up each cabinet type only once.
class CRowMaker
{
public:
    SOnlineReceiverRow operator()(const SReceiverMonitorInfo& record)
    {
        const int nTypeCode = record.GetCabinetTypeCode();
        SOnlineReceiverRow row;
        row.nPort = record.m_nPort;
        row.nPosition = record.m_nPosition;
        row.nReceiverType = record.m_nReceiverType;
        row.strTypeName = GetTypeName(nTypeCode, record.m_nReceiverType);
        row.nTypeCode = static_cast<quint32>(nTypeCode);
        row.strSerialNumber = QString::fromStdString(record.m_strSerialNumber);
        row.dCableErrorRate = GetCableErrorRate(record.m_nCableErrors, record.m_nCablePackets);
        row.bFahrenheit = m_bFahrenheit;
        row.bTemperatureValid = record.m_bHasTemperature;
        row.dTemperature = record.m_dTemperature;
        row.nWorkTime = record.m_nWorkTime;
        row.bAssociated = true;
        row.bSupported = record.m_bSupported;
        row.nReloadState = record.m_nReloadState;
        return row;
    }

private:
    QString GetTypeName(int nTypeCode, int nReceiverType)
    {
        // Both codes form the key, because the fallback name depends on the receiver type. The
        // reference stays valid, as nothing else is inserted before the return, and an entry that
        // is still empty counts as not yet found.
        QString& strName = m_mapTypeName[{nTypeCode, nReceiverType}];
        if (strName.isEmpty())
            strName = QString::fromStdString(g_pCabinetLibControl->GetCabinetParam(nTypeCode).strName);
        if (strName.isEmpty())
            strName = g_pReceiverControl->GetReceiverTypeName(nReceiverType);
        return strName;
    }

    // Read once per row maker, and DealReceiver creates a new one for each pass, so all rows of a
    // pass share one unit.
    const bool m_bFahrenheit = g_pPreferenceControl->IsFahrenheit();
    QMap<QPair<int, int>, QString> m_mapTypeName;
};

// The fields whose change calls for a full refresh. The result holds references into the row, so
// it must not outlive it.
auto GetIdentity(const SOnlineReceiverRow& row)
{
    return std::tie(row.nPort, row.nPosition, row.nReceiverType, row.nTypeCode, row.strTypeName, row.strSerialNumber,
                    row.bSupported);
}

/// What one pass found changed in any row.
struct SRowChanges
{
    // A new flag has to be added here as well, or DealReceiver returns before it stores the rows.
    bool IsAny() const { return bStructure || bReload || bCableError || bTemperature || bWorkTime; }

    /// A reading within the tolerance keeps its stored value, so that a slow drift still adds up to a change.
    void Compare(const SOnlineReceiverRow& stored, SOnlineReceiverRow& row)
    {
        // The flags only accumulate, so one differing row is enough, and a later equal row does
        // not reset them.
        bStructure |= GetIdentity(stored) != GetIdentity(row);
        bReload |= stored.nReloadState != row.nReloadState;
        bWorkTime |= stored.nWorkTime != row.nWorkTime;

        if (IsNearlyEqual(stored.dCableErrorRate, row.dCableErrorRate))
            row.dCableErrorRate = stored.dCableErrorRate;
        else
            bCableError = true;

        // A switch of the unit or of the validity must redraw the column even if the number stays
        // the same.
        if (IsNearlyEqual(stored.dTemperature, row.dTemperature) && stored.bFahrenheit == row.bFahrenheit &&
            stored.bTemperatureValid == row.bTemperatureValid)
            row.dTemperature = stored.dTemperature;
        else
            bTemperature = true;
    }

    bool bStructure = false;
    bool bReload = false;
    bool bCableError = false;
    bool bTemperature = false;
    bool bWorkTime = false;
};

} // namespace

COnlineViewThread::COnlineViewThread()
    : CObservingThread(
          {g_pPreferenceControl, g_pProjectManageControl, g_pProtocalControl, g_pRuntimeControl, g_pReceiverControl},
          kIgnoredMessages)
    , m_pData(COnlineViewData::GetInstance())
{
}

void COnlineViewThread::RunPass()
{
    DealProcessor();
    DealReceiver();
}

void COnlineViewThread::DealProcessor()
{
    SOnlineProcessorInfo stored;
    m_pData->GetProcessorInfo(stored);
    const SOnlineProcessorInfo info = ReadProcessor();

    // Looks at the count and the port numbers but not at their states. If port 1 of ports 0 and 1
    // goes offline, this is true, and the view refreshes its list without rebuilding the port
    // menu.
    const bool bSamePorts = info.nPortCount == stored.nPortCount && info.ports.keys() == stored.ports.keys();
    if (bSamePorts && info.strName == stored.strName && info.strType == stored.strType && info.ports == stored.ports)
        return;
    m_pData->SetProcessorInfo(info);
    emit UpdateProcessor(bSamePorts);
}

void COnlineViewThread::DealReceiver()
{
    QList<SOnlineReceiverRow> stored;
    m_pData->GetReceiverRows(stored);
    QList<SReceiverMonitorInfo> records;
    g_pReceiverControl->GetReceiverList(records);

    SRowChanges changes;
    // The fetch has already stored the new port, so the slot behind the signal finds it there. The
    // flag adds a full refresh, since another filter applies.
    if (m_pData->FetchPortIndex()) {
        changes.bStructure = true;
        emit UpdatePortSelect();
    }
    // The |= always makes the call. A short-circuiting || would skip the fetch after a port change
    // and leave the checked keys outdated.
    changes.bStructure |= m_pData->FetchCheckedKeys(!records.isEmpty());

    QList<SOnlineReceiverRow> rows;
    rows.reserve(records.size());
    std::transform(records.cbegin(), records.cend(), std::back_inserter(rows), CRowMaker());
    // Rows are paired by index, so receivers that swap places show up as changed identities. With
    // 3 stored rows and 4 new ones no pairing is tried, and the fresh readings are stored as they
    // are.
    if (rows.size() == stored.size()) {
        for (int i = 0; i < rows.size(); ++i)
            changes.Compare(stored.at(i), rows[i]);
    } else {
        changes.bStructure = true;
    }
    if (!changes.IsAny())
        return;

    m_pData->SetReceiverRows(rows);
    if (changes.bStructure) {
        emit UpdateReceiver();
        return;
    }
    // From here on the rows are the same receivers in the same order, so narrower updates suffice.
    // The checks are independent, and one pass may emit several signals.
    if (changes.bReload)
        emit UpdateReload();
    if (changes.bCableError)
        emit UpdateColData(RECEIVER_COLUMN_CABLE_ERROR);
    if (changes.bTemperature)
        emit UpdateColData(RECEIVER_COLUMN_TEMPERATURE);
    if (changes.bWorkTime)
        emit UpdateColData(RECEIVER_COLUMN_WORK_TIME);
}
