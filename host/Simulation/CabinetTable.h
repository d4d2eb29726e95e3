#pragma once

#include "CabinetRecords.h"

#include <QHash>
#include <QList>
#include <QMap>

/// The project's cabinets, indexed so that the selection and a group's members are at hand as shared copies.
class CCabinetTable
{
public:
    using Map = QMap<QUuid, SCabinetInfo>;

    const Map& GetAll() const { return m_all; }
    const Map& GetSelected() const { return m_selected; }
    Map GetGroup(const QUuid& groupId) const { return m_groups.value(groupId); }
    /// The type codes in use, ascending.
    QList<int> GetTypes() const { return m_typeCounts.keys(); }

    /// Adds or replaces. Like the other writers it answers whether anything changed.
    bool Put(const SCabinetInfo& cabinet);
    bool Remove(const QUuid& id);

    template <typename Fn>
    bool Edit(const QUuid& id, Fn edit)
    {
        const auto it = m_all.constFind(id);
        if (it == m_all.constEnd())
            return false;
        SCabinetInfo cabinet = *it;
        edit(cabinet);
        return Put(cabinet);
    }

    template <typename Fn>
    bool Edit(const QList<QUuid>& ids, Fn edit)
    {
        bool bChanged = false;
        for (const QUuid& id : ids)
            bChanged |= Edit(id, edit);
        return bChanged;
    }

private:
    void AddToIndexes(const SCabinetInfo& cabinet);
    void RemoveFromIndexes(const SCabinetInfo& cabinet);

    Map m_all;
    Map m_selected;
    QHash<QUuid, Map> m_groups;
    QMap<int, int> m_typeCounts;
};
