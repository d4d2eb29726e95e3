/*
 * Stores layers under a rising order number and keeps three indexes to them: by id, by signal and
 * by z order. Every write ends in AddToIndexes, RemoveFromIndexes or both, which keep the indexes
 * in step with m_layers; the lookups use at() and rely on that.
 */
#include "SignalTables.h"

#include "RecordEquality.h"

#include <array>
#include <tuple>

namespace {

auto GetFields(const SSignalKey& key)
{
    return std::tie(key.nDevice, key.nSlot, key.nConnector, key.nChannel);
}

} // namespace

bool operator==(const SSignalKey& a, const SSignalKey& b)
{
    return GetFields(a) == GetFields(b);
}

bool operator<(const SSignalKey& a, const SSignalKey& b)
{
    return GetFields(a) < GetFields(b);
}

uint qHash(const SSignalKey& key, uint nSeed)
{
    // Takes the same four fields as operator==, since equal keys must have equal hashes for
    // m_byMask to find them.
    const std::array<int, 4> fields{key.nDevice, key.nSlot, key.nConnector, key.nChannel};
    return qHashRange(fields.cbegin(), fields.cend(), nSeed);
}

const SInputSignalLayer* CSignalLayerTable::Find(const QUuid& id) const
{
    const auto it = m_byId.constFind(id);
    return it == m_byId.constEnd() ? nullptr : &m_layers.at(*it);
}

const SInputSignalLayer* CSignalLayerTable::Find(const SSignalMask& mask) const
{
    const auto it = m_byMask.constFind(SSignalKey(mask));
    // The set is sorted by order number and never empty, so its first entry is the oldest layer.
    return it == m_byMask.constEnd() ? nullptr : &m_layers.at(*it->cbegin());
}

QList<QUuid> CSignalLayerTable::GetIds(const SSignalMask& mask) const
{
    QList<QUuid> ids;
    const auto it = m_byMask.constFind(SSignalKey(mask));
    if (it == m_byMask.constEnd())
        return ids;
    for (const quint64 nOrder : *it)
        ids.append(m_layers.at(nOrder).id);
    return ids;
}

int CSignalLayerTable::GetHighestZOrder() const
{
    return m_zOrderCounts.isEmpty() ? 0 : m_zOrderCounts.lastKey();
}

bool CSignalLayerTable::Put(const SInputSignalLayer& layer)
{
    const auto it = m_byId.constFind(layer.id);
    if (it != m_byId.constEnd())
        return Replace(*it, layer);
    // Numbers are not reused after a removal, so a new layer always sorts last.
    const quint64 nOrder = m_nNextOrder++;
    m_layers.emplace(nOrder, layer);
    AddToIndexes(nOrder, layer);
    return true;
}

bool CSignalLayerTable::Remove(const QUuid& id)
{
    const auto it = m_byId.constFind(id);
    if (it == m_byId.constEnd())
        return false;
    const quint64 nOrder = *it;
    RemoveFromIndexes(nOrder, m_layers.at(nOrder));
    m_layers.erase(nOrder);
    return true;
}

bool CSignalLayerTable::Replace(quint64 nOrder, const SInputSignalLayer& layer)
{
    SInputSignalLayer& stored = m_layers.at(nOrder);
    if (IsSame(stored, layer))
        return false;
    // The old signal and z order are needed to find the old entries, so this must come before
    // stored is overwritten.
    RemoveFromIndexes(nOrder, stored);
    stored = layer;
    AddToIndexes(nOrder, stored);
    return true;
}

void CSignalLayerTable::AddToIndexes(quint64 nOrder, const SInputSignalLayer& layer)
{
    m_byId.insert(layer.id, nOrder);
    m_byMask[SSignalKey(layer.mask)].insert(nOrder);
    ++m_zOrderCounts[layer.nZOrder];
}

void CSignalLayerTable::RemoveFromIndexes(quint64 nOrder, const SInputSignalLayer& layer)
{
    m_byId.remove(layer.id);
    const auto it = m_byMask.find(SSignalKey(layer.mask));
    it->erase(nOrder);
    if (it->empty())
        m_byMask.erase(it);
    // Drops a z order with its last layer, as GetHighestZOrder reads the last key. With layers at
    // 3, 3 and 7, removing the one at 7 brings the highest back to 3.
    if (--m_zOrderCounts[layer.nZOrder] == 0)
        m_zOrderCounts.remove(layer.nZOrder);
}
