#pragma once

#include <QString>
#include <QUuid>

#include <tuple>
#include <vector>

class CCanvasViewData;

/// What undo gives back of the canvas's records, without the selection, the receivers or the view. An edit compares
/// the state before and after it to tell whether it changed the wall and so has to be recorded.
struct SWallState
{
    /// Id, group, layer, type, port, x, y, width, height, lock, stack order, layer order and string position.
    using Cabinet = std::tuple<QUuid, QUuid, QUuid, int, int, int, int, int, int, bool, int, int, int>;
    /// Id, name and lock.
    using Group = std::tuple<QUuid, QString, bool>;

    /// Reads the records in place, so the caller holds a CEditScope.
    static SWallState Capture(const CCanvasViewData& store);

    bool operator==(const SWallState& other) const
    {
        return std::tie(cabinets, groups, bShowGroupName, bCabinetEdit) ==
               std::tie(other.cabinets, other.groups, other.bShowGroupName, other.bCabinetEdit);
    }
    bool operator!=(const SWallState& other) const { return !(*this == other); }

    std::vector<Cabinet> cabinets; ///< in id order
    std::vector<Group> groups;     ///< in id order
    bool bShowGroupName = false;
    bool bCabinetEdit = false;
};
