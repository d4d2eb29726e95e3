#include "InputsViewDataSendThread.h"

#include "InputSignalControl.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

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
    QMap<SSignalMask, SThreadSendData> lastEdits;
    for (const SThreadSendData& edit : edits)
        lastEdits.insert(edit.m_value1.value<SSignalMask>(), edit);

    for (auto it = lastEdits.cbegin(); it != lastEdits.cend(); ++it) {
        const SSignalRect rect = ToSignalRect(it->m_value2.toRectF());
        // The view learns of the host's rectangle only if the next refresh finds that it differs from the store's.
        if (bStoreToo && it->m_nType != INPUT_VIEW_HOST_RECT)
            m_store.SetLayerRect(it.key(), rect);
        g_pInputSignalControl->SetSignalLayerRect(it.key(), rect);
    }
}
