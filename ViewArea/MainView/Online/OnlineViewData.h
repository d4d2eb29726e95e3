#pragma once

#include "OnlineRecords.h"
#include "Store.h"

#include <QList>
#include <QPair>
#include <QReadWriteLock>

/// The online view's store: the processor and its receiver cards as the worker last saw them, and the port and the
/// receivers that the user chose. A choice reaches the runtime control, and is read back from it, under the store's
/// lock, so the worker can never put an older choice over a newer one.
class COnlineViewData : public CStore<COnlineViewData>
{
public:
    void GetProcessorInfo(SOnlineProcessorInfo& info) const;
    void SetProcessorInfo(const SOnlineProcessorInfo& info);

    void GetReceiverRows(QList<SOnlineReceiverRow>& rows) const;
    void SetReceiverRows(const QList<SOnlineReceiverRow>& rows);
    /// Keyed by port and position; of two rows with one key the later stays.
    void GetReceiverRowMap(QMap<QPair<int, int>, SOnlineReceiverRow>& map) const;

    /// A port number or kAllPorts.
    int GetPortIndex() const;
    void SetPortIndex(int nPort);

    void GetCheckedKeys(QList<SReceiverKey>& keys) const;
    /// Tells the runtime control nothing.
    void SetCheckedKeys(const QList<SReceiverKey>& keys);

    // Each of these hands the whole list to the runtime control once, changed or not.
    void AddCheckedKey(SReceiverKey key);
    void AddCheckedKeys(const QList<SReceiverKey>& keys);
    void RemoveCheckedKey(SReceiverKey key);
    void ReplaceCheckedKeys(const QList<SReceiverKey>& keys);
    void ResetCheckedKeys(bool bAll);

    // These take over what the host put into the runtime control, and answer whether that changed the store.
    bool FetchPortIndex();
    /// Without receivers nothing stays checked, in the control either.
    bool FetchCheckedKeys(bool bHasReceivers);

    void StartFirmwareReload(const QList<SReceiverSelection>& selection);

private:
    /// Expects the write lock to be held.
    void AppendAndSendKeys(const QList<SReceiverKey>& keys);

    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    SOnlineProcessorInfo m_processor;
    QList<SOnlineReceiverRow> m_listRow;
    int m_nPort = kAllPorts;
    QList<SReceiverKey> m_listChecked;
};
