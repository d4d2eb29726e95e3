/*
 * Compares the controls with what the ruler last stored, on each pass of the observing thread.
 * CheckScale and CheckSelect write a changed value to the shared data before RunPass signals it,
 * so the receiver reads the new one. The signals carry no values.
 */
#include "ScaleThread.h"

#include "CanvasViewRecords.h"
#include "Controls.h"
#include "Readings.h"
#include "ScaleData.h"

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 16, 23, 24, 25, 48};
constexpr double kMinZoom = 0.0001;

QRect GetBounds(const QMap<QUuid, SCabinetInfo>& cabinets)
{
    // Uniting with a null rectangle gives the other one, so the first cabinet sets the bounds, and
    // no cabinets leave them null.
    QRect rcBounds;
    for (const SCabinetInfo& cabinet : cabinets)
        rcBounds |= QRect(cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight);
    return rcBounds;
}

QRect ReadSelectionBounds()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetSelectedCabinets(cabinets, false);
    QRect rcBounds = GetBounds(cabinets);

    QMap<QUuid, SGroupInfo> groups;
    g_pCabinetControl->GetSelectedGroups(groups);
    // Selected groups are read apart from selected cabinets, and each adds the bounds of its
    // members.
    for (const SGroupInfo& group : qAsConst(groups)) {
        cabinets.clear();
        g_pCabinetControl->GetGroupCabinets(group.id, cabinets);
        rcBounds |= GetBounds(cabinets);
    }
    return rcBounds;
}

} // namespace

CScaleThread::CScaleThread(QObject* parent)
    : CObservingThread({g_pPrcBasicControl, g_pCabinetControl, g_pCanvasControl, g_pRuntimeControl, g_pProtocalControl},
                       kIgnoredMessages, parent)
{
}

void CScaleThread::RunPass()
{
    if (!m_pData)
        return;
    if (!CheckScale())
        emit RefreshAll();
    if (!CheckSelect())
        emit RefreshSelect();
}

/// Like the view, a ruler keeps a value for which the control has none.
bool CScaleThread::CheckScale()
{
    const SScaleInfo old = m_pData->GetScaleInfo();
    SScaleInfo info = old;
    // PaintTicks divides by the zoom, so a value at or near zero must not get into the data.
    if (double dZoom = 0.0; g_pCanvasControl->GetViewScale(dZoom) && dZoom > kMinZoom)
        info.dZoom = dZoom;
    if (QPoint pt; g_pCanvasControl->GetScrollPos(pt))
        info = {info.dZoom, pt.x(), pt.y()};

    // The stored value stays when the difference is negligible, so slow drift is measured against
    // what was last drawn and shows up in the end.
    if (IsNearlyEqual(info.dZoom, old.dZoom) && info.nOffsetX == old.nOffsetX && info.nOffsetY == old.nOffsetY)
        return true;
    m_pData->SetScaleInfo(info);
    return false;
}

/// In rear edit the canvas shows the wall from behind, and the band lies over the cabinets as they are shown.
bool CScaleThread::CheckSelect()
{
    const int nViewMode = g_pRuntimeControl->GetViewMode();
    // Without a selection to show, the null rectangle makes PaintSelectionBand draw nothing.
    QRect rcSelect = nViewMode == VIEW_MODE_VIDEO_ONLY ? QRect() : ReadSelectionBounds();
    // A null rectangle stands for no selection and must not be mirrored into a position.
    if (nViewMode == VIEW_MODE_REAR_EDIT && !rcSelect.isNull())
        rcSelect = MirrorRect(rcSelect, g_pCanvasControl->GetCanvasRect().width());
    if (rcSelect == m_pData->GetSelectRect())
        return true;
    m_pData->SetSelectRect(rcSelect);
    return false;
}
