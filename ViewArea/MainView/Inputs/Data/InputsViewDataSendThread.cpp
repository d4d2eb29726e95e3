#include "InputsViewDataSendThread.h"

#include "InputSignalControl.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

/// Far beyond any canvas, yet small enough that sums of coordinates stay within an int.
constexpr double kMaxCoordinate = 1 << 24;

int Truncate(double dValue)
{
    return std::isnan(dValue) ? 0 : static_cast<int>(std::clamp(dValue, -kMaxCoordinate, kMaxCoordinate));
}

SSignalRect ToSignalRect(const QRectF& rect)
{
    return {Truncate(rect.x()), Truncate(rect.y()), Truncate(rect.width()), Truncate(rect.height())};
}

} // namespace

CInputsViewDataSendThread::CInputsViewDataSendThread()
{
    connect(&m_store, &CInputsViewData::ActivateThread, this, &CBaseThread::ActivateThread, Qt::DirectConnection);
}

bool CInputsViewDataSendThread::SendNext()
{
    SThreadSendData data;
    if (!m_store.TakeSendData(data))
        return false;
    if (data.m_nType == INPUT_VIEW_LAYOUT)
        SendLayout(data.m_value2.value<SInputSignalLayout>());
    else if (data.m_nType == INPUT_VIEW_LAYER_BATCH)
        SendBatch(data.m_value2.value<QList<SThreadSendData>>(), data.m_value1.toBool());
    return true;
}

void CInputsViewDataSendThread::SendLayout(const SInputSignalLayout& layout)
{
    m_store.SetLayout(layout);
    g_pInputSignalControl->SetSignalLayout(layout);
}

void CInputsViewDataSendThread::SendBatch(const QList<SThreadSendData>& edits, bool bStoreToo)
{
    // By signal, and of a signal placed more than once by layer: an item names its own, the host only the signal.
    std::map<std::pair<SSignalMask, QUuid>, SThreadSendData> lastEdits;
    for (const SThreadSendData& edit : edits) {
        const QUuid id = edit.m_value1.userType() == qMetaTypeId<SSignalLayerKey>()
                             ? edit.m_value1.value<SSignalLayerKey>().id
                             : QUuid();
        lastEdits[{edit.m_value1.value<SSignalMask>(), id}] = edit;
    }

    for (const auto& [key, edit] : lastEdits) {
        const auto& [mask, id] = key;
        const SSignalRect rect = ToSignalRect(edit.m_value2.toRectF());
        // The view learns of the host's rectangle only if the next refresh finds that it differs from the store's.
        const bool bStore = bStoreToo && edit.m_nType != INPUT_VIEW_HOST_RECT;
        if (id.isNull()) {
            if (bStore)
                m_store.SetLayerRect(mask, rect);
            g_pInputSignalControl->SetSignalLayerRect(mask, rect);
        } else {
            if (bStore)
                m_store.SetPlacedLayerRect(id, rect);
            g_pInputSignalControl->SetLayerRect(id, rect);
        }
    }
}
