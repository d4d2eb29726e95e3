#pragma once

#include "CabinetParam.h"
#include "Store.h"
#include "ThreadSendData.h"

#include <QObject>
#include <QReadWriteLock>

/// The kinds of SThreadSendData in the colour gamut store's queue.
enum EnDynaSendType
{
    DYNA_SEND_INPUT = 0,   ///< nothing, and an SInputColorSpace
    DYNA_SEND_CABINET = 1, ///< the type code as uint, and an SCabinetColorSpace
};

/// The colour gamut view's copy of the input's colour space and of those of the selected cabinet types, and the queue
/// of their edits. Every operation locks for its own run and may be called from any thread.
class CDynaViewData : public QObject, public CStore<CDynaViewData>
{
    Q_OBJECT

public:
    SInputColorSpace GetInputColorSpace() const;
    void SetInputColorSpace(const SInputColorSpace& colorSpace);
    /// Only the type code and the colour space are filled in. The default record for a type that is not selected.
    SCabinetParam GetCabinetParam(uint nType) const;
    void SetCabinetColorSpace(uint nType, const SCabinetColorSpace& colorSpace);

    void AddSendData(int nType, const QVariant& value1, const QVariant& value2);
    /// False, leaving the argument alone, when the queue is empty. A taken edit counts as unsent until the next call.
    bool TakeSendData(SThreadSendData& data);
    bool HasUnsentEdits() const;
    /// Empties the queue; the refresh that it put off follows.
    void DropSendData();

    // These two read the controls and return true when nothing changed. While edits are unsent the controls are behind
    // the store, and reading them would take those edits back; the refresh is then put off.
    bool UpdateDynaColorParam();
    bool UpdateColorSpaces();
    /// Whether a refresh was put off since the last call.
    bool TakeRefreshPutOff();

signals:
    /// An edit was queued.
    void ActivateThread();

private:
    // With the write lock held.
    void Queue(const SThreadSendData& data);
    bool PutOffRefresh();

    mutable QReadWriteLock m_lock;
    SInputColorSpace m_inputColorSpace;
    QList<SCabinetParam> m_listCabinetParam;
    SColorGamut m_gamut;
    QList<SThreadSendData> m_listSendData;
    bool m_bSending = false;
    bool m_bRefreshPutOff = false;
};
