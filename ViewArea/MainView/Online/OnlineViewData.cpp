/*
 * Keeps the online view's shared state behind one read-write lock. Getters copy the state out, so
 * a caller works on a snapshot and holds no lock afterwards. The user's choices are written to the
 * store and to the runtime control in one locked step, and the fetch methods take the same lock to
 * read them back and report a difference.
 */
#include "OnlineViewData.h"

#include "ReceiverControl.h"
#include "RuntimeControl.h"

#include <QSet>

#include <utility>

void COnlineViewData::GetProcessorInfo(SOnlineProcessorInfo& info) const
{
    const QReadLocker lock(&m_lock);
    info = m_processor;
}

void COnlineViewData::SetProcessorInfo(const SOnlineProcessorInfo& info)
{
    const QWriteLocker lock(&m_lock);
    m_processor = info;
}

void COnlineViewData::GetReceiverRows(QList<SOnlineReceiverRow>& rows) const
{
    const QReadLocker lock(&m_lock);
    rows = m_listRow;
}

void COnlineViewData::SetReceiverRows(const QList<SOnlineReceiverRow>& rows)
{
    const QWriteLocker lock(&m_lock);
    m_listRow = rows;
}

void COnlineViewData::GetReceiverRowMap(QMap<QPair<int, int>, SOnlineReceiverRow>& map) const
{
    const QReadLocker lock(&m_lock);
    map.clear();
    for (const SOnlineReceiverRow& row : m_listRow)
        map.insert({row.nPort, row.nPosition}, row);
}

int COnlineViewData::GetPortIndex() const
{
    const QReadLocker lock(&m_lock);
    return m_nPort;
}

void COnlineViewData::SetPortIndex(int nPort)
{
    const QWriteLocker lock(&m_lock);
    m_nPort = nPort;
    // Sent before the lock is released. Otherwise FetchPortIndex could run in between, read the
    // old port from the control and put it back into the store.
    g_pRuntimeControl->SetOnlinePortIndex(nPort);
}

void COnlineViewData::GetCheckedKeys(QList<SReceiverKey>& keys) const
{
    const QReadLocker lock(&m_lock);
    keys = m_listChecked;
}

void COnlineViewData::SetCheckedKeys(const QList<SReceiverKey>& keys)
{
    const QWriteLocker lock(&m_lock);
    m_listChecked = keys;
}

void COnlineViewData::AddCheckedKey(SReceiverKey key)
{
    AddCheckedKeys({key});
}

void COnlineViewData::AddCheckedKeys(const QList<SReceiverKey>& keys)
{
    const QWriteLocker lock(&m_lock);
    AppendAndSendKeys(keys);
}

void COnlineViewData::RemoveCheckedKey(SReceiverKey key)
{
    const QWriteLocker lock(&m_lock);
    m_listChecked.removeOne(key);
    g_pRuntimeControl->SetCheckedReceivers(m_listChecked);
}

void COnlineViewData::ReplaceCheckedKeys(const QList<SReceiverKey>& keys)
{
    const QWriteLocker lock(&m_lock);
    m_listChecked.clear();
    AppendAndSendKeys(keys);
}

void COnlineViewData::ResetCheckedKeys(bool bAll)
{
    const QWriteLocker lock(&m_lock);
    m_listChecked.clear();
    if (bAll) {
        // Takes the rows of all ports, whatever port is chosen. The const view keeps the loop from
        // detaching a list that shares its data with copies handed out earlier.
        for (const SOnlineReceiverRow& row : std::as_const(m_listRow))
            m_listChecked.append(row.GetKey());
    }
    g_pRuntimeControl->SetCheckedReceivers(m_listChecked);
}

bool COnlineViewData::FetchPortIndex()
{
    const QWriteLocker lock(&m_lock);
    const int nPort = g_pRuntimeControl->GetOnlinePortIndex();
    // exchange() stores the new port and returns the old one: with 2 stored and 5 in the control,
    // this call answers true and the next one false.
    return std::exchange(m_nPort, nPort) != nPort;
}

bool COnlineViewData::FetchCheckedKeys(bool bHasReceivers)
{
    const QWriteLocker lock(&m_lock);
    QList<SReceiverKey> keys;
    g_pRuntimeControl->GetCheckedReceivers(keys);
    // The control is emptied too, or the old keys would come back as checked once receivers appear
    // again.
    if (!bHasReceivers && !keys.isEmpty()) {
        keys.clear();
        g_pRuntimeControl->SetCheckedReceivers(keys);
    }
    // Lists compare element by element, so the same keys in another order also count as a change.
    return std::exchange(m_listChecked, keys) != keys;
}

void COnlineViewData::StartFirmwareReload(const QList<SReceiverSelection>& selection)
{
    g_pReceiverControl->ReloadFirmware(selection);
}

void COnlineViewData::AppendAndSendKeys(const QList<SReceiverKey>& keys)
{
    // The set spares a search through the list for each key and grows with it, so repeats within
    // keys are caught too. If (0, 1) is listed, adding (0, 1), (0, 2) and (0, 2) appends one key.
    QSet<SReceiverKey> listed(m_listChecked.cbegin(), m_listChecked.cend());
    listed.reserve(listed.size() + keys.size());
    for (const SReceiverKey key : keys) {
        if (listed.contains(key))
            continue;
        listed.insert(key);
        m_listChecked.append(key);
    }
    g_pRuntimeControl->SetCheckedReceivers(m_listChecked);
}
