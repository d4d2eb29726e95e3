/*
 * Paints a ruler in two independent layers: the ticks with their labels, and the band of the
 * selection with a number at each edge. SRuler hides the direction: the code reckons in pixels
 * along and across the ruler, ToPixel turns canvas coordinates into the former, and MakePoint
 * swaps the two for the vertical ruler. Only text needs its own vertical case, because it is
 * rotated to run upwards.
 */
#include "RulerPainting.h"

#include "Fitting.h"

#include <QPainter>

namespace {

constexpr QColor kBackColor{18, 20, 22};
constexpr QColor kClearColor{18, 20, 22, 0};
constexpr QColor kTickColor{72, 76, 84};
constexpr QColor kBandColor{237, 129, 29, 51};
constexpr QColor kEdgeColor{237, 129, 29, 102};
constexpr QColor kNumberColor{237, 129, 29};

constexpr int kCornerWidth = 18;
constexpr int kTickFontPixels = 9;
constexpr int kNumberFontPixels = 10;
constexpr int kTicksPerLabel = 10;
constexpr int kTicksPerLongTick = 5;
constexpr int kLabelTop = 2;
constexpr int kVerticalLabelShift = 10;
constexpr int kQuarterTurnLeft = 270;

constexpr int kNumberRoom = 100;
constexpr int kNumberGap = 3;
constexpr int kMaxFadeInside = 50;
constexpr double kFadePeak = 0.6;

void UseFont(QPainter& painter, int nPixels)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(nPixels);
    painter.setFont(font);
}

void PaintLabel(QPainter& painter, const SRuler& ruler, int nPixel, const QString& strText)
{
    if (!ruler.bVertical) {
        const int nWidth = painter.fontMetrics().boundingRect(strText).width();
        // Half the text's width to the left centres it on the tick; the rectangle is wider than
        // the text so that nothing is cut off.
        painter.drawText(QRect(nPixel - nWidth / 2, kLabelTop, kNumberRoom, ruler.nThickness), Qt::AlignLeft, strText);
        return;
    }
    // The move has to come before the turn, which then rotates about the label's own start. The
    // text runs upwards from 10 pixels below the tick.
    painter.translate(ruler.MakePoint(nPixel + kVerticalLabelShift, 3 * ruler.nThickness / 5));
    painter.rotate(kQuarterTurnLeft);
    painter.drawText(0, 0, strText);
    painter.resetTransform();
}

/// Hides the ticks behind a number.
void PaintFade(QPainter& painter, const SRuler& ruler, int nFrom, int nTo, double dPeak)
{
    const QRect rcFade(ruler.MakePoint(nFrom, 1), ruler.MakePoint(nTo, ruler.nThickness - 2));
    QLinearGradient gradient(rcFade.topLeft(), rcFade.bottomRight());
    // The peak lies beside the edge, under the number. For a band from 200 to 400 the first fade
    // runs from 101 to 250 and is densest near 190, the second from 350 to 499 and near 410.
    gradient.setStops({{0.0, kClearColor}, {dPeak, kBackColor}, {1.0, kClearColor}});
    painter.fillRect(rcFade, gradient);
}

/// The number stands outside the band: before its first edge, or after its second.
void PaintEdgeNumber(QPainter& painter, const SRuler& ruler, int nEdge, int nValue, bool bBefore)
{
    painter.translate(ruler.MakePoint(nEdge, ruler.bVertical ? 0 : 1));
    if (ruler.bVertical)
        painter.rotate(kQuarterTurnLeft);
    // Turned text runs towards smaller pixels, so on the vertical ruler the number before the band
    // starts at its edge and the one after it ends there, the reverse of the horizontal ruler.
    const bool bTextEndsAtEdge = bBefore != ruler.bVertical;
    const int nLeft = bTextEndsAtEdge ? -kNumberRoom - kNumberGap : kNumberGap + (ruler.bVertical ? 1 : 0);
    painter.drawText(QRect(nLeft, 0, kNumberRoom, ruler.nThickness), bTextEndsAtEdge ? Qt::AlignRight : Qt::AlignLeft,
                     QString::number(nValue));
    painter.resetTransform();
}

} // namespace

// The other initialisers read bVertical, so it must stay the first member declared.
SRuler::SRuler(bool bIsVertical, QSize size, const SScaleInfo& info)
    : bVertical(bIsVertical)
    , nLength(bVertical ? size.height() : size.width())
    , nThickness(bVertical ? size.width() : size.height())
    , nOrigin(bVertical ? 0 : kCornerWidth)
    , nOffset(bVertical ? info.nOffsetY : info.nOffsetX)
    , dZoom(info.dZoom)
{
}

int SRuler::ToPixel(double dValue) const
{
    constexpr double kFarOutside = 1e6;
    // The bound applies while the value is still a double, since converting one that doesn't fit
    // an int is undefined. It also leaves callers room to add to the result. Value 500 at zoom 0.5
    // and offset 100 gives 250 - 100 + 18 = 168 on the horizontal ruler.
    return static_cast<int>(qBound(-kFarOutside, dValue * dZoom - nOffset + nOrigin, kFarOutside));
}

QPoint SRuler::MakePoint(int nAlong, int nAcross) const
{
    return bVertical ? QPoint(nAcross, nAlong) : QPoint(nAlong, nAcross);
}

void PaintTicks(QPainter& painter, const SRuler& ruler)
{
    painter.fillRect(QRect(QPoint(), ruler.MakePoint(ruler.nLength, ruler.nThickness)), kBackColor);
    painter.setPen(kTickColor);
    UseFont(painter, kTickFontPixels);

    const int nStep = CalcTickStep(ruler.dZoom);
    const double dFirstShown = static_cast<double>(ruler.nOffset) - ruler.nOrigin; // in double: the offset is any int
    // The index of the last tick at or before pixel 0, but no tick below coordinate 0. With offset
    // 1018, origin 18, zoom 1 and step 10 it is 100, the tick for 1000. Starting here spares a
    // walk over all that is scrolled away.
    const auto nFirst = static_cast<qint64>(qMax(0.0, dFirstShown / (ruler.dZoom * nStep)));
    for (qint64 i = nFirst;; ++i) {
        const int nPixel = ruler.ToPixel(static_cast<double>(i * nStep));
        // The loop's only way out: zoom and step must be positive, so that the pixels grow with i.
        if (nPixel > ruler.nLength)
            break;
        if (nPixel < 0)
            continue;
        if (i % kTicksPerLabel == 0)
            PaintLabel(painter, ruler, nPixel, QString::number(i * nStep));
        // Ticks hang from the far side, so the smaller tip is the longer tick: at thickness 18
        // they start at 12 and 13.
        const int nTip = i % kTicksPerLongTick == 0 ? 2 * ruler.nThickness / 3 : 3 * ruler.nThickness / 4;
        painter.drawLine(ruler.MakePoint(nPixel, ruler.nThickness), ruler.MakePoint(nPixel, nTip));
    }
    painter.drawLine(ruler.MakePoint(ruler.nOrigin, ruler.nThickness - 1),
                     ruler.MakePoint(ruler.nLength, ruler.nThickness - 1));
}

void PaintSelectionBand(QPainter& painter, const SRuler& ruler, const QRect& rcSelect)
{
    if (rcSelect.isEmpty())
        return;
    const int nFromValue = ruler.bVertical ? rcSelect.top() : rcSelect.left();
    // QRect's right and bottom are the last pixel inside. A selection at 100 with width 50 ends at
    // 149, and its edge is 150.
    const int nToValue = (ruler.bVertical ? rcSelect.bottom() : rcSelect.right()) + 1;
    const int nFrom = ruler.ToPixel(nFromValue);
    const int nTo = ruler.ToPixel(nToValue);

    // Each fade reaches at most halfway into the band, so the two don't overlap in a narrow one.
    const int nInside = qMin((nTo - nFrom - 1) / 2, kMaxFadeInside);
    // The fades come first, as they would otherwise cover the edges and the band.
    PaintFade(painter, ruler, nFrom - kNumberRoom + 1, nFrom + nInside, kFadePeak);
    PaintFade(painter, ruler, nTo - nInside, nTo + kNumberRoom - 1, 1.0 - kFadePeak);

    painter.setPen(kEdgeColor);
    for (const int nEdge : {nFrom, nTo})
        painter.drawLine(ruler.MakePoint(nEdge, 1), ruler.MakePoint(nEdge, ruler.nThickness));
    painter.fillRect(QRect(ruler.MakePoint(nFrom + 1, 1), ruler.MakePoint(nTo - 1, ruler.nThickness)), kBandColor);

    painter.setPen(kNumberColor);
    UseFont(painter, kNumberFontPixels);
    PaintEdgeNumber(painter, ruler, nFrom, nFromValue, true);
    PaintEdgeNumber(painter, ruler, nTo, nToValue, false);
}
