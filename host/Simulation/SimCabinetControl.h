/*
 * Declares the control through which cabinets, groups and types are read and edited. Calls for a
 * single cabinet mostly forward to the version for a list, so both follow the same rules. Cabinets
 * and groups carry separate selection flags, which are brought together only where a caller asks
 * for the selection with groups, or locks it.
 */
#pragma once

#include "CabinetControl.h"
#include "SimControl.h"

/// The project's cabinets, groups and the types in use. The getters replace what their argument held.
class CSimCabinetControl : public CSimControl<CCabinetControl, SUBJECT_CABINET>
{
public:
    using CSimControl::CSimControl;

    void GetCabinetMap(QMap<QUuid, SCabinetInfo>& cabinets) const override;
    void GetSelectedCabinets(QMap<QUuid, SCabinetInfo>& cabinets, bool bWithGroups) const override;
    QUuid GetCabinetId(int nPort, int nPosition) const override;
    // Replaces nothing by itself: what happens to a cabinet whose id is already there is up to the
    // table's Put.
    void AddCabinet(const SCabinetInfo& cabinet) override { AddCabinets({cabinet}); }
    void AddCabinets(const QList<SCabinetInfo>& cabinets) override;
    // Counts as final, so deleting a selected cabinet this way marks the array pattern as out of
    // date.
    void DeleteCabinet(const QUuid& id) override { DeleteCabinets({id}, true); }
    // With bFinal false the array pattern is left unmarked, for cabinets that are about to be laid
    // out again.
    void DeleteCabinets(QList<QUuid> ids, bool bFinal) override;
    void DeleteCabinetsAndReorder(QList<QUuid> ids, QMap<QUuid, int> indexes) override;

    void SetCabinetPos(const QUuid& id, QPoint pos) override;
    void SetCabinetsPos(const std::vector<SCabinetPos>& positions) override;
    int GetBatchSize(int /*nKind*/) const override { return Get(m_nBatchSize); }
    /// For every kind of edit; 0, no limit, at first.
    void SetBatchSize(int nSize) { m_state.Set({}, m_nBatchSize, nSize); }
    void SetTopologyIndex(const QUuid& id, int nIndex) override;
    void SetTopologyIndexes(QMap<QUuid, int> indexes) override;
    void SetCabinetLayer(const QUuid& id, const QUuid& layerId) override;
    void SetCabinetStackOrder(const QUuid& id, int nOrder) override;
    void SetCabinetsType(QList<QUuid> ids, int nType) override;

    void SetCabinetSelected(const QUuid& id, bool bSelected) override { SetCabinetsSelected({id}, bSelected); }
    void SetCabinetsSelected(QList<QUuid> ids, bool bSelected) override;
    // Sets the group's flag alone; its cabinets keep theirs.
    void SetGroupSelected(const QUuid& id, bool bSelected) override;
    void ClearSelection() override;
    /// Locks or unlocks the selected cabinets, and the selected groups with their cabinets.
    void SetSelectionLocked(bool bLocked);

    void GetGroupMap(QMap<QUuid, SGroupInfo>& groups) const override { groups = Get(m_project.groups); }
    void GetSelectedGroups(QMap<QUuid, SGroupInfo>& groups) const override;
    void GetGroupCabinets(const QUuid& groupId, QMap<QUuid, SCabinetInfo>& cabinets) const override;
    void AddGroup(const SGroupInfo& group) override;
    void DeleteGroup(const QUuid& id) override;
    void SetGroupPos(const QUuid& id, QPoint pos) override;
    void SetCabinetGroup(const QUuid& id, const QUuid& groupId) override { SetCabinetsGroup({id}, groupId); }
    // Does not check that the group exists. A null id takes the cabinets out of their group.
    void SetCabinetsGroup(QList<QUuid> ids, const QUuid& groupId) override;

    void GetCabinetParamList(QList<SCabinetParam>& params) const override;
    SCabinetParam GetCabinetParam(int nType) const override;
    SCabinetColorSpace GetCabinetColorSpace(uint nType) const override;
    void SetCabinetColorSpace(uint nType, SCabinetColorSpace colorSpace) override;

private:
    // These expect the mutex to be held.
    CCabinetTable::Map CollectSelection(bool bWithGroups) const;
    void AdoptType(int nType, QSize fallbackSize);
    bool Remove(const QList<QUuid>& ids, bool bFinal);
    bool Move(const QUuid& id, QPoint pos);
    bool Reorder(const QMap<QUuid, int>& indexes);
    bool Select(const QList<QUuid>& ids, bool bSelected);
    bool SelectGroup(const QUuid& id, bool bSelected);

    // Shared with whatever else uses the state, so it is to be touched only under m_state.mutex.
    SProject& m_project = m_state.project;
    int m_nBatchSize = 0;
};
