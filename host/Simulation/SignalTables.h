#pragma once

#include "SignalRecords.h"

#include <QHash>
#include <QMap>

#include <map>
#include <set>

/// What tells one signal from another: every field of its mask but the third, as the mask's equality has it.
struct SSignalKey
{
    explicit SSignalKey(const SSignalMask& mask)
        : nDevice(mask.nDevice)
        , nSlot(mask.nSlot)
        , nConnector(mask.nConnector)
        , nChannel(mask.nChannel)
    {
    }

    int nDevice;
    int nSlot;
    int nConnector;
    int nChannel;
};

bool operator==(const SSignalKey& a, const SSignalKey& b);
bool operator<(const SSignalKey& a, const SSignalKey& b);
uint qHash(const SSignalKey& key, uint nSeed = 0);

/// The signals' layers in the order in which they were added, found by id and by signal without a search. Of several
/// layers of one signal, the signal names the oldest.
class CSignalLayerTable
{
public:
    using Layers = std::map<quint64, SInputSignalLayer>; ///< by the order of adding

    const Layers& GetAll() const { return m_layers; }
    bool IsEmpty() const { return m_layers.empty(); }
    int GetSize() const { return static_cast<int>(m_layers.size()); }
    /// Null when there is none.
    const SInputSignalLayer* Find(const QUuid& id) const;
    const SInputSignalLayer* Find(const SSignalMask& mask) const;
    /// Of every layer of the signal, oldest first.
    QList<QUuid> GetIds(const SSignalMask& mask) const;
    /// 0 without layers.
    int GetHighestZOrder() const;

    /// Replaces the layer with that id, or adds it after the others. Like the other writers it answers whether anything
    /// changed.
    bool Put(const SInputSignalLayer& layer);
    /// Edits the signal's oldest layer; its id and signal stay as they are.
    template <typename Fn>
    bool Edit(const SSignalMask& mask, Fn edit)
    {
        const auto it = m_byMask.constFind(SSignalKey(mask));
        return it != m_byMask.constEnd() && EditAt(*it->cbegin(), edit);
    }
    /// Edits the layer with that id; its id and signal stay as they are.
    template <typename Fn>
    bool Edit(const QUuid& id, Fn edit)
    {
        const auto it = m_byId.constFind(id);
        return it != m_byId.constEnd() && EditAt(*it, edit);
    }
    /// Edits every layer in turn; ids and signals stay as they are.
    template <typename Fn>
    bool EditAll(Fn edit)
    {
        bool bChanged = false;
        for (auto& [nOrder, layer] : m_layers)
            bChanged |= EditAt(nOrder, edit);
        return bChanged;
    }
    template <typename Predicate>
    bool RemoveIf(Predicate predicate)
    {
        bool bChanged = false;
        for (auto it = m_layers.begin(); it != m_layers.end();) {
            const auto next = std::next(it);
            if (predicate(std::as_const(it->second)))
                bChanged |= Remove(it->second.id);
            it = next;
        }
        return bChanged;
    }
    bool Remove(const QUuid& id);

private:
    template <typename Fn>
    bool EditAt(quint64 nOrder, Fn edit)
    {
        const SInputSignalLayer& stored = m_layers.at(nOrder);
        SInputSignalLayer layer = stored;
        edit(layer);
        layer.id = stored.id;
        layer.mask = stored.mask;
        return Replace(nOrder, layer);
    }
    /// Keeps the layer's place in the order.
    bool Replace(quint64 nOrder, const SInputSignalLayer& layer);
    void AddToIndexes(quint64 nOrder, const SInputSignalLayer& layer);
    void RemoveFromIndexes(quint64 nOrder, const SInputSignalLayer& layer);

    Layers m_layers;
    QHash<QUuid, quint64> m_byId;
    QHash<SSignalKey, std::set<quint64>> m_byMask; ///< never holds an empty set
    QMap<int, int> m_zOrderCounts;                 ///< how many layers have each z order
    quint64 m_nNextOrder = 0;
};
