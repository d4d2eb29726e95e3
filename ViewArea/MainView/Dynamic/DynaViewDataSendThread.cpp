/*
 * Moves queued edits from the store to the controls, one per SendNext(). The store's lock is
 * released again before a control is called, so a slow write does not block the store.
 */
#include "DynaViewDataSendThread.h"

#include "CabinetControl.h"
#include "DynaColorControl.h"
#include "DynaViewData.h"

CDynaViewDataSendThread::CDynaViewDataSendThread(QObject* parent)
    : CDataSendThread(parent)
    , m_pData(CDynaViewData::GetInstance())
{
}

bool CDynaViewDataSendThread::HasUnsentEdits() const
{
    return m_pData->HasUnsentEdits();
}

void CDynaViewDataSendThread::DropUnsent()
{
    m_pData->DropSendData();
}

bool CDynaViewDataSendThread::SendNext()
{
    SThreadSendData data;
    if (!m_pData->TakeSendData(data))
        return false;
    if (data.m_nType == DYNA_SEND_INPUT)
        g_pDynaColorControl->SetInputColorSpace(data.m_value2.value<SInputColorSpace>());
    else if (data.m_nType == DYNA_SEND_CABINET)
        g_pCabinetControl->SetCabinetColorSpace(data.m_value1.toUInt(), data.m_value2.value<SCabinetColorSpace>());
    // True means that an edit was taken, of whatever kind, not that more are waiting.
    return true;
}
