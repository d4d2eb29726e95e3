/*
 * Finds out where the controls differ from a snapshot of the canvas store and signals which parts
 * of the view have to follow. RunPass drives it: it takes the snapshot, reads cabinets and layers
 * once, runs the Check methods, commits the result and then calls Announce. The Check methods
 * write the controls' values into m_snapshot while they compare, so what is committed is already
 * the new state. They also build on each other, since the canvas rectangle depends on the view
 * mode and the cabinets' positions depend on both.
 */
#include "CanvasViewThread.h"

#include "CanvasViewData.h"
#include "Controls.h"
#include "PropertyPages.h"
#include "Readings.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr CIgnoreSet kIgnoredMessages{0, 13, 14, 15, 16, 23, 24, 25, 48};

/// From kHottest downward in steps of kDegreesPerColor.
constexpr QRgb kHeatColors[] = {qRgb(213, 58, 57),  qRgb(215, 79, 58),  qRgb(217, 97, 58),  qRgb(219, 113, 59),
                                qRgb(219, 130, 59), qRgb(210, 155, 60), qRgb(203, 174, 61), qRgb(193, 198, 62),
                                qRgb(186, 219, 62), qRgb(164, 224, 67), qRgb(135, 222, 73), qRgb(105, 219, 79),
                                qRgb(75, 217, 86),  qRgb(63, 215, 102), qRgb(62, 214, 127), qRgb(61, 212, 156),
                                qRgb(59, 211, 183), qRgb(58, 209, 207), qRgb(58, 191, 218), qRgb(59, 162, 218),
                                qRgb(59, 135, 217), qRgb(60, 107, 217), qRgb(66, 88, 217),  qRgb(76, 79, 216),
                                qRgb(85, 69, 215),  qRgb(95, 59, 214)};
constexpr int kHottest = 100;
constexpr int kDegreesPerColor = 5;
constexpr double kRoundUp = 0.9999;

/// True when the cached value was the same already.
template <class T>
bool KeepsValue(T& cached, const T& value)
{
    // std::exchange stores the new value and returns the old one, so the cache is up to date
    // whatever the result. For the comparison to mean anything, value must not refer to cached
    // itself.
    return std::exchange(cached, value) == value;
}

QMap<QUuid, SLayerRecord> ReadLayers()
{
    QList<SLayerRecord> list;
    g_pCanvasControl->GetLayerList(list);
    QMap<QUuid, SLayerRecord> layers;
    for (const SLayerRecord& layer : qAsConst(list))
        layers.insert(layer.id, layer);
    return layers;
}

} // namespace

/// What a pass found changed.
struct CCanvasViewThread::SFindings
{
    // Groups and cabinets are judged separately, so one may report structure and the other data,
    // and Has is then true for both kinds in the same pass.
    bool Has(EnRecordChange change) const { return groups == change || cabinets == change; }
    bool IsEmpty() const
    {
        return !(bViewMode || bViewScale || bOperateMode || bFlags || bCanvas || bAreas || bBackground || bGrid ||
                 Has(CHANGE_STRUCTURE) || Has(CHANGE_DATA));
    }

    // RunPass fills these fields by position, so their order has to match its initializer, which
    // in turn is the order in which the checks run.
    bool bViewMode;
    bool bViewScale;
    bool bOperateMode;
    bool bFlags;
    bool bCanvas;
    bool bAreas;
    bool bBackground;
    bool bGrid;
    EnRecordChange groups;
    EnRecordChange cabinets;
};

CCanvasViewThread::CCanvasViewThread(QObject* parent)
    : CObservingThread({g_pCabinetControl, g_pCanvasControl, g_pInputSignalControl, g_pOutputPortControl,
                        g_pPreferenceControl, g_pProjectManageControl, g_pProtocalControl, g_pRuntimeControl,
                        g_pPresetControl, g_pPrcBasicControl},
                       kIgnoredMessages, parent)
    , m_pData(CCanvasViewData::GetInstance())
{
}

// One entry further for every five degrees below kHottest, after a positive fraction has been
// raised to the next whole degree. 95.2 becomes 96, which is below 100 but not below 95, and gets
// the second colour; 99.5 becomes 100 and gets the first.
QColor CCanvasViewThread::GetTemperatureColor(double dTemperature)
{
    const double dDegrees = std::trunc(dTemperature + kRoundUp);
    int nIndex = 0;
    // The bound on nIndex ends the search at the last entry, which therefore serves everything
    // colder than the table reaches.
    while (nIndex + 1 < static_cast<int>(std::size(kHeatColors)) && dDegrees < kHottest - kDegreesPerColor * nIndex)
        ++nIndex;
    return kHeatColors[nIndex];
}

bool CCanvasViewThread::IsBusy() const
{
    return m_pData->IsBusy();
}

void CCanvasViewThread::RunPass()
{
    std::optional<SCanvasSnapshot> snapshot = m_pData->TakeSnapshot();
    if (!snapshot) {
        ActivateThread();
        return;
    }
    m_snapshot = std::move(*snapshot);
    // Both record checks read this one copy, so groups and cabinets are judged by the same state
    // of the control.
    g_pCabinetControl->GetCabinetMap(m_mapControlCabinet);
    m_mapLayer = ReadLayers();

    // A braced initializer is evaluated from left to right, and the checks rely on it:
    // CheckCanvasRect needs the new view mode, and CheckCabinetItem needs the new mode and canvas
    // width to mirror positions.
    const SFindings findings{!CheckViewMode(),    !CheckViewScale(),  !CheckOperateMode(),     !CheckCabinetInfo(),
                             !CheckCanvasRect(),  !CheckActiveArea(), !CheckBackgroundImage(), !CheckGrid(),
                             CheckCabinetGroup(), CheckCabinetItem()};
    m_mapControlCabinet.clear(); // while it is shared, the control's next write has to copy it

    if (findings.IsEmpty())
        return;
    // Nothing is announced before the commit has succeeded. After a refusal the next pass takes a
    // fresh snapshot, so the differences found here are simply found again.
    if (m_pData->Commit(m_snapshot, findings.Has(CHANGE_STRUCTURE) || findings.bViewMode))
        Announce(findings);
    else
        ActivateThread();
}

void CCanvasViewThread::Announce(const SFindings& findings)
{
    if (findings.bOperateMode)
        emit UpdateCursor();
    // Any cabinet change may alter m_bVisibleSelection, which decides about the array page.
    if (findings.cabinets != CHANGE_NONE)
        ShowAddPages();
    if (findings.bViewScale)
        emit UpdateViewScale();
    if (findings.bCanvas)
        emit UpdateCanvas();
    // A changed canvas also sends the signals for areas, background and grid, even when their own
    // values are the same.
    if (findings.bCanvas || findings.bViewMode || findings.bAreas)
        emit UpdateActiveArea();
    if (findings.bCanvas || findings.bBackground)
        emit UpdateBackgroupImage();
    if (findings.bCanvas || findings.bGrid)
        emit UpdateGrid();

    // Rebuilding the items covers changed data and flags too, so UpdateCabinetInfo is left out
    // when the structure has changed.
    const bool bStructure = findings.Has(CHANGE_STRUCTURE);
    if (!bStructure && (findings.Has(CHANGE_DATA) || findings.bFlags))
        emit UpdateCabinetInfo();
    // A new view mode is enough by itself, even when no record differs, and is passed on as the
    // repaint argument.
    if (bStructure || findings.bViewMode)
        emit UpdateCabinetItem(findings.bViewMode);
}

void CCanvasViewThread::ShowAddPages() const
{
    if (g_pRuntimeControl->GetOperateMode() != OPERATE_MODE_ADD ||
        g_pRuntimeControl->GetCurrentView() != CUi::VIEW_CANVAS)
        return;
    QList<int> pages{PROPERTY_ADD_CABINET};
    if (m_bVisibleSelection)
        pages.append(PROPERTY_ADD_ARRAY);
    // The same pages are not shown again, as this runs after every committed cabinet change while
    // adding.
    if (g_pRuntimeControl->GetPropertyIDs() != pages)
        ShowPropertyPages(pages);
}

bool CCanvasViewThread::CheckViewMode()
{
    return KeepsValue(m_snapshot.m_settings.m_nViewMode, g_pRuntimeControl->GetViewMode());
}

bool CCanvasViewThread::CheckViewScale()
{
    SCanvasSettings& settings = m_snapshot.m_settings;
    bool bSame = true;
    // Scroll position and scale count only when the control reports that it has one; otherwise the
    // stored value stays. The position is clamped before the comparison because the clamped one is
    // what gets stored.
    if (QPoint ptScroll; g_pCanvasControl->GetScrollPos(ptScroll))
        bSame = KeepsValue(settings.m_ptScroll, ClampScrollPos(ptScroll));
    // The scale is narrowed to float when stored, so an exact comparison with the control's double
    // could find a difference in every pass.
    if (double dScale = 0.0; g_pCanvasControl->GetViewScale(dScale) && !IsNearlyEqual(dScale, settings.m_dScale)) {
        settings.m_dScale = static_cast<float>(dScale);
        bSame = false;
    }
    return bSame;
}

bool CCanvasViewThread::CheckOperateMode()
{
    return KeepsValue(m_snapshot.m_settings.m_flags.m_nOperateMode, g_pRuntimeControl->GetOperateMode());
}

bool CCanvasViewThread::CheckCabinetInfo()
{
    SCanvasInfoFlags& flags = m_snapshot.m_settings.m_flags;
    bool bSame = KeepsValue(flags.m_bCabinetEditEnabled, g_pCanvasControl->IsCabinetEditEnabled());
    // &= evaluates its right side even when bSame is already false, so that each flag is taken
    // over; && would skip the rest.
    bSame &= KeepsValue(flags.m_bShowTopologyIndex, g_pPreferenceControl->IsShowTopologyIndex());
    bSame &= KeepsValue(flags.m_bShowGroupName, g_pCanvasControl->IsShowGroupName());
    return bSame;
}

bool CCanvasViewThread::CheckCanvasRect()
{
    QRect rcCanvas = g_pCanvasControl->GetCanvasRect();
    if (m_snapshot.m_settings.m_nViewMode == VIEW_MODE_REAR_EDIT)
        rcCanvas = MirrorRect(rcCanvas, rcCanvas.width());
    return KeepsValue(m_snapshot.m_settings.m_rcCanvas, rcCanvas);
}

// Uses the canvas width in the snapshot, so CheckCanvasRect must have run before.
int CCanvasViewThread::GetMirrorX(const QRect& rect) const
{
    return MirrorRect(rect, m_snapshot.m_settings.m_rcCanvas.width()).left();
}

bool CCanvasViewThread::CheckActiveArea()
{
    QList<SActiveArea> areas;
    for (const SSignalMask& mask : g_pInputSignalControl->GetSignalLayout().masks) {
        const SSignalRect rect = g_pInputSignalControl->GetSignalLayerRect(mask);
        areas.append({QRect(rect.nX, rect.nY, rect.nWidth, rect.nHeight), mask});
    }
    // The lists are compared element by element, so the same areas in another order count as a
    // change.
    return KeepsValue(m_snapshot.m_settings.m_listActiveArea, areas);
}

bool CCanvasViewThread::CheckBackgroundImage()
{
    SCanvasBackground background;
    g_pCanvasControl->GetBackgroundInfo(background);
    // Only these four values decide whether the background counts as changed, though the whole
    // struct is taken over.
    const auto shown = [](const SCanvasBackground& b) { return std::tuple(b.bShow, b.dScale, b.nX, b.nY); };
    // Done before the return statement, where && could otherwise skip taking over the image.
    const bool bSameImage = KeepsValue(m_snapshot.m_settings.m_imgBackground, g_pCanvasControl->GetBackgroundImage());
    return shown(std::exchange(m_snapshot.m_settings.m_background, background)) == shown(background) && bSameImage;
}

bool CCanvasViewThread::CheckGrid()
{
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    const auto fields = [](const SCanvasGrid& g) {
        return std::tuple(g.nRed, g.nGreen, g.nBlue, g.nAlpha, g.nSpacing);
    };
    const bool bSameShow = KeepsValue(m_snapshot.m_settings.m_flags.m_bShowGrid, g_pPreferenceControl->IsShowGrid());
    return fields(std::exchange(m_snapshot.m_settings.m_grid, grid)) == fields(grid) && bSameShow;
}
