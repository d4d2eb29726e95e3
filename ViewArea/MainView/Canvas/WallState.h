#pragma once

#include <QUuid>

#include <string>
#include <tuple>
#include <vector>

/// What undo gives back of the canvas in the controls, without the selection, the receivers or the view. An edit
/// compares the state before and after it to tell whether it changed the wall and so has to be recorded. It reads the
/// controls rather than the canvas's store, which may not yet have heard of a change that the host made meanwhile.
struct SWallState
{
    /// Id, group, layer, type, port, x, y, width, height, lock, stack order and string position.
    using Cabinet = std::tuple<QUuid, QUuid, QUuid, int, int, int, int, int, int, bool, int, int>;
    /// Id, name and lock.
    using Group = std::tuple<QUuid, std::string, bool>;
    /// Id, name, order and visibility.
    using Layer = std::tuple<QUuid, std::string, int, bool>;

    /// The caller has let the queued edits reach the controls.
    static SWallState Capture();

    bool operator==(const SWallState& other) const
    {
        return std::tie(cabinets, groups, layers, bShowGroupName, bCabinetEdit) ==
               std::tie(other.cabinets, other.groups, other.layers, other.bShowGroupName, other.bCabinetEdit);
    }
    bool operator!=(const SWallState& other) const { return !(*this == other); }

    std::vector<Cabinet> cabinets; ///< in id order
    std::vector<Group> groups;     ///< in id order
    std::vector<Layer> layers;     ///< in id order
    bool bShowGroupName = false;
    bool bCabinetEdit = false;
};
