/*
 * Paints one cabinet from the item's own copy of its record, layer over layer: the part outside
 * the video, the face with its border, string marks and port number, the type dot, then the icons.
 * The view mode has a say in which of these appear. The painter's horizontal scale is handed to
 * the helpers, which drop or simplify details too small to see. Helpers leave their pen, brush and
 * font set, so whatever draws next has to set its own.
 */
#include "CabinetItem.h"

#include "CanvasViewData.h"

#include <QPainter>

namespace {

constexpr QColor kSelectedColor{59, 124, 171, 204};
constexpr QColor kGroupSelectedColor{131, 130, 196, 204};
constexpr QColor kNoReceiverColor{76, 80, 87};
constexpr QColor kTypeMatchColor{29, 205, 68};
constexpr QColor kTypeMismatchColor{229, 141, 25};

// The marks' sizes are the face's shorter side divided by these.
constexpr int kHeadDivisor = 6;
constexpr int kTailDivisor = 18;
constexpr int kNumberDivisor = 8;

constexpr double kHeadPenWidth = 3.0;
constexpr QPoint kHeadTextOffset{-2, -2};
constexpr int kPortPadding = 6;
constexpr QPointF kPortInset{5, 8};
constexpr QRectF kTypeDot{4, 4, 20, 20};

constexpr int kIconSide = 14;
constexpr double kIconScale = 1.23;
constexpr int kIconRightInset = 4;
constexpr int kIconTopInset = 2;
constexpr int kMinFaceForScreenIcon = 40; ///< screen pixels

/// On screen, text of a smaller size is a smudge and a smaller dot has no shape; either costs more than the face.
constexpr double kMinDetail = 2.5;

/// False when text of that size could not be read.
bool UseFont(QPainter* pPainter, void (QFont::*setSize)(int), int nSize, double dScale)
{
    // Sizes below 1 are refused because QFont takes only positive ones. A size of 15 at a scale of
    // 0.1 comes to 1.5, and the caller leaves the text out; at 0.2 it comes to 3 and is drawn.
    if (nSize < 1 || nSize * dScale < kMinDetail)
        return false;
    QFont font = pPainter->font();
    (font.*setSize)(nSize);
    pPainter->setFont(font);
    pPainter->setPen(QColor(kStringColor));
    return true;
}

QRect GetSquare(QPoint centre, int nRadius)
{
    return {centre.x() - nRadius, centre.y() - nRadius, 2 * nRadius, 2 * nRadius};
}

bool IsVideoMode(int nViewMode)
{
    return nViewMode == VIEW_MODE_VIDEO_CABINETS || nViewMode == VIEW_MODE_VIDEO_ON_CABINETS;
}

} // namespace

void CCabinetItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    if (!m_pInfo)
        return;
    // A pen of width 0 is cosmetic: the border stays one pixel wide at every zoom.
    static const QPen kBorderPen(Qt::black, 0);
    const double dScale = pPainter->worldTransform().m11();
    const bool bHeatMap = m_nViewMode == VIEW_MODE_HEAT_MAP;

    // An empty brush means an unselected cabinet in a video mode. Its black parts go down first,
    // so that the border lies over them.
    const QBrush brush = GetFaceBrush();
    if (brush.style() == Qt::NoBrush)
        PaintOutsideVideo(pPainter);
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(kBorderPen);
    pPainter->setBrush(brush);
    pPainter->drawRect(rect());

    if (!bHeatMap && !IsVideoMode(m_nViewMode)) {
        PaintStringMarks(pPainter, dScale);
        if (!m_shown.IsInString())
            PaintPortNumber(pPainter, dScale);
    }
    if (!bHeatMap && m_shown.m_bHasReceiver)
        PaintTypeDot(pPainter, dScale);
    if (m_shown.m_bLocked || m_shown.m_bBackup)
        PaintIcons(pPainter, dScale);
}

QBrush CCabinetItem::GetFaceBrush() const
{
    // The order sets the priority: the heat map hides the selection, and the cabinet's own
    // selection comes before its parent's.
    if (m_nViewMode == VIEW_MODE_HEAT_MAP)
        return m_shown.m_bHasReceiver ? m_shown.m_colorHeat : kNoReceiverColor;
    if (isSelected())
        return kSelectedColor;
    if (parentItem() && parentItem()->isSelected())
        return kGroupSelectedColor;
    return IsVideoMode(m_nViewMode) ? QBrush() : QBrush(m_shown.m_colorPort);
}

void CCabinetItem::PaintOutsideVideo(QPainter* pPainter) const
{
    // The areas are in scene coordinates, the face in the item's, so each area is shifted back
    // before it is cut out. With the item at x = 100, an area starting at 150 is cut out from 50.
    const QPoint ptScene = scenePos().toPoint();
    QRegion dark(rect().toRect());
    for (const SActiveArea& area : m_pData->GetActiveAreas())
        dark -= area.m_rect.translated(-ptScene);
    for (const QRect& rcPiece : dark)
        pPainter->fillRect(rcPiece, Qt::black);
}

void CCabinetItem::PaintStringMarks(QPainter* pPainter, double dScale) const
{
    const QRect rcFace = rect().toRect();
    const int nSide = qMin(rcFace.width(), rcFace.height());

    // A face of 120 by 200 counts as 120: the head gets a circle of radius 20 round its port
    // number, shown from 1, and the tail a filled dot of radius 6.
    if (m_nStringPos == STRING_HEAD) {
        pPainter->setPen(QPen(QColor(kStringColor), kHeadPenWidth));
        pPainter->setBrush(Qt::NoBrush);
        pPainter->drawEllipse(GetSquare(rcFace.center(), nSide / kHeadDivisor));
        const int nPort = m_shown.m_bBackup ? m_shown.m_nBackupPort : m_shown.m_nPort;
        if (UseFont(pPainter, &QFont::setPointSize, nSide / kHeadDivisor, dScale))
            pPainter->drawText(rcFace.translated(kHeadTextOffset), Qt::AlignCenter, QString::number(nPort + 1));
    } else if (m_nStringPos == STRING_TAIL) {
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(QColor(kStringColor));
        pPainter->drawEllipse(GetSquare(rcFace.center(), nSide / kTailDivisor));
    } else if (m_bShowIndex && m_shown.m_nTopologyIndex > 0 &&
               UseFont(pPainter, &QFont::setPointSize, nSide / kNumberDivisor, dScale)) {
        // Adding in 64 bits keeps the largest int index from overflowing.
        pPainter->drawText(rect(), Qt::AlignCenter, QString::number(m_shown.m_nTopologyIndex + 1LL));
    }
}

void CCabinetItem::PaintPortNumber(QPainter* pPainter, double dScale) const
{
    const int nSize = qMin(m_shown.m_nWidth, m_shown.m_nHeight) / kNumberDivisor;
    if (!UseFont(pPainter, &QFont::setPixelSize, nSize, dScale))
        return;
    QRectF rcText(0, 0, nSize + kPortPadding, nSize + kPortPadding);
    rcText.moveBottomRight(rect().bottomRight() - kPortInset);
    pPainter->drawText(rcText, QString::number(m_shown.m_nPort + 1), QTextOption());
}

void CCabinetItem::PaintTypeDot(QPainter* pPainter, double dScale) const
{
    const QColor color = m_shown.m_bTypeMatch ? kTypeMatchColor : kTypeMismatchColor;
    if (kTypeDot.width() * dScale < kMinDetail) {
        pPainter->fillRect(kTypeDot, color);
        return;
    }
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(color);
    pPainter->drawEllipse(kTypeDot);
}

/// The icons keep their size on screen while the view is zoomed out, as long as the face has room for them.
void CCabinetItem::UpdateIconPos(double dScale)
{
    // At a scale of 0.5, a face 128 wide covers 64 pixels, so the side becomes 14 * 1.23 / 0.5 =
    // 34.44 units, still 17.22 pixels. A face 60 wide covers only 30, and its icon shrinks with
    // it. A scale of 0 fails the second test, so it never becomes a divisor.
    const bool bScreenSize = dScale <= 1.0 && dScale * rect().width() >= kMinFaceForScreenIcon;
    const double dRoom = rect().height() + kItemMargin - kIconTopInset;
    const double dSide = qMin(kIconSide * (bScreenSize ? kIconScale / dScale : kIconScale), dRoom);
    m_rcIcon = {rect().width() - static_cast<int>(dSide) - kIconRightInset, kIconTopInset, dSide, dSide};
}

void CCabinetItem::PaintIcons(QPainter* pPainter, double dScale)
{
    constexpr int kMaxIconPixels = 512;
    UpdateIconPos(dScale);
    // Rendering at the pixels really covered keeps the icon sharp: 17.22 at a device ratio of 2
    // gives 34. The upper bound limits the pixmap's memory at high zoom.
    const int nPixels =
        qBound(1, qRound(m_rcIcon.width() * dScale * pPainter->device()->devicePixelRatioF()), kMaxIconPixels);
    const QRectF rcSource(0, 0, nPixels, nPixels);
    if (m_shown.m_bLocked)
        pPainter->drawPixmap(m_rcIcon, GetSvgPicture(QStringLiteral(":/image/mainView/lock.svg"), nPixels), rcSource);
    if (m_shown.m_bBackup)
        pPainter->drawPixmap(m_rcIcon, GetSvgPicture(QStringLiteral(":/image/mainView/backup.svg"), nPixels), rcSource);
}
