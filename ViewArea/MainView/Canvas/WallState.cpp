#include "WallState.h"

#include "CanvasViewData.h"

SWallState SWallState::Capture(const CCanvasViewData& store)
{
    CabinetMap cabinets;
    GroupMap groups;
    store.GetCabinetMap(cabinets);
    store.GetGroupMap(groups);

    SWallState state;
    state.cabinets.reserve(static_cast<std::size_t>(cabinets.size()));
    for (const SCanvasCabinetRecord* pRec : qAsConst(cabinets)) {
        if (pRec->m_bRemoved)
            continue;
        state.cabinets.emplace_back(pRec->m_id, pRec->m_groupId, pRec->m_layerId, pRec->m_nType, pRec->m_nPort,
                                    pRec->m_nX, pRec->m_nY, pRec->m_nWidth, pRec->m_nHeight, pRec->m_bLocked,
                                    pRec->m_nStackOrder, pRec->m_nLayerOrder, pRec->m_nTopologyIndex);
    }
    state.groups.reserve(static_cast<std::size_t>(groups.size()));
    for (const SCanvasGroupRecord* pGroup : qAsConst(groups)) {
        if (!pGroup->m_bRemoved)
            state.groups.emplace_back(pGroup->m_id, pGroup->m_strName, pGroup->m_bLocked);
    }
    const SCanvasInfoFlags flags = store.GetInfoFlags();
    state.bShowGroupName = flags.m_bShowGroupName;
    state.bCabinetEdit = flags.m_bCabinetEditEnabled;
    return state;
}
