#include "ChromaBmpItem.h"

#include "CabinetControl.h"
#include "DataSendThread.h"
#include "DaylightProjection.h"
#include "DynaColorControl.h"
#include "DynaViewData.h"
#include "History.h"
#include "RuntimeControl.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QWidget>

#include <optional>

namespace {

constexpr double kMarkerRadius = 6.0;
constexpr QMarginsF kMarkerOutline(1, 1, 1, 1);

using Input = SInputColorSpace;
using Cabinet = SCabinetColorSpace;

/// Where a record keeps one chromaticity.
template <class TRecord>
struct SPointFields
{
    double TRecord::*pX;
    double TRecord::*pY;

    QPointF Get(const TRecord& record) const { return {record.*pX, record.*pY}; }

    void Set(TRecord& record, QPointF point) const
    {
        record.*pX = point.x();
        record.*pY = point.y();
    }
};

struct SInputPrimary
{
    int Input::*pState;
    SPointFields<Input> point;
};

struct SCabinetPrimary
{
    int Cabinet::*pState;
    SPointFields<Cabinet> measured;
    SPointFields<Cabinet> target;
    SGamutPoint SColorGamut::*pOnWall;
};

// Red, green and blue.
constexpr SInputPrimary kInputPrimaries[] = {
    {&Input::nRedState, {&Input::dRedX, &Input::dRedY}},
    {&Input::nGreenState, {&Input::dGreenX, &Input::dGreenY}},
    {&Input::nBlueState, {&Input::dBlueX, &Input::dBlueY}},
};
// clang-format off
constexpr SCabinetPrimary kCabinetPrimaries[] = {
    {&Cabinet::nRedState, {&Cabinet::dRedX, &Cabinet::dRedY},
     {&Cabinet::dRedTargetX, &Cabinet::dRedTargetY}, &SColorGamut::red},
    {&Cabinet::nGreenState, {&Cabinet::dGreenX, &Cabinet::dGreenY},
     {&Cabinet::dGreenTargetX, &Cabinet::dGreenTargetY}, &SColorGamut::green},
    {&Cabinet::nBlueState, {&Cabinet::dBlueX, &Cabinet::dBlueY},
     {&Cabinet::dBlueTargetX, &Cabinet::dBlueTargetY}, &SColorGamut::blue},
};
// clang-format on
constexpr SPointFields<Input> kInputWhite{&Input::dWhiteX, &Input::dWhiteY};

constexpr EnOperateType kInputOperations[] = {OPERATE_INPUT_GAMUT_R, OPERATE_INPUT_GAMUT_G, OPERATE_INPUT_GAMUT_B,
                                              OPERATE_INPUT_GAMUT_W};
constexpr EnOperateType kTargetOperations[] = {OPERATE_CABINET_GAMUT_R, OPERATE_CABINET_GAMUT_G,
                                               OPERATE_CABINET_GAMUT_B};

/// Each field that still holds what a drag wrote last gets the value that it had at the press. Devices keep the
/// chromaticities in single precision.
template <class TRecord>
void GiveBack(TRecord& now, const TRecord& pressed, const TRecord& written,
              std::initializer_list<int TRecord::*> states, std::initializer_list<double TRecord::*> values)
{
    for (int TRecord::*pState : states) {
        if (now.*pState == written.*pState)
            now.*pState = pressed.*pState;
    }
    for (double TRecord::*pValue : values) {
        if (static_cast<float>(now.*pValue) == static_cast<float>(written.*pValue))
            now.*pValue = pressed.*pValue;
    }
}

/// The record of the first selected cabinet type, which is the one that the diagram shows.
std::optional<SCabinetParam> GetShownType(const CDynaViewData& data)
{
    QList<uint> types;
    g_pRuntimeControl->GetSelectedCabinetTypes(types);
    return types.isEmpty() ? std::nullopt : std::optional(data.GetCabinetParam(types.first()));
}

} // namespace

void CChromaBmpItem::UpdateGamut()
{
    PlaceInputMarkers();
    PlaceCabinetMarkers();
    update();
}

QRectF CChromaBmpItem::GetMarkerRect(QPointF chromaticity) const
{
    const QPointF centre = RoundToSingle(ToPixel(chromaticity));
    return QRectF(centre, centre).adjusted(-kMarkerRadius, -kMarkerRadius, kMarkerRadius, kMarkerRadius);
}

void CChromaBmpItem::PlaceInputMarkers()
{
    const Input input = m_pData->GetInputColorSpace();
    for (const EnMarker primary : kPrimaries)
        m_rectInput[primary] = GetMarkerRect(kInputPrimaries[primary].point.Get(input));
    m_bInputFixed = input.bFixed;

    QPointF white = kInputWhite.Get(input);
    m_bWhiteOnLocus = input.nWhiteMode == WHITE_BY_TEMPERATURE;
    if (m_bWhiteOnLocus)
        CCT2ColorCoord::CCT2Coord(static_cast<float>(input.dCCT), white, false);
    m_rectInput[MARKER_WHITE] = GetMarkerRect(white);
}

void CChromaBmpItem::PlaceCabinetMarkers()
{
    const std::optional<SCabinetParam> type = GetShownType(*m_pData);
    m_bShowTarget = type && type->colorSpace.nState != TARGET_NONE;
    if (!type) {
        m_rectMeasured = m_rectTarget = {};
        return;
    }

    const Cabinet& cabinet = type->colorSpace;
    const bool bMeasuredOnWall = g_pDynaColorControl->HasGamut(static_cast<uint>(type->nType));
    const SColorGamut gamut = bMeasuredOnWall ? g_pDynaColorControl->GetGamut() : SColorGamut();
    for (const EnMarker primary : kPrimaries) {
        const SCabinetPrimary& fields = kCabinetPrimaries[primary];
        const SGamutPoint& onWall = gamut.*fields.pOnWall;
        m_rectMeasured[primary] =
            GetMarkerRect(bMeasuredOnWall ? QPointF(onWall.fX, onWall.fY) : fields.measured.Get(cabinet));
        if (!m_bShowTarget)
            m_rectTarget[primary] = {};
        else if (cabinet.*fields.pState == TARGET_MEASURED)
            m_rectTarget[primary] = m_rectMeasured[primary];
        else if (cabinet.*fields.pState == TARGET_CUSTOM)
            m_rectTarget[primary] = GetMarkerRect(fields.target.Get(cabinet));
    }
}

CChromaBmpItem::SHit CChromaBmpItem::HitTest(QPointF pos) const
{
    for (const EnMarker marker : {MARKER_RED, MARKER_GREEN, MARKER_BLUE, MARKER_WHITE}) {
        if (marker != MARKER_WHITE && m_rectTarget[marker].contains(pos))
            return {marker, false};
        if (!m_bInputFixed && m_rectInput[marker].contains(pos))
            return {marker, true};
    }
    return {};
}

bool CChromaBmpItem::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::UngrabMouse) // the release will not come, but the moves have been written
        FinishDrag();
    return QGraphicsItem::sceneEvent(event);
}

void CChromaBmpItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!m_bDragging)
        setCursor(HitTest(event->pos()).marker == MARKER_NONE ? Qt::OpenHandCursor : Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
}

void CChromaBmpItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bDragging)
        return;
    const SHit hit = HitTest(event->pos());
    m_nMarker = hit.marker;
    m_bInputMarker = hit.bInput;
    m_bDragging = hit.marker != MARKER_NONE;
    m_bMarkerMoved = false;
    event->setAccepted(m_bDragging); // the view pans on a press that is left to it
    if (!m_bDragging)
        return;

    m_ptPressCentre = GetHeldRect().center();
    // Whatever else is about to change the controls ends and records the drag first.
    m_pEditOwner = event->widget() ? event->widget()->parentWidget() : nullptr; // the view of the viewport
    SetOpenEdit(m_pEditOwner, [this](bool bRecord) { FinishDrag(bRecord); });
    m_inputAtPress = m_inputWritten = m_pData->GetInputColorSpace();
    const std::optional<SCabinetParam> type = GetShownType(*m_pData);
    m_heldType = type ? std::optional(static_cast<uint>(type->nType)) : std::nullopt;
    m_cabinetAtPress = m_cabinetWritten = type ? type->colorSpace : Cabinet();
}

void CChromaBmpItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bDragging)
        return;
    setCursor(Qt::ArrowCursor);
    if (!QRectF(0, 0, kMaxX, kMaxY).contains(ToChromaticity(event->pos())))
        return;
    MoveHeldMarker(event->pos());
    DealMarkerMoved();
    m_bMarkerMoved = true;
}

void CChromaBmpItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FinishDrag();
}

QRectF& CChromaBmpItem::GetHeldRect()
{
    return m_bInputMarker ? m_rectInput[m_nMarker] : m_rectTarget[m_nMarker];
}

void CChromaBmpItem::MoveHeldMarker(QPointF pos)
{
    QRectF& rect = GetHeldRect();
    update(rect + kMarkerOutline);
    if (m_nMarker == MARKER_WHITE)
        MoveWhiteMarker(pos);
    else
        rect.moveCenter(pos);
    update(rect + kMarkerOutline);
}

void CChromaBmpItem::MoveWhiteMarker(QPointF pos)
{
    const std::optional<QPointF> onLocus = m_bWhiteOnLocus ? ProjectOntoDaylight(m_pathDaylight, pos) : std::nullopt;
    m_bWhiteOnLocus = onLocus.has_value();
    m_rectInput[MARKER_WHITE].moveCenter(onLocus.value_or(pos));
}

void CChromaBmpItem::DealMarkerMoved()
{
    const QPointF chromaticity = ToChromaticity(GetHeldRect().center());
    if (m_bInputMarker)
        WriteInputMarker(chromaticity);
    else
        WriteTarget(chromaticity);
}

void CChromaBmpItem::WriteInputMarker(QPointF chromaticity)
{
    Input input = m_pData->GetInputColorSpace();
    input.nState = INPUT_COLOR_CUSTOM;
    if (m_nMarker != MARKER_WHITE) {
        input.*kInputPrimaries[m_nMarker].pState = INPUT_COLOR_CUSTOM;
        kInputPrimaries[m_nMarker].point.Set(input, chromaticity);
    } else if (m_bWhiteOnLocus) {
        float fCCT = CCT2ColorCoord::kSnapCCT;
        m_colorCoord.Coord2CCT(chromaticity, fCCT, false);
        input.nWhiteMode = WHITE_BY_TEMPERATURE;
        input.dCCT = qMax(fCCT, CCT2ColorCoord::kMinCCT); // the warm end converts to a hair below the valid range
    } else {
        input.nWhiteMode = WHITE_BY_CHROMATICITY;
        kInputWhite.Set(input, chromaticity);
    }
    m_pData->SetInputColorSpace(input);
    m_inputWritten = input;
}

void CChromaBmpItem::WriteTarget(QPointF chromaticity)
{
    std::optional<SCabinetParam> type = GetShownType(*m_pData);
    if (!type)
        return;
    Cabinet& cabinet = type->colorSpace;
    cabinet.nState = TARGET_CUSTOM;
    cabinet.*kCabinetPrimaries[m_nMarker].pState = TARGET_CUSTOM;
    kCabinetPrimaries[m_nMarker].target.Set(cabinet, chromaticity);
    m_pData->SetCabinetColorSpace(static_cast<uint>(type->nType), cabinet);
    if (m_heldType != static_cast<uint>(type->nType))
        m_heldType.reset(); // another type is shown now: the press's values are not its own
    m_cabinetWritten = cabinet;
}

void CChromaBmpItem::FinishDrag(bool bRecord)
{
    if (!std::exchange(m_bDragging, false))
        return;
    SetOpenEdit(m_pEditOwner, nullptr);
    // A click on a marker changes nothing, and would make an undo step that seems to do nothing. A marker brought
    // back to its own pixel gets back the very values and states that it had, which the moves have overwritten.
    const QPointF travel = GetHeldRect().center() - m_ptPressCentre;
    const bool bBack = qAbs(travel.x()) < 0.5 && qAbs(travel.y()) < 0.5;
    if (std::exchange(m_bMarkerMoved, false) && bRecord) {
        if (bBack)
            GiveBackPress();
        else
            RecordOperation(m_bInputMarker ? kInputOperations[m_nMarker] : kTargetOperations[m_nMarker]);
    }
    m_heldType.reset();
    m_nMarker = MARKER_NONE;
    setCursor(Qt::OpenHandCursor);
}

/// Only the fields that the held marker writes, and of those only the ones that still hold what it wrote last: a
/// change that the host or the device made meanwhile stays as it is.
void CChromaBmpItem::GiveBackPress()
{
    CDataSendThread::FlushAll(); // the controls hold the drag's last write
    if (m_bInputMarker) {
        Input now = g_pDynaColorControl->GetInputColorSpace();
        if (m_nMarker == MARKER_WHITE) {
            GiveBack(now, m_inputAtPress, m_inputWritten, {&Input::nState, &Input::nWhiteMode},
                     {kInputWhite.pX, kInputWhite.pY, &Input::dCCT});
        } else {
            const SInputPrimary& fields = kInputPrimaries[m_nMarker];
            GiveBack(now, m_inputAtPress, m_inputWritten, {&Input::nState, fields.pState},
                     {fields.point.pX, fields.point.pY});
        }
        m_pData->SetInputColorSpace(now);
    } else if (m_heldType) {
        Cabinet now = g_pCabinetControl->GetCabinetColorSpace(*m_heldType);
        const SCabinetPrimary& fields = kCabinetPrimaries[m_nMarker];
        GiveBack(now, m_cabinetAtPress, m_cabinetWritten, {&Cabinet::nState, fields.pState},
                 {fields.target.pX, fields.target.pY});
        m_pData->SetCabinetColorSpace(*m_heldType, now);
    }
    UpdateGamut(); // no worker reports a store that the controls merely catch up with
}
