#include "InputsViewData.h"

#include "CanvasControl.h"
#include "InputSignalControl.h"

#include <utility>

namespace {

constexpr int kFlushDelayMs = 50;
constexpr int kMaxHeldRects = 20;

SInputSignalLayer ReadLayer(const SSignalMask& mask)
{
    return g_pInputSignalControl->GetSignalLayer(g_pInputSignalControl->GetSignalLayerId(mask));
}

bool IsSameLayer(const SInputSignalLayer& a, const SInputSignalLayer& b)
{
    const auto fields = [](const SInputSignalLayer& r) {
        return std::tie(r.id, r.nZOrder, r.nX, r.nY, r.nWidth, r.nHeight, r.bLocked, r.nReserved);
    };
    return fields(a) == fields(b);
}

} // namespace

CInputsViewData::CInputsViewData()
{
    RegisterSignalMetaTypes();
    qRegisterMetaType<EnInputViewDataTypes>();
    qRegisterMetaType<QList<SThreadSendData>>();

    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kFlushDelayMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &CInputsViewData::ReleaseHeldRects);
}

SInputSignalLayout CInputsViewData::GetLayout() const
{
    const QReadLocker locker(&m_lock);
    return m_layout;
}

void CInputsViewData::SetLayout(const SInputSignalLayout& layout)
{
    const QWriteLocker locker(&m_lock);
    m_layout = layout;
}

SInputSignalLayer CInputsViewData::GetLayer(const SSignalMask& mask) const
{
    const QReadLocker locker(&m_lock);
    return m_mapLayer.value(mask);
}

void CInputsViewData::SetLayer(const SSignalMask& mask, const SInputSignalLayer& layer)
{
    const QWriteLocker locker(&m_lock);
    m_mapLayer.insert(mask, layer);
}

void CInputsViewData::SetLayerRect(const SSignalMask& mask, const SSignalRect& rect)
{
    const QWriteLocker locker(&m_lock);
    SInputSignalLayer& layer = m_mapLayer[mask];
    std::tie(layer.nX, layer.nY, layer.nWidth, layer.nHeight) = std::tie(rect.nX, rect.nY, rect.nWidth, rect.nHeight);
}

void CInputsViewData::SetLayerMap(const QMap<SSignalMask, SInputSignalLayer>& layers)
{
    const QWriteLocker locker(&m_lock);
    m_mapLayer = layers;
}

QMap<SSignalMask, SInputSignalLayer> CInputsViewData::GetLayerMap() const
{
    const QReadLocker locker(&m_lock);
    return m_mapLayer;
}

QMap<SSignalMask, QString> CInputsViewData::GetSignalNames() const
{
    const QReadLocker locker(&m_lock);
    return m_mapName;
}

QSize CInputsViewData::GetCanvasSize() const
{
    const QReadLocker locker(&m_lock);
    return m_canvasSize;
}

void CInputsViewData::SetCanvasSize(QSize size)
{
    const QWriteLocker locker(&m_lock);
    m_canvasSize = size;
}

bool CInputsViewData::HasPendingData() const
{
    const QReadLocker locker(&m_lock);
    return m_bPending;
}

void CInputsViewData::SetData(int nType, const QVariant& value1, const QVariant& value2)
{
    QWriteLocker locker(&m_lock);
    m_bPending = true;
    if (nType == INPUT_VIEW_LAYER || nType == INPUT_VIEW_HOST_RECT) {
        if (!m_flushTimer.isActive())
            m_flushTimer.start();
        m_listHeldRects.append({nType, value1, value2});
        if (m_listHeldRects.size() <= kMaxHeldRects)
            return;
        QueueHeldRects(nType);
    } else {
        m_listSend.append({nType, value1, value2});
    }
    locker.unlock();
    emit ActivateThread();
}

void CInputsViewData::ReleaseHeldRects()
{
    QWriteLocker locker(&m_lock);
    if (m_listHeldRects.isEmpty())
        return;
    QueueHeldRects(m_listHeldRects.constFirst().m_nType);
    locker.unlock();
    emit ActivateThread();
}

void CInputsViewData::QueueHeldRects(int nDecidingType)
{
    m_listSend.append({INPUT_VIEW_LAYER_BATCH, nDecidingType != INPUT_VIEW_HOST_RECT,
                       QVariant::fromValue(std::exchange(m_listHeldRects, {}))});
}

void CInputsViewData::DropSendData()
{
    const QWriteLocker locker(&m_lock);
    m_listSend.clear();
    m_listHeldRects.clear();
    m_bPending = false;
}

bool CInputsViewData::TakeSendData(SThreadSendData& data)
{
    const QWriteLocker locker(&m_lock);
    if (m_listSend.isEmpty()) {
        m_bPending = !m_listHeldRects.isEmpty();
        return false;
    }
    data = m_listSend.takeFirst();
    return true;
}

bool CInputsViewData::TakeSendData(int& nType, QVariant& value1, QVariant& value2)
{
    SThreadSendData data;
    if (!TakeSendData(data))
        return false;
    std::tie(nType, value1, value2) = std::tie(data.m_nType, data.m_value1, data.m_value2);
    return true;
}

int CInputsViewData::RefreshData()
{
    int nChanged = 0;
    const SInputSignalLayout layout = g_pInputSignalControl->GetSignalLayout();
    if (layout == GetLayout()) {
        // The names are read even when a layer changed, so that one pass brings both.
        const bool bLayersChanged = RefreshLayers(layout);
        nChanged = RefreshNames(layout) || bLayersChanged ? INPUT_VIEW_LAYER : 0;
    } else {
        ReadLayout(layout);
        nChanged = INPUT_VIEW_LAYOUT;
    }

    const QSize canvasSize = g_pCanvasControl->GetCanvasRect().size();
    if (canvasSize != GetCanvasSize()) {
        SetCanvasSize(canvasSize);
        nChanged |= INPUT_VIEW_CANVAS_SIZE;
    }
    return nChanged;
}

void CInputsViewData::ReadLayout(const SInputSignalLayout& layout)
{
    // The records come first and all at once, so that a rebuild meanwhile finds no signal without one.
    QMap<SSignalMask, SInputSignalLayer> layers;
    QMap<SSignalMask, QString> names;
    for (const SSignalMask& mask : layout.masks) {
        layers.insert(mask, ReadLayer(mask));
        names.insert(mask, g_pInputSignalControl->GetSignalName(mask));
    }
    const QWriteLocker locker(&m_lock);
    m_mapLayer = layers;
    m_mapName = names;
    m_layout = layout;
}

bool CInputsViewData::RefreshLayers(const SInputSignalLayout& layout)
{
    bool bChanged = false;
    for (const SSignalMask& mask : layout.masks) {
        const SInputSignalLayer layer = ReadLayer(mask);
        if ((layer.nWidth == 0 && layer.nHeight == 0) || IsSameLayer(layer, GetLayer(mask)))
            continue;
        SetLayer(mask, layer);
        bChanged = true;
    }
    return bChanged;
}

bool CInputsViewData::RefreshNames(const SInputSignalLayout& layout)
{
    QMap<SSignalMask, QString> names;
    for (const SSignalMask& mask : layout.masks)
        names.insert(mask, g_pInputSignalControl->GetSignalName(mask));
    const QWriteLocker locker(&m_lock);
    if (names == m_mapName)
        return false;
    m_mapName = names;
    return true;
}
