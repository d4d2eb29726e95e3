#include "ActiveAreaItem.h"

#include "BackgroundItem.h"
#include "CanvasViewData.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr QColor kAreaColor{87, 91, 102};
constexpr QColor kVeilColor{185, 185, 185, 127};
constexpr QColor kVideoLeftColor{113, 119, 128};
constexpr QColor kVideoRightColor{12, 13, 15};
// The logo's side is this fraction of the item's shorter side.
constexpr int kLogoDivisor = 3;
constexpr int kLogoPixels = 512;

/// By halves, because adding rectangles one at a time takes quadratic time.
QRegion Unite(const QRect* pRects, int nCount)
{
    if (nCount <= 1)
        return nCount == 1 ? QRegion(*pRects) : QRegion();
    const int nHalf = nCount / 2;
    return Unite(pRects, nHalf) | Unite(pRects + nHalf, nCount - nHalf);
}

// Filling piece by piece leaves the painter's clip untouched.
void Fill(QPainter* pPainter, const QRegion& region, const QBrush& brush)
{
    for (const QRect& rect : region)
        pPainter->fillRect(rect, brush);
}

} // namespace

CActiveAreaItem::CActiveAreaItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
    // Without this flag Qt passes the whole bounding rectangle as exposedRect, and paint could not
    // limit its work to the part that needs it.
    setFlag(ItemUsesExtendedStyleOption);
}

void CActiveAreaItem::SetActiveAreas(const QList<SActiveArea>& list)
{
    m_listArea = list;
    m_nViewMode = m_pData->GetViewMode();
    QRect rcBounds;
    for (const SActiveArea& area : list)
        rcBounds |= area.m_rect;
    setRect(rcBounds);
}

void CActiveAreaItem::InvalidateCabinets()
{
    // With no region held, nothing painted since the last call has used one, so a repaint is not
    // needed.
    if (std::exchange(m_cabinetRegion, std::nullopt))
        update();
}

const QRegion& CActiveAreaItem::GetCabinetRegion()
{
    if (!m_cabinetRegion) {
        QVector<QRect> rects = m_pData->GetCabinetRects(false);
        // Sorted from top to bottom, the halves that Unite joins are largely separate bands with
        // little to merge.
        std::sort(rects.begin(), rects.end(),
                  [](const QRect& a, const QRect& b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        m_cabinetRegion = Unite(rects.constData(), rects.size());
    }
    return *m_cabinetRegion;
}

QRect CActiveAreaItem::GetBackgroundRect() const
{
    const SCanvasBackground background = m_pData->GetBackgroundInfo();
    return background.bShow ? CBackgroundItem::GetImageRect(background, m_pData->GetBackgroundImage().size()) : QRect();
}

/// Without antialiasing, which would show the joints between the pieces of a region.
void CActiveAreaItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* /*pWidget*/)
{
    for (const SActiveArea& area : qAsConst(m_listArea)) {
        const QRect rcArea = area.m_rect & m_rcCanvas;
        // toAlignedRect rounds outwards, so a partly exposed pixel is painted too.
        const QRegion exposed = rcArea & pOption->exposedRect.toAlignedRect();
        if (!exposed.isEmpty())
            PaintArea(pPainter, rcArea, exposed);
    }
}

void CActiveAreaItem::PaintArea(QPainter* pPainter, const QRect& rcArea, const QRegion& exposed)
{
    switch (m_nViewMode) {
    case VIEW_MODE_VIDEO_ONLY:
        return PaintVideo(pPainter, rcArea, exposed);
    case VIEW_MODE_VIDEO_CABINETS:
        PaintVideo(pPainter, rcArea, exposed);
        // The veil is translucent and has to come after the video. It leaves the cabinets clear.
        return Fill(pPainter, exposed - GetCabinetRegion(), kVeilColor);
    case VIEW_MODE_VIDEO_ON_CABINETS:
        return PaintVideo(pPainter, rcArea, exposed & GetCabinetRegion());
    default:
        // The grey leaves out the background image. Its rectangle may reach past the canvas, which
        // does no harm because the area is already clipped to it.
        return Fill(pPainter, exposed - GetBackgroundRect(), kAreaColor);
    }
}

/// The stand-in has the proportions of the whole item and is stretched over each area.
void CActiveAreaItem::PaintVideo(QPainter* pPainter, const QRect& rcArea, const QRegion& part) const
{
    // The gradient spans the whole area and not the single piece, so the pieces join without a
    // visible step.
    const QRectF rcVideo = rcArea;
    QLinearGradient gradient(rcVideo.topLeft(), rcVideo.topRight());
    gradient.setStops({{0.0, kVideoLeftColor}, {1.0, kVideoRightColor}});
    Fill(pPainter, part, gradient);

    const double dSide = qMin(rect().width(), rect().height()) / kLogoDivisor;
    // In an item of 1200 by 600 the side is 200, and an area of 300 by 600 gets a logo of 50 by
    // 200. paint passes only areas with an exposed part, so no width or height is zero here.
    QRectF rcLogo(0, 0, dSide * rcVideo.width() / rect().width(), dSide * rcVideo.height() / rect().height());
    rcLogo.moveCenter(rcVideo.center());
    const QPixmap logo = GetSvgPicture(QStringLiteral(":/image/video/videoPlayLogo.svg"), kLogoPixels);
    // Shifts first and then scales: with the logo at x 100 and 50 wide, x 125 maps to pixel 256 of
    // 512.
    const QTransform toLogo = QTransform::fromScale(kLogoPixels / rcLogo.width(), kLogoPixels / rcLogo.height())
                                  .translate(-rcLogo.left(), -rcLogo.top());

    pPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Draws just the piece's share of the logo, cut from the matching part of the picture.
    for (const QRect& rcPiece : part) {
        const QRectF rcTarget = rcLogo & rcPiece;
        if (!rcTarget.isEmpty())
            pPainter->drawPixmap(rcTarget, logo, toLogo.mapRect(rcTarget));
    }
}
