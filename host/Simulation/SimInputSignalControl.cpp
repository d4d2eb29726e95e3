/*
 * Edits the simulated signal sources and the layers that show them, both kept in the shared
 * equipment. Source settings pass through SetSourceField and are announced as a hardware change
 * too, while layer and layout edits notify for the input signals alone. Many layer calls exist
 * twice, by signal mask and by layer id, and both forms end in the same table or in MoveLayerAt.
 * Layout and layers are tied together: PlaceSignal adds to both, and SetSignalLayout removes the
 * layers of signals that leave.
 */
#include "SimInputSignalControl.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// A set, so a signal that the layout lists twice counts once.
QSet<SSignalKey> GetPlaced(const SInputSignalLayout& layout)
{
    QSet<SSignalKey> placed;
    for (const SSignalMask& mask : layout.masks)
        placed.insert(SSignalKey(mask));
    return placed;
}

// Replaces position and size only; id, mask, order and lock come from the layer passed in.
SInputSignalLayer WithRect(SInputSignalLayer layer, SSignalRect rect)
{
    layer.nX = rect.nX;
    layer.nY = rect.nY;
    layer.nWidth = rect.nWidth;
    layer.nHeight = rect.nHeight;
    return layer;
}

} // namespace

// The member pointer picks the setting, so the setters share one lookup and one rule: an unknown
// signal is no change. It uses find because operator[] would add a source.
template <typename T>
void CSimInputSignalControl::SetSourceField(SSignalMask mask, T SInputSource::*pField, const T& value)
{
    ChangeDevice([&] {
        const auto it = m_equipment.sources.find(SSignalKey(mask));
        return it != m_equipment.sources.end() && Assign((*it).*pField, value);
    });
}

QList<SSignalMask> CSimInputSignalControl::GetSignals() const
{
    QList<SSignalMask> masks;
    const QMap<SSignalKey, SInputSource> sources = Get(m_equipment.sources);
    for (const SInputSource& source : sources)
        masks.append(source.mask);
    return masks;
}

void CSimInputSignalControl::SetSignalValid(SSignalMask mask, bool bValid)
{
    SetSourceField(mask, &SInputSource::bValid, bValid);
}

SSignalFormat CSimInputSignalControl::GetSignalFormat(SSignalMask mask) const
{
    const SInputSource source = GetSource(mask);
    // An invalid signal reports an empty-handed default format, but the stored one is kept and
    // shows again once the signal is valid.
    return source.bValid ? source.format : SSignalFormat();
}

void CSimInputSignalControl::SetSignalFormat(SSignalMask mask, SSignalFormat format)
{
    SetSourceField(mask, &SInputSource::format, format);
}

SSignalRect CSimInputSignalControl::GetSignalCropRect(SSignalMask mask) const
{
    const SSignalRect crop = GetSource(mask).crop;
    // A crop without area means the whole picture: a valid 1920 x 1080 signal with a crop of width
    // 0 yields 0, 0, 1920, 1080.
    if (crop.nWidth > 0 && crop.nHeight > 0)
        return crop;
    const SSignalFormat format = GetSignalFormat(mask);
    return {0, 0, format.nWidth, format.nHeight};
}

void CSimInputSignalControl::SetSignalCropRect(SSignalMask mask, SSignalRect rect)
{
    SetSourceField(mask, &SInputSource::crop, rect);
}

void CSimInputSignalControl::SetSignalScaleMode(SSignalMask mask, int nMode)
{
    SetSourceField(mask, &SInputSource::nScaleMode, nMode);
}

void CSimInputSignalControl::SetSignalAspectRatio(SSignalMask mask, int nRatio)
{
    SetSourceField(mask, &SInputSource::nAspectRatio, nRatio);
}

void CSimInputSignalControl::SetSignalLayout(const SInputSignalLayout& layout)
{
    Change([&] {
        const QSet<SSignalKey> wasPlaced = GetPlaced(m_equipment.signalLayout);
        const QSet<SSignalKey> isPlaced = GetPlaced(layout);
        // Must run before the new layout is stored, as it compares the two. If the old layout
        // holds A, B and B and the new one a single B, the layers of A go and those of B stay.
        // Layers of a signal that was in neither layout stay too.
        m_equipment.signalLayers.RemoveIf([&](const SInputSignalLayer& layer) {
            const SSignalKey key(layer.mask);
            return wasPlaced.contains(key) && !isPlaced.contains(key);
        });
        return Assign(m_equipment.signalLayout, layout);
    });
}

void CSimInputSignalControl::PlaceSignal(SSignalMask mask, SSignalRect rect)
{
    Change([&] {
        SInputSignalLayer layer = WithRect({QUuid::createUuid(), mask}, rect);
        CSignalLayerTable& layers = m_equipment.signalLayers;
        // One above the highest, so 4 gives 5. An empty table gives 0, and so does a highest order
        // below 0.
        layer.nZOrder = layers.IsEmpty() ? 0 : std::max(0, layers.GetHighestZOrder() + 1);
        layers.Put(layer);
        // Appended without a check for duplicates: placing a signal twice gives two layers and two
        // entries in the layout.
        m_equipment.signalLayout.masks.push_back(mask);
        return true;
    });
}

SInputSignalLayer CSimInputSignalControl::GetSignalLayer(const QUuid& id) const
{
    // Held until the layer is copied, because Find returns a pointer into the table.
    const std::lock_guard lock(m_state.mutex);
    const SInputSignalLayer* pLayer = m_equipment.signalLayers.Find(id);
    return pLayer ? *pLayer : SInputSignalLayer();
}

void CSimInputSignalControl::AddSignalLayer(const QUuid& id, SInputSignalLayer layer, bool /*bApply*/)
{
    // The id argument wins over the one in the record.
    layer.id = id;
    Change([&] { return m_equipment.signalLayers.Put(layer); });
}

void CSimInputSignalControl::RemoveSignalLayer(QUuid id, bool /*bApply*/)
{
    Change([&] { return m_equipment.signalLayers.Remove(id); });
}

SSignalRect CSimInputSignalControl::GetSignalLayerRect(SSignalMask mask) const
{
    const SInputSignalLayer layer = GetLayer(mask);
    return layer.id.isNull() ? SSignalRect() : SSignalRect{layer.nX, layer.nY, layer.nWidth, layer.nHeight};
}

void CSimInputSignalControl::SetSignalLayerRect(SSignalMask mask, SSignalRect rect)
{
    Change([&] {
        return m_equipment.signalLayers.Edit(mask, [&](SInputSignalLayer& layer) { layer = WithRect(layer, rect); });
    });
}

bool CSimInputSignalControl::MoveSignalLayer(SSignalMask mask, bool bToFront)
{
    // The lookup is inside the edit so that the pointer is found and used under the same lock.
    return Change([&] { return MoveLayerAt(m_equipment.signalLayers.Find(mask), bToFront); });
}

bool CSimInputSignalControl::MoveLayer(const QUuid& id, bool bToFront)
{
    return Change([&] { return MoveLayerAt(m_equipment.signalLayers.Find(id), bToFront); });
}

// Moves a layer by sorting the others by order, putting it at the wanted end and renumbering the
// whole stack from 0. With A 0, B 1 and C 2, moving A to the front gives B 0, C 1 and A 2.
bool CSimInputSignalControl::MoveLayerAt(const SInputSignalLayer* pMoved, bool bToFront)
{
    CSignalLayerTable& layers = m_equipment.signalLayers;
    std::vector<const SInputSignalLayer*> stack;
    for (const auto& [nOrder, layer] : layers.GetAll()) {
        // Compares addresses, so pMoved must point into this table and not to a copy.
        if (&layer != pMoved)
            stack.push_back(&layer);
    }
    // A lone layer is at both ends already; the test also protects front() and back() below from
    // an empty stack.
    if (!pMoved || stack.empty())
        return false;

    // Stable, so layers of equal order keep the sequence they have in the table.
    std::stable_sort(stack.begin(), stack.end(), [](auto* pA, auto* pB) { return pA->nZOrder < pB->nZOrder; });
    // The comparison is strict: a layer that shares the top order with another is not yet in
    // front, and the move goes on to break the tie.
    if (bToFront ? pMoved->nZOrder > stack.back()->nZOrder : pMoved->nZOrder < stack.front()->nZOrder)
        return false;

    stack.insert(bToFront ? stack.end() : stack.begin(), pMoved);
    QHash<QUuid, int> zOrders;
    for (const SInputSignalLayer* pLayer : stack)
        zOrders.insert(pLayer->id, zOrders.size());
    // Orders are matched by id, so the edit does not rely on the pointers in the stack.
    layers.EditAll([&](SInputSignalLayer& layer) { layer.nZOrder = zOrders.value(layer.id); });
    return true;
}

void CSimInputSignalControl::SetSignalLayerLock(SSignalMask mask, bool bLocked)
{
    Change([&] {
        return m_equipment.signalLayers.Edit(mask, [&](SInputSignalLayer& layer) { layer.bLocked = bLocked; });
    });
}

QList<QUuid> CSimInputSignalControl::GetSignalLayerIds(SSignalMask mask) const
{
    const std::lock_guard lock(m_state.mutex);
    return m_equipment.signalLayers.GetIds(mask);
}

void CSimInputSignalControl::SetLayerRect(const QUuid& id, SSignalRect rect)
{
    Change([&] {
        return m_equipment.signalLayers.Edit(id, [&](SInputSignalLayer& layer) { layer = WithRect(layer, rect); });
    });
}

void CSimInputSignalControl::SetLayerLock(const QUuid& id, bool bLocked)
{
    Change(
        [&] { return m_equipment.signalLayers.Edit(id, [&](SInputSignalLayer& layer) { layer.bLocked = bLocked; }); });
}

SInputSource CSimInputSignalControl::GetSource(SSignalMask mask) const
{
    const std::lock_guard lock(m_state.mutex);
    return m_equipment.sources.value(SSignalKey(mask));
}

SInputSignalLayer CSimInputSignalControl::GetLayer(SSignalMask mask) const
{
    const std::lock_guard lock(m_state.mutex);
    const SInputSignalLayer* pLayer = m_equipment.signalLayers.Find(mask);
    return pLayer ? *pLayer : SInputSignalLayer();
}
