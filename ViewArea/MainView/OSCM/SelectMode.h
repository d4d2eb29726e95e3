#pragma once

#include "CanvasViewData.h"
#include "UiTypes.h"

inline int GetSelectMode()
{
    return CCanvasViewData::GetInstance()->GetOSCMSelectMode();
}

// What an EnOSCMSelectMode offers to the user.

inline bool OffersVerticalSeams(int nMode)
{
    return (nMode & (OSCM_SELECT_VER_SEAM | OSCM_SELECT_VER_EDGE)) != 0;
}

inline bool OffersHorizontalSeams(int nMode)
{
    return (nMode & (OSCM_SELECT_HOR_SEAM | OSCM_SELECT_HOR_EDGE)) != 0;
}

/// Otherwise only the seams on the cabinets' edges.
inline bool OffersModuleSeams(int nMode)
{
    return (nMode & OSCM_SELECT_ALL_SEAM) != 0;
}

/// Modules or panels are selected instead of seams.
inline bool SelectsRects(int nMode)
{
    return nMode == OSCM_SELECT_MODULE || nMode == OSCM_SELECT_PANEL;
}
