/*
 * Lays out and paints the chromaticity diagram. The constructor computes the fixed geometry in
 * item pixels, the locus outline before the shader that needs it, and then places the markers.
 * Painting goes from back to front: faint locus, standard gamuts, vivid measured gamut, daylight
 * curve, markers. ToPixel and ToChromaticity convert between item pixels and chromaticity by one
 * scale and margin.
 */
#include "ChromaBmpItem.h"

#include "ConfigControl.h"
#include "DynaColorControl.h"
#include "DynaViewData.h"
#include "History.h"
#include "SpectrumLocus.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr int kDaylightFromCCT = 4000;
constexpr int kDaylightToCCT = 15000;
constexpr int kDaylightStep = 10;
constexpr double kDaylightWidth = 2.0;
constexpr QColor kStandardGamutColor(255, 255, 255, 60);
constexpr double kDashLength = 2.0;
constexpr double kDashGap = 4.0;
constexpr Qt::GlobalColor kPrimaryColors[] = {Qt::red, Qt::green, Qt::blue};
constexpr double kMarkerOpacity = 0.7;

/// Whether a line within those bounds can colour any of the exposed pixels.
bool IsExposed(const QRectF& bounds, const QRectF& exposed)
{
    constexpr double kReach = 3.0;
    // The two ends may come in either order, hence the normalising. The margin covers the pen's
    // width and gives a level or upright line an area, without which intersects would be false.
    return bounds.normalized().adjusted(-kReach, -kReach, kReach, kReach).intersects(exposed);
}

void DrawClipped(QPainter* painter, const QImage& image, const QPolygonF& outline)
{
    QPainterPath path;
    path.addPolygon(outline);
    painter->save();
    painter->setClipPath(path);
    painter->drawImage(QPointF(), image);
    painter->restore();
}

} // namespace

CChromaBmpItem::CChromaBmpItem(QGraphicsItem* parent, int nWidth, int nHeight)
    : QGraphicsItem(parent)
    , m_pData(CDynaViewData::GetInstance())
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
    , m_fScale(qMin((nHeight - 2 * kMargin) / kMaxY, (nWidth - 2 * kMargin) / kMaxX))
    , m_bShowStandardGamut(g_pConfigControl->IsShowStandardGamut())
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this flag exposedRect is the whole item, and skipping unexposed segments would save
    // nothing.
    setFlag(ItemUsesExtendedStyleOption);
    InitGeometry();
    InitGamutPaths();
    UpdateGamut(); // the worker reports only what differs from the store
}

/// A drag still held has told the history to end it through this item.
CChromaBmpItem::~CChromaBmpItem()
{
    if (m_bDragging)
        SetOpenEdit(m_pEditOwner, nullptr);
}

QRectF CChromaBmpItem::boundingRect() const
{
    return {QPointF(), QSizeF(m_nWidth, m_nHeight)};
}

void CChromaBmpItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    if (m_images.vivid.isNull())
        m_images = CreateShader().CreateLocusImages({m_nWidth, m_nHeight});

    painter->setRenderHint(QPainter::Antialiasing);
    DrawLocus(painter, option->exposedRect);
    DrawStandardGamuts(painter);
    DrawMeasuredGamut(painter);
    DrawDaylight(painter, option->exposedRect);
    DrawMarkers(painter);
}

void CChromaBmpItem::ShowStandardGamut()
{
    m_bShowStandardGamut = !m_bShowStandardGamut;
    g_pConfigControl->SetShowStandardGamut(m_bShowStandardGamut);
    update();
}

QPointF CChromaBmpItem::ToPixel(QPointF chromaticity) const
{
    // Chromaticity y grows upwards and pixels grow downwards. At height 408 and scale 400, (0.3,
    // 0.6) lands on 120 + 24 = 144 and 408 - (240 + 24) = 144.
    return {chromaticity.x() * m_fScale + kMargin, m_nHeight - (chromaticity.y() * m_fScale + kMargin)};
}

QPointF CChromaBmpItem::ToChromaticity(QPointF pixel) const
{
    return RoundToSingle({(pixel.x() - kMargin) / m_fScale, (m_nHeight - pixel.y() - kMargin) / m_fScale});
}

void CChromaBmpItem::InitGeometry()
{
    const CSpectrumLocus locus;
    for (const QPointF& chromaticity : locus.GetPolygon())
        m_polygonLocus.append(ToPixel(chromaticity));

    // The shader gets the outline as it is now, so this must follow the loop that fills it.
    const CLocusShader shader = CreateShader();
    for (const QPointF& point : qAsConst(m_polygonLocus))
        m_listLocusColor.append({point, shader.CalcLocusColor(ToSingle(point))});
}

void CChromaBmpItem::InitGamutPaths()
{
    for (const int nId : {GAMUT_REC709, GAMUT_REC2020, GAMUT_DCI_P3, GAMUT_ADOBE_RGB}) {
        SStandardGamut gamut;
        g_pDynaColorControl->GetStandardGamut(nId, gamut);
        const QPointF red = ToPixel({gamut.dRedX, gamut.dRedY});
        // Red is repeated to close the triangle, because stroking an open path would leave out the
        // side from blue to red.
        m_pathStandardGamut.addPolygon(
            QPolygonF({red, ToPixel({gamut.dGreenX, gamut.dGreenY}), ToPixel({gamut.dBlueX, gamut.dBlueY}), red}));
    }

    QPolygonF daylight;
    // Both ends are included: steps of 10 from 4000 to 15000 make 1101 points, joined by straight
    // lines.
    for (int nCCT = kDaylightFromCCT; nCCT <= kDaylightToCCT; nCCT += kDaylightStep) {
        QPointF chromaticity;
        CCT2ColorCoord::CCT2Coord(static_cast<float>(nCCT), chromaticity, false);
        daylight.append(ToPixel(chromaticity));
    }
    m_pathDaylight.addPolygon(daylight);
}

CLocusShader CChromaBmpItem::CreateShader() const
{
    constexpr QPointF kEqualEnergyWhite(1.0 / 3, 1.0 / 3);
    // White is handed over in item pixels, like the outline, so both follow the item's size.
    return {m_polygonLocus, ToSingle(ToPixel(kEqualEnergyWhite))};
}

void CChromaBmpItem::DrawLocus(QPainter* painter, const QRectF& exposed) const
{
    DrawClipped(painter, m_images.faint, m_polygonLocus);
    // Each segment joins a point to the one before it, so the loop starts at 1 and does nothing
    // for an empty list.
    for (int i = 1; i < m_listLocusColor.size(); ++i) {
        const SLocusColor& from = m_listLocusColor.at(i - 1);
        const SLocusColor& to = m_listLocusColor.at(i);
        if (!IsExposed({from.point, to.point}, exposed))
            continue;
        // A gradient from end to end lets neighbouring segments meet in the same colour.
        QLinearGradient gradient(from.point, to.point);
        gradient.setStops({{0, from.color}, {1, to.color}});
        painter->setPen(QPen(gradient, 0));
        painter->drawLine(from.point, to.point);
    }
}

void CChromaBmpItem::DrawStandardGamuts(QPainter* painter) const
{
    if (!m_bShowStandardGamut)
        return;
    QPen pen(kStandardGamutColor, 0);
    // Dashes count in pen widths. A pen of width 0 is drawn one pixel wide, so these are 2 pixels
    // on and 4 off.
    pen.setDashPattern({kDashLength, kDashGap});
    painter->strokePath(m_pathStandardGamut, pen);
}

void CChromaBmpItem::DrawMeasuredGamut(QPainter* painter) const
{
    // The corners are the rectangles' centres. Red needn't be repeated here, since a clip closes
    // its outline by itself.
    QPolygonF triangle;
    for (const QRectF& rect : m_rectMeasured)
        triangle.append(rect.center());
    DrawClipped(painter, m_images.vivid, triangle);
}

void CChromaBmpItem::DrawDaylight(QPainter* painter, const QRectF& exposed) const
{
    // The curve is stroked whole or not at all, so one test of its bounds is enough.
    if (IsExposed(m_pathDaylight.boundingRect(), exposed))
        painter->strokePath(m_pathDaylight, QPen(Qt::black, kDaylightWidth));
}

void CChromaBmpItem::DrawMarkers(QPainter* painter) const
{
    painter->setPen(Qt::white);
    for (const EnMarker primary : kPrimaries) {
        // EnMarker indexes the colours and the rectangles alike, so kPrimaryColors must keep the
        // order red, green, blue.
        QColor color = kPrimaryColors[primary];
        color.setAlphaF(kMarkerOpacity);
        painter->setBrush(color);
        if (m_bShowTarget && !m_rectTarget[primary].isNull())
            painter->drawRect(m_rectTarget[primary]);
        // The circle follows the square, so it stays visible where input and target coincide.
        painter->drawEllipse(m_rectInput[primary]);
    }
    painter->setPen(Qt::black);
    painter->setBrush(Qt::white);
    // White comes last and lies over any primary that it meets; it has no target square.
    painter->drawEllipse(m_rectInput[MARKER_WHITE]);
}
