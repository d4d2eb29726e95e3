#include "SimInputSignalControl.h"

#include <algorithm>

namespace {

/// The first record of that signal, or null.
template <typename List>
auto* FindByMask(List& records, SSignalMask mask)
{
    const auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.mask == mask; });
    return it == records.end() ? nullptr : &*it;
}

template <typename Predicate>
bool RemoveLayers(QList<SInputSignalLayer>& layers, Predicate predicate)
{
    const int nCount = layers.size();
    layers.erase(std::remove_if(layers.begin(), layers.end(), predicate), layers.end());
    return layers.size() != nCount;
}

bool IsPlaced(const SInputSignalLayout& layout, SSignalMask mask)
{
    return std::find(layout.masks.begin(), layout.masks.end(), mask) != layout.masks.end();
}

SInputSignalLayer WithRect(SInputSignalLayer layer, SSignalRect rect)
{
    layer.nX = rect.nX;
    layer.nY = rect.nY;
    layer.nWidth = rect.nWidth;
    layer.nHeight = rect.nHeight;
    return layer;
}

} // namespace

template <typename T>
void CSimInputSignalControl::SetSourceField(SSignalMask mask, T SInputSource::*pField, const T& value)
{
    ChangeDevice([&] {
        SInputSource* pSource = FindByMask(m_equipment.sources, mask);
        return pSource && Assign(pSource->*pField, value);
    });
}

QList<SSignalMask> CSimInputSignalControl::GetSignals() const
{
    QList<SSignalMask> masks;
    const QList<SInputSource> sources = Get(m_equipment.sources);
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
    return source.bValid ? source.format : SSignalFormat();
}

void CSimInputSignalControl::SetSignalFormat(SSignalMask mask, SSignalFormat format)
{
    SetSourceField(mask, &SInputSource::format, format);
}

SSignalRect CSimInputSignalControl::GetSignalCropRect(SSignalMask mask) const
{
    const SSignalRect crop = GetSource(mask).crop;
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
        RemoveLayers(m_equipment.signalLayers, [&](const SInputSignalLayer& layer) {
            return IsPlaced(m_equipment.signalLayout, layer.mask) && !IsPlaced(layout, layer.mask);
        });
        return Assign(m_equipment.signalLayout, layout);
    });
}

void CSimInputSignalControl::PlaceSignal(SSignalMask mask, SSignalRect rect)
{
    Change([&] {
        SInputSignalLayer layer = WithRect({QUuid::createUuid(), mask}, rect);
        for (const SInputSignalLayer& other : std::as_const(m_equipment.signalLayers))
            layer.nZOrder = std::max(layer.nZOrder, other.nZOrder + 1);
        m_equipment.signalLayers.append(layer);
        m_equipment.signalLayout.masks.push_back(mask);
        return true;
    });
}

SInputSignalLayer CSimInputSignalControl::GetSignalLayer(const QUuid& id) const
{
    const std::lock_guard lock(m_state.mutex);
    for (const SInputSignalLayer& layer : std::as_const(m_equipment.signalLayers)) {
        if (layer.id == id)
            return layer;
    }
    return {};
}

void CSimInputSignalControl::AddSignalLayer(const QUuid& id, SInputSignalLayer layer, bool /*bApply*/)
{
    layer.id = id;
    Change([&] {
        for (SInputSignalLayer& other : m_equipment.signalLayers) {
            if (other.id == id)
                return Assign(other, layer);
        }
        m_equipment.signalLayers.append(layer);
        return true;
    });
}

void CSimInputSignalControl::RemoveSignalLayer(QUuid id, bool /*bApply*/)
{
    Change([&] { return RemoveLayers(m_equipment.signalLayers, [&](const auto& layer) { return layer.id == id; }); });
}

SSignalRect CSimInputSignalControl::GetSignalLayerRect(SSignalMask mask) const
{
    const SInputSignalLayer layer = GetLayer(mask);
    return layer.id.isNull() ? SSignalRect() : SSignalRect{layer.nX, layer.nY, layer.nWidth, layer.nHeight};
}

void CSimInputSignalControl::SetSignalLayerRect(SSignalMask mask, SSignalRect rect)
{
    Change([&] {
        SInputSignalLayer* pLayer = FindByMask(m_equipment.signalLayers, mask);
        return pLayer && Assign(*pLayer, WithRect(*pLayer, rect));
    });
}

bool CSimInputSignalControl::MoveSignalLayer(SSignalMask mask, bool bToFront)
{
    return Change([&] {
        SInputSignalLayer* pMoved = FindByMask(m_equipment.signalLayers, mask);
        std::vector<SInputSignalLayer*> stack;
        for (SInputSignalLayer& layer : m_equipment.signalLayers) {
            if (&layer != pMoved)
                stack.push_back(&layer);
        }
        if (!pMoved || stack.empty())
            return false;

        std::stable_sort(stack.begin(), stack.end(), [](auto* pA, auto* pB) { return pA->nZOrder < pB->nZOrder; });
        if (bToFront ? pMoved->nZOrder > stack.back()->nZOrder : pMoved->nZOrder < stack.front()->nZOrder)
            return false;

        stack.insert(bToFront ? stack.end() : stack.begin(), pMoved);
        int nZOrder = 0;
        for (SInputSignalLayer* pLayer : stack)
            pLayer->nZOrder = nZOrder++;
        return true;
    });
}

void CSimInputSignalControl::SetSignalLayerLock(SSignalMask mask, bool bLocked)
{
    Change([&] {
        SInputSignalLayer* pLayer = FindByMask(m_equipment.signalLayers, mask);
        return pLayer && Assign(pLayer->bLocked, bLocked);
    });
}

SInputSource CSimInputSignalControl::GetSource(SSignalMask mask) const
{
    const std::lock_guard lock(m_state.mutex);
    const SInputSource* pSource = FindByMask(std::as_const(m_equipment.sources), mask);
    return pSource ? *pSource : SInputSource();
}

SInputSignalLayer CSimInputSignalControl::GetLayer(SSignalMask mask) const
{
    const std::lock_guard lock(m_state.mutex);
    const SInputSignalLayer* pLayer = FindByMask(std::as_const(m_equipment.signalLayers), mask);
    return pLayer ? *pLayer : SInputSignalLayer();
}
