/*
 * Copies cabinets, groups, layers and two canvas switches from the controls into plain vectors
 * that operator== can compare. QMap iterates in key order, so equal contents give equal vectors.
 */
#include "WallState.h"

#include "Controls.h"

SWallState SWallState::Capture()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    QMap<QUuid, SGroupInfo> groups;
    QMap<QUuid, SLayerRecord> layers;
    g_pCabinetControl->GetCabinetMap(cabinets);
    g_pCabinetControl->GetGroupMap(groups);
    g_pCanvasControl->GetLayerMap(layers);

    SWallState state;
    state.cabinets.reserve(static_cast<std::size_t>(cabinets.size()));
    for (const SCabinetInfo& c : qAsConst(cabinets)) {
        // The arguments follow the order of the Cabinet tuple. Many neighbours are ints, so the
        // compiler won't notice two that are swapped; a field left out of the tuple isn't compared
        // at all.
        state.cabinets.emplace_back(c.id, c.groupId, c.layerId, c.nType, c.nPort, c.nX, c.nY, c.nWidth, c.nHeight,
                                    c.bLocked, c.nStackOrder, c.nTopologyIndex);
    }
    state.groups.reserve(static_cast<std::size_t>(groups.size()));
    for (const SGroupInfo& g : qAsConst(groups))
        state.groups.emplace_back(g.id, g.strName, g.bLocked);
    state.layers.reserve(static_cast<std::size_t>(layers.size()));
    for (const SLayerRecord& l : qAsConst(layers))
        state.layers.emplace_back(l.id, l.strName, l.nOrder, l.bVisible);
    state.bShowGroupName = g_pCanvasControl->IsShowGroupName();
    state.bCabinetEdit = g_pCanvasControl->IsCabinetEditEnabled();
    return state;
}
