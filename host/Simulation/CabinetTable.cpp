/*
 * Keeps three indexes in step with the full map: the selected cabinets, the members of each group
 * and the number of cabinets per type. Put and Remove are the writers, and Edit changes a copy
 * that it hands to Put.
 */
#include "CabinetTable.h"

#include "RecordEquality.h"

bool CCabinetTable::Put(const SCabinetInfo& cabinet)
{
    const auto it = m_all.constFind(cabinet.id);
    if (it != m_all.constEnd()) {
        if (IsSame(*it, cabinet))
            return false;
        // Needs the old record, whose type and group name the entries to drop, so it comes before
        // the insert.
        RemoveFromIndexes(*it);
    }
    m_all.insert(cabinet.id, cabinet);
    AddToIndexes(cabinet);
    return true;
}

bool CCabinetTable::Remove(const QUuid& id)
{
    if (!m_all.contains(id))
        return false;
    RemoveFromIndexes(m_all.take(id));
    return true;
}

void CCabinetTable::AddToIndexes(const SCabinetInfo& cabinet)
{
    ++m_typeCounts[cabinet.nType];
    if (cabinet.bSelected)
        m_selected.insert(cabinet.id, cabinet);
    if (!cabinet.groupId.isNull())
        m_groups[cabinet.groupId].insert(cabinet.id, cabinet);
}

void CCabinetTable::RemoveFromIndexes(const SCabinetInfo& cabinet)
{
    // A type leaves the map with its last cabinet, or GetTypes would go on listing it.
    if (--m_typeCounts[cabinet.nType] == 0)
        m_typeCounts.remove(cabinet.nType);
    if (cabinet.bSelected)
        m_selected.remove(cabinet.id);
    if (cabinet.groupId.isNull())
        return;
    Map& members = m_groups[cabinet.groupId];
    members.remove(cabinet.id);
    if (members.isEmpty())
        m_groups.remove(cabinet.groupId);
}
