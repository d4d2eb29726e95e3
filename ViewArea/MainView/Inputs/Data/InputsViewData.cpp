/*
 * Holds what the inputs view shows and the edits on their way to the control, all under one
 * read-write lock. Edits enter through SetData: rectangles wait in a held list until the timer
 * fires or the list overflows, then move to the send queue as one batch, while other edits go
 * there at once. TakeSendData drains that queue. In the other direction RefreshData compares the
 * control's layout with the stored one, then replaces everything or updates layers and names. The
 * lock is not recursive, so a method holding it must not call one that takes it.
 */
#include "InputsViewData.h"

#include "CanvasControl.h"
#include "InputSignalControl.h"

#include <utility>
#include <vector>

namespace {

constexpr int kFlushDelayMs = 50;
constexpr int kMaxHeldRects = 20;

/// The layer of each place of the layout, as the control holds them: a signal's n-th place shows its n-th layer, or its
/// first where the control knows fewer. Gives the record of each signal's first layer too.
std::vector<SInputSignalLayer> ReadPlacedLayers(const SInputSignalLayout& layout,
                                                QMap<SSignalMask, SInputSignalLayer>& firstLayers)
{
    QMap<SSignalMask, QList<QUuid>> ids; // read once per signal, however often it is placed
    QMap<SSignalMask, int> ranks;
    std::vector<SInputSignalLayer> layers;
    layers.reserve(layout.masks.size());
    for (const SSignalMask& mask : layout.masks) {
        auto it = ids.find(mask);
        if (it == ids.end())
            it = ids.insert(mask, g_pInputSignalControl->GetSignalLayerIds(mask));
        // Counts the earlier places of the same signal. With the places A, B, A and two layers
        // known for A, the third place has rank 1 and gets A's second layer; with one known, it
        // gets the first again. With none, the control is asked for the null id.
        const int nRank = ranks[mask]++;
        layers.push_back(g_pInputSignalControl->GetSignalLayer(nRank < it->size() ? it->at(nRank) : it->value(0)));
        if (nRank == 0)
            firstLayers.insert(mask, layers.back());
    }
    return layers;
}

// Both sides must be zero. RefreshLayers keeps the record it has rather than take one like this.
bool IsWithoutSize(const SInputSignalLayer& layer)
{
    return layer.nWidth == 0 && layer.nHeight == 0;
}

// A field that is missing from this list can change without a refresh noticing it.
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

    // The converter lets a variant that holds a layer key be read as a plain mask, which the send
    // worker does with every rectangle edit. Qt accepts a converter for a pair of types only once,
    // hence the check.
    qRegisterMetaType<SSignalLayerKey>();
    if (!QMetaType::hasRegisteredConverterFunction<SSignalLayerKey, SSignalMask>())
        QMetaType::registerConverter<SSignalLayerKey, SSignalMask>([](const SSignalLayerKey& key) { return key.mask; });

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
    // The placed layers stay as they were, so they can differ in number from the layout until
    // RefreshLayers has run.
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
    const auto place = m_hashPlaceOfLayer.constFind(layer.id);
    if (place != m_hashPlaceOfLayer.constEnd())
        m_vecPlacedLayers[std::size_t(*place)] = layer;
}

void CInputsViewData::SetLayerRect(const SSignalMask& mask, const SSignalRect& rect)
{
    const QWriteLocker locker(&m_lock);
    // A signal without a record gets a default one here.
    SInputSignalLayer& layer = m_mapLayer[mask];
    SetRect(layer, rect);
    // The table can hold a null id, from a placed record that has none, and such a match would not
    // tell which place is meant.
    const auto place = m_hashPlaceOfLayer.constFind(layer.id);
    if (!layer.id.isNull() && place != m_hashPlaceOfLayer.constEnd())
        SetRect(m_vecPlacedLayers[std::size_t(*place)], rect);
}

void CInputsViewData::SetPlacedLayerRect(const QUuid& id, const SSignalRect& rect)
{
    const QWriteLocker locker(&m_lock);
    const auto place = m_hashPlaceOfLayer.constFind(id);
    if (id.isNull() || place == m_hashPlaceOfLayer.constEnd())
        return;
    SInputSignalLayer& layer = m_vecPlacedLayers[std::size_t(*place)];
    SetRect(layer, rect);
    // The signal's record may name another of its layers, which must keep its own rectangle.
    const auto first = m_mapLayer.find(layer.mask);
    if (first != m_mapLayer.end() && first->id == id)
        SetRect(*first, rect);
}

void CInputsViewData::SetRect(SInputSignalLayer& layer, const SSignalRect& rect)
{
    std::tie(layer.nX, layer.nY, layer.nWidth, layer.nHeight) = std::tie(rect.nX, rect.nY, rect.nWidth, rect.nHeight);
}

void CInputsViewData::SetPlacedLayers(const std::vector<SInputSignalLayer>& layers)
{
    m_vecPlacedLayers = layers;
    m_hashPlaceOfLayer.clear();
    m_hashPlaceOfLayer.reserve(int(layers.size()));
    // Runs backwards because a later insert replaces an earlier one, so the first place wins: for
    // the layers a, b, a the table ends with a at 0 and b at 1.
    for (int i = int(layers.size()) - 1; i >= 0; --i)
        m_hashPlaceOfLayer.insert(layers.at(std::size_t(i)).id, i);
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

std::vector<SInputSignalLayer> CInputsViewData::GetPlacedLayers() const
{
    const QReadLocker locker(&m_lock);
    return m_vecPlacedLayers;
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

// The pending flag rises in the same locked step that stores the edit, so the view worker cannot
// see the edit's absence from the control without also seeing that it is on its way.
void CInputsViewData::SetData(int nType, const QVariant& value1, const QVariant& value2)
{
    QWriteLocker locker(&m_lock);
    m_bPending = true;
    if (nType == INPUT_VIEW_LAYER || nType == INPUT_VIEW_HOST_RECT) {
        // Later rectangles do not restart the timer, so a steady drag still sends a batch about
        // every 50 ms instead of waiting for a pause.
        if (!m_flushTimer.isActive())
            m_flushTimer.start();
        m_listHeldRects.append({nType, value1, value2});
        // The 21st rectangle does not wait for the timer and takes the other 20 along.
        if (m_listHeldRects.size() <= kMaxHeldRects)
            return;
        QueueHeldRects(nType);
    } else {
        m_listSend.append({nType, value1, value2});
    }
    // A directly connected slot runs inside the emit, and would block if it came back for this
    // lock.
    locker.unlock();
    emit ActivateThread();
}

void CInputsViewData::ReleaseHeldRects()
{
    QWriteLocker locker(&m_lock);
    // The timer is not stopped when an overflow or DropSendData empties the list, so it can fire
    // with nothing held.
    if (m_listHeldRects.isEmpty())
        return;
    QueueHeldRects(m_listHeldRects.constFirst().m_nType);
    locker.unlock();
    emit ActivateThread();
}

void CInputsViewData::QueueHeldRects(int nDecidingType)
{
    // The flag tells the send worker whether this store may take the rectangles as well. The
    // exchange leaves the held list empty for the next burst.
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
    // The flag falls only when the worker comes back and finds the queue empty, not when it takes
    // the last edit, which is still to be written at that point. Rectangles that are held back
    // keep it raised.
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
    // The result is a set of bits: a changed layer together with a new canvas size gives 2 + 8 =
    // 10.
    int nChanged = 0;
    const SInputSignalLayout layout = g_pInputSignalControl->GetSignalLayout();
    // A layout that the send worker has already put into the store compares equal here, so an edit
    // made in the view leads to the layer pass and not to a full layout change.
    if (layout == GetLayout()) {
        // The names are read even when a layer changed, so that one pass brings both.
        const bool bLayersChanged = RefreshLayers(layout);
        // RefreshNames must stand first, or the short-circuit would skip it after a layer change.
        // A changed name is reported as a layer change.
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
    QMap<SSignalMask, SInputSignalLayer> firstLayers;
    const std::vector<SInputSignalLayer> placed = ReadPlacedLayers(layout, firstLayers);
    QMap<SSignalMask, QString> names;
    for (const SSignalMask& mask : layout.masks) {
        if (!names.contains(mask))
            names.insert(mask, g_pInputSignalControl->GetSignalName(mask));
    }
    // The control has been read by now, so readers wait only for the copying.
    const QWriteLocker locker(&m_lock);
    m_mapLayer = firstLayers;
    SetPlacedLayers(placed);
    m_mapName = names;
    m_layout = layout;
}

bool CInputsViewData::RefreshLayers(const SInputSignalLayout& layout)
{
    QMap<SSignalMask, SInputSignalLayer> firstLayers;
    const std::vector<SInputSignalLayer> read = ReadPlacedLayers(layout, firstLayers);

    const QWriteLocker locker(&m_lock);
    bool bChanged = false;
    // Records are added or replaced here but not removed; those of signals that left the layout go
    // when ReadLayout replaces the map.
    for (auto it = firstLayers.cbegin(); it != firstLayers.cend(); ++it) {
        if (IsWithoutSize(*it) || IsSameLayer(*it, m_mapLayer.value(it.key())))
            continue;
        m_mapLayer.insert(it.key(), *it);
        bChanged = true;
    }
    // A place that a drop added has no record yet, and counts as changed.
    std::vector<SInputSignalLayer> placed = m_vecPlacedLayers;
    // Works on a copy that always ends with one record per place: growing adds default records,
    // shrinking cuts the end, and either counts as a change.
    placed.resize(read.size());
    bool bPlacesChanged = placed.size() != m_vecPlacedLayers.size();
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (IsWithoutSize(read.at(i)) || IsSameLayer(read.at(i), placed.at(i)))
            continue;
        placed[i] = read.at(i);
        bPlacesChanged = true;
    }
    // Goes through SetPlacedLayers so that the id table is rebuilt along with the records.
    if (bPlacesChanged)
        SetPlacedLayers(placed);
    return bChanged || bPlacesChanged;
}

bool CInputsViewData::RefreshNames(const SInputSignalLayout& layout)
{
    QMap<SSignalMask, QString> names;
    for (const SSignalMask& mask : layout.masks) {
        if (!names.contains(mask))
            names.insert(mask, g_pInputSignalControl->GetSignalName(mask));
    }
    const QWriteLocker locker(&m_lock);
    if (names == m_mapName)
        return false;
    m_mapName = names;
    return true;
}
