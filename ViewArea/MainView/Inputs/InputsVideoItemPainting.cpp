/*
 * Paints an item in layers: the picture or a placeholder, the label, the dashed outline and, when
 * locked, a shade with an icon. The picture is a cropped copy of the worker's frame, taken under
 * its mutex and placed by the scale mode. Label sizes are device pixels divided by the painter's
 * scale, so they look the same at any zoom. IsOpaque has to agree with what PaintPicture fills,
 * since the view uses it to skip items underneath.
 */
#include "InputShowWork.h"
#include "InputSignalControl.h"
#include "InputsGeometry.h"
#include "InputsOutline.h"
#include "InputsVideoItem.h"

#include <QCoreApplication>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>

namespace {

constexpr QColor kNoFrameColor(49, 52, 58);
constexpr QColor kOutlineColor(91, 98, 113);
constexpr QColor kLabelShade(0, 0, 0, 46);
constexpr QColor kLockShade(0, 0, 0, 128);
// In pen widths, as QPen counts dashes, so they grow with the outline.
constexpr double kDashLength = 3.0;

// The item's shorter side is this many times as long as the icon's.
constexpr int kLogoDivisor = 3;
constexpr int kLockDivisor = 5;

// In device pixels, whatever the zoom.
constexpr QSizeF kLabelSize{130.0, 60.0};
constexpr double kLabelMargin = 6.0;
constexpr double kLabelFontSize = 12.0;

/// Parsed once for all items.
QSvgRenderer& GetIcon(const QString& strPath)
{
    // Each renderer is a child of the application with its path as object name, by which later
    // calls find it.
    auto* pIcon = qApp->findChild<QSvgRenderer*>(strPath, Qt::FindDirectChildrenOnly);
    if (!pIcon) {
        pIcon = new QSvgRenderer(strPath, qApp);
        pIcon->setObjectName(strPath);
    }
    return *pIcon;
}

void PaintCentredIcon(QPainter& painter, const QString& strPath, const QRectF& bounds, double dSide)
{
    // Given an empty rectangle, the renderer would fill the whole viewport.
    if (dSide > 0.0)
        GetIcon(strPath).render(&painter, {bounds.center() - QPointF(dSide, dSide) / 2, QSizeF(dSide, dSide)});
}

double GetShorterSide(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

} // namespace

void CInputsVideoItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    if (m_bCovered)
        return;
    PaintPicture(*painter);
    if (HasRoomForLabel(painter->transform().m11()))
        PaintLabel(*painter);

    const bool bHovered = option->state.testFlag(QStyle::State_MouseOver);
    QPen pen = MakeOutlinePen(*painter, bHovered ? kInputsHighlightColor : kOutlineColor);
    pen.setDashPattern({kDashLength, kDashLength});
    painter->setPen(pen);
    DrawOutline(*painter, boundingRect());

    // Comes last, so that the shade dims the picture and the label too.
    if (GetLock())
        PaintLockMark(*painter);
}

bool CInputsVideoItem::IsOpaque() const
{
    // Without a frame the placeholder fills the item; the worker's frames have no alpha channel.
    if (!m_pPreviewWork || !m_pPreviewWork->HasImage())
        return true;
    const int nScaleMode = g_pInputSignalControl->GetSignalScaleMode(m_mask);
    // The first two modes have black behind the picture, and the other two cover the item with it.
    // For an unknown mode PaintPicture draws nothing over what lies below, so the item must not
    // count as opaque.
    return nScaleMode == SCALE_NONE || nScaleMode == SCALE_FIT || nScaleMode == SCALE_FILL ||
           nScaleMode == SCALE_STRETCH;
}

std::optional<QImage> CInputsVideoItem::CutFrame() const
{
    if (!m_pPreviewWork)
        return std::nullopt;
    const SSignalRect crop = g_pInputSignalControl->GetSignalCropRect(m_mask);
    const QSize signalSize = GetSignalSize(m_mask);

    // The controls are asked before the lock, so the worker is held up for no longer than the copy
    // takes.
    const QMutexLocker locker(m_pPreviewWork->GetImgMutex());
    const QImage* pFrame = m_pPreviewWork->GetImage();
    if (!pFrame || pFrame->isNull())
        return std::nullopt;
    // The crop is in pixels of the signal, while the frame may be smaller. With a signal 3840 wide
    // and a frame 960 wide, a crop at 1920 starts at 1920 * 960 / 3840 = 480. The product is
    // formed in 64 bits, so it does not overflow.
    const auto toX = [&](qint64 nX) { return static_cast<int>(nX * pFrame->width() / signalSize.width()); };
    const auto toY = [&](qint64 nY) { return static_cast<int>(nY * pFrame->height() / signalSize.height()); };
    return pFrame->copy(toX(crop.nX), toY(crop.nY), toX(crop.nWidth), toY(crop.nHeight));
}

void CInputsVideoItem::PaintPicture(QPainter& painter) const
{
    const QRectF bounds = boundingRect();
    const std::optional<QImage> cut = CutFrame();
    if (!cut) {
        painter.fillRect(bounds, kNoFrameColor);
        // An item of 300 x 150 gets a logo with a side of 50.
        PaintCentredIcon(painter, ":/image/video/videoPlayLogo.svg", bounds, GetShorterSide(bounds) / kLogoDivisor);
        return;
    }

    const int nScaleMode = g_pInputSignalControl->GetSignalScaleMode(m_mask);
    if (nScaleMode == SCALE_NONE || nScaleMode == SCALE_FIT)
        painter.fillRect(bounds, Qt::black);
    const SFramePlacement placement = PlaceFrame(nScaleMode, cut->size(), bounds.size());
    // Qt reads an empty source as the rest of the image, so both are checked. They are empty for
    // an unknown scale mode.
    if (!placement.target.isEmpty() && !placement.source.isEmpty())
        painter.drawImage(placement.target, *cut, placement.source);
}

bool CInputsVideoItem::HasRoomForLabel(double dScale) const
{
    // The label with its margins takes 142 x 72 device pixels. At a scale of 0.1 the item must be
    // larger than 1420 x 720, so 1920 x 1080 has room; at 0.05 it has not.
    const QSizeF needed = (kLabelSize + 2 * QSizeF(kLabelMargin, kLabelMargin)) / dScale;
    return boundingRect().width() > needed.width() && boundingRect().height() > needed.height();
}

QStringList CInputsVideoItem::GetLabelRows() const
{
    const QSize size = boundingRect().toRect().size();
    return {m_strName, tr("Size: (%1, %2)").arg(size.width()).arg(size.height()),
            tr("Position: (%1, %2)").arg(qRound(x())).arg(qRound(y()))};
}

void CInputsVideoItem::PaintLabel(QPainter& painter) const
{
    const double dScale = painter.transform().m11();
    const double dMargin = kLabelMargin / dScale;
    const QRectF label({dMargin, dMargin}, kLabelSize / dScale);
    painter.fillRect(label, kLabelShade);

    QFont font = painter.font();
    // At a scale of 0.25 the font is 12 / 0.25 = 48 units high. Above a scale of 12 the cut would
    // give 0, which Qt rejects.
    font.setPixelSize(std::max(static_cast<int>(kLabelFontSize / dScale), 1));
    painter.setFont(font);
    painter.setPen(Qt::white);

    const QStringList texts = GetLabelRows();
    QRectF row = label.adjusted(dMargin, dMargin, -dMargin, -dMargin);
    // The inner height of 60 - 2 * 6 = 48 device pixels is shared by three rows of 16.
    row.setHeight(row.height() / texts.size());
    for (const QString& strText : texts) {
        painter.drawText(row, strText, QTextOption());
        row.translate(0, row.height());
    }
}

void CInputsVideoItem::PaintLockMark(QPainter& painter) const
{
    const QRectF bounds = boundingRect();
    // The inset of one unit keeps the shade off the item's rim, where the outline runs.
    painter.fillRect(bounds.adjusted(1, 1, -1, -1), kLockShade);
    // A shorter side of 182 gives 36.4, cut to 36. Below 5 the result is 0, and no icon is drawn.
    PaintCentredIcon(painter, ":/image/video/lock.svg", bounds, std::trunc(GetShorterSide(bounds) / kLockDivisor));
}
