#pragma once

#include "CabinetParam.h"
#include "CabinetRecords.h"
#include "ObservableControl.h"

#include <QList>
#include <QMap>
#include <QPoint>

#include <vector>

/// The project's cabinets, groups and cabinet types. Unknown ids are ignored.
class CORVANECONTROL_EXPORT CCabinetControl : public CObservableControl
{
public:
    virtual void GetCabinetMap(QMap<QUuid, SCabinetInfo>& cabinets) const = 0;
    /// With bWithGroups the cabinets of selected groups count as selected.
    virtual void GetSelectedCabinets(QMap<QUuid, SCabinetInfo>& cabinets, bool bWithGroups) const = 0;
    /// Null when no cabinet has that place in the port's string.
    virtual QUuid GetCabinetId(int nPort, int nPosition) const = 0;
    virtual void AddCabinet(const SCabinetInfo& cabinet) = 0;
    virtual void AddCabinets(const QList<SCabinetInfo>& cabinets) = 0;
    virtual void DeleteCabinet(const QUuid& id) = 0;
    /// bFinal is false when the caller is about to add cabinets in their place.
    virtual void DeleteCabinets(QList<QUuid> ids, bool bFinal) = 0;
    /// Deletes the cabinets and gives those that remain their new string positions in one step.
    virtual void DeleteCabinetsAndReorder(QList<QUuid> ids, QMap<QUuid, int> indexes) = 0;

    virtual void SetCabinetPos(const QUuid& id, QPoint pos) = 0;
    virtual void SetCabinetsPos(const std::vector<SCabinetPos>& positions) = 0;
    /// The number of edits of that kind which the processor takes in one packet; 0 for no limit.
    virtual int GetBatchSize(int nKind) const = 0;
    virtual void SetTopologyIndex(const QUuid& id, int nIndex) = 0;
    virtual void SetTopologyIndexes(QMap<QUuid, int> indexes) = 0;
    virtual void SetCabinetLayer(const QUuid& id, const QUuid& layerId) = 0;
    virtual void SetCabinetStackOrder(const QUuid& id, int nOrder) = 0;
    /// The cabinets take the type's size too.
    virtual void SetCabinetsType(QList<QUuid> ids, int nType) = 0;

    virtual void SetCabinetSelected(const QUuid& id, bool bSelected) = 0;
    virtual void SetCabinetsSelected(QList<QUuid> ids, bool bSelected) = 0;
    virtual void SetGroupSelected(const QUuid& id, bool bSelected) = 0;
    /// Deselects cabinets and groups.
    virtual void ClearSelection() = 0;

    virtual void GetGroupMap(QMap<QUuid, SGroupInfo>& groups) const = 0;
    virtual void GetSelectedGroups(QMap<QUuid, SGroupInfo>& groups) const = 0;
    virtual void GetGroupCabinets(const QUuid& groupId, QMap<QUuid, SCabinetInfo>& cabinets) const = 0;
    virtual void AddGroup(const SGroupInfo& group) = 0;
    /// Its cabinets stay.
    virtual void DeleteGroup(const QUuid& id) = 0;
    virtual void SetGroupPos(const QUuid& id, QPoint pos) = 0;
    /// A null group id takes the cabinet out of its group.
    virtual void SetCabinetGroup(const QUuid& id, const QUuid& groupId) = 0;
    virtual void SetCabinetsGroup(QList<QUuid> ids, const QUuid& groupId) = 0;

    /// The cabinet types that the project uses.
    virtual void GetCabinetParamList(QList<SCabinetParam>& params) const = 0;
    virtual SCabinetParam GetCabinetParam(int nType) const = 0;
    virtual SCabinetColorSpace GetCabinetColorSpace(uint nType) const = 0;
    virtual void SetCabinetColorSpace(uint nType, SCabinetColorSpace colorSpace) = 0;
};

extern CORVANECONTROL_EXPORT CCabinetControl* g_pCabinetControl;
