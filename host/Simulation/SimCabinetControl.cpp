/*
 * Reads and edits the cabinets, groups and types of the project in the shared state. Each public
 * writer passes Change a lambda that does the whole edit and answers whether anything became
 * different; the private helpers give the same kind of answer, so that several can be joined in
 * one Change. Edits that touch the selection also set bArrayPatternDirty. Results are gathered
 * with |= rather than ||, because || would skip the remaining edits after the first change.
 */
#include "SimCabinetControl.h"

#include "IdText.h"

void CSimCabinetControl::GetCabinetMap(QMap<QUuid, SCabinetInfo>& cabinets) const
{
    cabinets = Get(m_project.cabinets.GetAll());
}

void CSimCabinetControl::GetSelectedCabinets(QMap<QUuid, SCabinetInfo>& cabinets, bool bWithGroups) const
{
    cabinets = m_state.Locked([&] { return CollectSelection(bWithGroups); });
}

QUuid CSimCabinetControl::GetCabinetId(int nPort, int nPosition) const
{
    // A cabinet whose nTopologyIndex is negative can therefore never be found by position.
    if (nPosition < 0)
        return {};
    const CCabinetTable::Map cabinets = Get(m_project.cabinets.GetAll());
    for (const SCabinetInfo& cabinet : cabinets) {
        // Should two cabinets share a port and position, the first in the map's order is returned.
        if (cabinet.nPort == nPort && cabinet.nTopologyIndex == nPosition)
            return cabinet.id;
    }
    return {};
}

void CSimCabinetControl::AddCabinets(const QList<SCabinetInfo>& cabinets)
{
    Change([&] {
        bool bChanged = false;
        for (const SCabinetInfo& cabinet : cabinets) {
            // Makes sure the project has an entry for the type, with the cabinet's own size to
            // fall back on when the library does not know it.
            AdoptType(cabinet.nType, {cabinet.nWidth, cabinet.nHeight});
            bChanged |= m_project.cabinets.Put(cabinet);
        }
        return bChanged;
    });
}

void CSimCabinetControl::DeleteCabinets(QList<QUuid> ids, bool bFinal)
{
    Change([&] { return Remove(ids, bFinal); });
}

void CSimCabinetControl::DeleteCabinetsAndReorder(QList<QUuid> ids, QMap<QUuid, int> indexes)
{
    Change([&] {
        const bool bRemoved = Remove(ids, true);
        // Reorder stands on the left so that it runs even when something was removed; the other
        // way round, || would skip it.
        return Reorder(indexes) || bRemoved;
    });
}

void CSimCabinetControl::SetCabinetPos(const QUuid& id, QPoint pos)
{
    Change([&] { return Move(id, pos); });
}

void CSimCabinetControl::SetCabinetsPos(const std::vector<SCabinetPos>& positions)
{
    Change([&] {
        bool bChanged = false;
        for (const SCabinetPos& position : positions)
            bChanged |= Move(TextToId(position.strID), {position.nX, position.nY});
        return bChanged;
    });
}

void CSimCabinetControl::SetTopologyIndex(const QUuid& id, int nIndex)
{
    SetTopologyIndexes({{id, nIndex}});
}

void CSimCabinetControl::SetTopologyIndexes(QMap<QUuid, int> indexes)
{
    Change([&] { return Reorder(indexes); });
}

void CSimCabinetControl::SetCabinetLayer(const QUuid& id, const QUuid& layerId)
{
    Change([&] {
        // A layer that the project does not have is refused, and the cabinet stays on its old one.
        return m_project.layers.contains(layerId) &&
               m_project.cabinets.Edit(id, [&](SCabinetInfo& cabinet) { cabinet.layerId = layerId; });
    });
}

void CSimCabinetControl::SetCabinetStackOrder(const QUuid& id, int nOrder)
{
    Change([&] { return m_project.cabinets.Edit(id, [&](SCabinetInfo& cabinet) { cabinet.nStackOrder = nOrder; }); });
}

void CSimCabinetControl::SetCabinetsType(QList<QUuid> ids, int nType)
{
    Change([&] {
        const SCabinetParam* pParam = m_state.FindType(nType);
        if (!pParam)
            return false;
        // Copied out of pParam, so that nothing depends on the pointer once AdoptType inserts into
        // the project's types.
        const QSize size(pParam->nWidth, pParam->nHeight);
        const bool bChanged = m_project.cabinets.Edit(ids, [&](SCabinetInfo& cabinet) {
            cabinet.nType = nType;
            cabinet.nWidth = size.width();
            cabinet.nHeight = size.height();
        });
        if (bChanged) // a type is the project's once a cabinet has it
            AdoptType(nType, size);
        return bChanged;
    });
}

void CSimCabinetControl::SetCabinetsSelected(QList<QUuid> ids, bool bSelected)
{
    Change([&] { return Select(ids, bSelected); });
}

void CSimCabinetControl::SetGroupSelected(const QUuid& id, bool bSelected)
{
    Change([&] { return SelectGroup(id, bSelected); });
}

void CSimCabinetControl::ClearSelection()
{
    Change([&] {
        bool bChanged = Select(m_project.cabinets.GetSelected().keys(), false);
        // keys() is a copy, so SelectGroup may write to the map during the loop.
        for (const QUuid& id : m_project.groups.keys())
            bChanged |= SelectGroup(id, false);
        return bChanged;
    });
}

void CSimCabinetControl::SetSelectionLocked(bool bLocked)
{
    Change([&] {
        bool bChanged = m_project.cabinets.Edit(CollectSelection(true).keys(),
                                                [&](SCabinetInfo& cabinet) { cabinet.bLocked = bLocked; });
        // Only the group's own flag is set here; the cabinets of selected groups were already
        // covered by CollectSelection(true).
        for (SGroupInfo& group : m_project.groups)
            bChanged |= group.bSelected && Assign(group.bLocked, bLocked);
        return bChanged;
    });
}

void CSimCabinetControl::GetSelectedGroups(QMap<QUuid, SGroupInfo>& groups) const
{
    groups.clear();
    const std::lock_guard lock(m_state.mutex);
    // m_project is a reference and so not const even in a const method. Without as_const the loop
    // would detach the map, copying it whenever it is shared.
    for (const SGroupInfo& group : std::as_const(m_project.groups)) {
        if (group.bSelected)
            groups.insert(group.id, group);
    }
}

void CSimCabinetControl::GetGroupCabinets(const QUuid& groupId, QMap<QUuid, SCabinetInfo>& cabinets) const
{
    cabinets = m_state.Locked([&] { return m_project.cabinets.GetGroup(groupId); });
}

void CSimCabinetControl::AddGroup(const SGroupInfo& group)
{
    // For a new id, operator[] first makes a default entry. As null ids are turned away before
    // that, the given group differs from it at least in its id and counts as a change.
    Change([&] { return !group.id.isNull() && Assign(m_project.groups[group.id], group); });
}

void CSimCabinetControl::DeleteGroup(const QUuid& id)
{
    Change([&] {
        if (!m_project.groups.contains(id))
            return false;
        // Has to come before the removal: SelectGroup does nothing for a group that is gone, and
        // bArrayPatternDirty would not be set for a selected one.
        SelectGroup(id, false);
        m_project.groups.remove(id);
        // The members stay in the project and merely lose their group.
        m_project.cabinets.Edit(m_project.cabinets.GetGroup(id).keys(),
                                [](SCabinetInfo& cabinet) { cabinet.groupId = QUuid(); });
        return true;
    });
}

void CSimCabinetControl::SetGroupPos(const QUuid& id, QPoint pos)
{
    Change([&] {
        const auto it = m_project.groups.find(id);
        // Moves the group's own record only; the positions of its cabinets are left as they are.
        if (it == m_project.groups.end() || QPoint(it->nX, it->nY) == pos)
            return false;
        it->nX = pos.x();
        it->nY = pos.y();
        return true;
    });
}

void CSimCabinetControl::SetCabinetsGroup(QList<QUuid> ids, const QUuid& groupId)
{
    // The group need not exist yet: its members may be named before it is added.
    Change([&] { return m_project.cabinets.Edit(ids, [&](SCabinetInfo& cabinet) { cabinet.groupId = groupId; }); });
}

void CSimCabinetControl::GetCabinetParamList(QList<SCabinetParam>& params) const
{
    params.clear();
    const std::lock_guard lock(m_state.mutex);
    // Starts from the cabinets, because m_project.types also keeps types that no cabinet has any
    // more.
    for (const int nType : m_project.cabinets.GetTypes()) {
        if (m_project.types.contains(nType))
            params.append(m_project.types.value(nType));
    }
}

SCabinetParam CSimCabinetControl::GetCabinetParam(int nType) const
{
    // A type that the project lacks gives a default SCabinetParam.
    return m_state.Locked([&] { return m_project.types.value(nType); });
}

SCabinetColorSpace CSimCabinetControl::GetCabinetColorSpace(uint nType) const
{
    return GetCabinetParam(static_cast<int>(nType)).colorSpace;
}

void CSimCabinetControl::SetCabinetColorSpace(uint nType, SCabinetColorSpace colorSpace)
{
    // Changes the project's copy of the type and leaves the library alone. Observers of both
    // subjects are concerned, and an unknown type changes nothing.
    m_state.Change({SUBJECT_CABINET, SUBJECT_DYNA_COLOR}, [&] {
        const auto it = m_project.types.find(static_cast<int>(nType));
        return it != m_project.types.end() && Assign(it->colorSpace, colorSpace);
    });
}

// With bWithGroups, adds the members of selected groups to the cabinets selected themselves. If A
// is selected and shares a selected group with B, the result holds A and B, and B's bSelected is
// still false.
CCabinetTable::Map CSimCabinetControl::CollectSelection(bool bWithGroups) const
{
    CCabinetTable::Map cabinets = m_project.cabinets.GetSelected();
    if (!bWithGroups)
        return cabinets;
    for (const SGroupInfo& group : std::as_const(m_project.groups)) {
        if (!group.bSelected)
            continue;
        const CCabinetTable::Map members = m_project.cabinets.GetGroup(group.id);
        for (const SCabinetInfo& member : members) {
            if (!member.bSelected)
                cabinets.insert(member.id, member);
        }
    }
    return cabinets;
}

void CSimCabinetControl::AdoptType(int nType, QSize fallbackSize)
{
    // An entry that exists is kept, since it may carry the project's own colour space. Type 0 is
    // never adopted.
    if (nType == 0 || m_project.types.contains(nType))
        return;
    SCabinetParam param;
    param.nType = nType;
    param.nWidth = fallbackSize.width();
    param.nHeight = fallbackSize.height();
    // The library's record wins. For an unknown type 7 on a cabinet of 128 x 128, the entry holds
    // just that number and size besides the defaults.
    const SLibraryType* pKnown = m_state.FindLibraryType(nType);
    m_project.types.insert(nType, pKnown ? pKnown->param : param);
}

bool CSimCabinetControl::Remove(const QList<QUuid>& ids, bool bFinal)
{
    // Comparing the count before and after shows whether a selected cabinet was among those
    // removed: with three selected, deleting one of them leaves two and marks the pattern, while
    // deleting an unselected one leaves three.
    const int nSelected = m_project.cabinets.GetSelected().size();
    bool bChanged = false;
    for (const QUuid& id : ids)
        bChanged |= m_project.cabinets.Remove(id);
    // An array that is only being laid out anew keeps its wiring pattern.
    if (bFinal && m_project.cabinets.GetSelected().size() != nSelected)
        m_state.bArrayPatternDirty = true;
    return bChanged;
}

bool CSimCabinetControl::Move(const QUuid& id, QPoint pos)
{
    return m_project.cabinets.Edit(id, [&](SCabinetInfo& cabinet) {
        cabinet.nX = pos.x();
        cabinet.nY = pos.y();
    });
}

bool CSimCabinetControl::Reorder(const QMap<QUuid, int>& indexes)
{
    bool bChanged = false;
    for (auto it = indexes.begin(); it != indexes.end(); ++it)
        bChanged |= m_project.cabinets.Edit(it.key(), [&](SCabinetInfo& cabinet) { cabinet.nTopologyIndex = *it; });
    return bChanged;
}

bool CSimCabinetControl::Select(const QList<QUuid>& ids, bool bSelected)
{
    const bool bChanged = m_project.cabinets.Edit(ids, [&](SCabinetInfo& cabinet) { cabinet.bSelected = bSelected; });
    // Selecting what is already selected does not mark the pattern.
    m_state.bArrayPatternDirty |= bChanged;
    return bChanged;
}

bool CSimCabinetControl::SelectGroup(const QUuid& id, bool bSelected)
{
    // Looks with constFind first, so that a repeated value or an unknown group neither detaches
    // the map nor adds an entry through operator[]. The members' own flags are not touched.
    const auto it = m_project.groups.constFind(id);
    if (it == m_project.groups.constEnd() || it->bSelected == bSelected)
        return false;
    m_project.groups[id].bSelected = bSelected;
    m_state.bArrayPatternDirty = true;
    return true;
}
