/*
 * Paints the inside of a convex outline, column by column, into a vivid and a faint image. The
 * constructor picks three corners of the outline and keeps, for each channel, the line through two
 * of them and the white point's distance from that line. Each column is then cut to its run of
 * inside rows, whose pixels take their colour from those three lines.
 */
#include "LocusShader.h"

#include "Polygon.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr int kFullChannel = 255;
constexpr int kFaintAlpha = 30;
constexpr double kFaintContrast = 1.5;
constexpr double kFaintOffset = -120.0;
constexpr int kFringeRows = 20;

template <class TMeasure>
SPointF FindFarthest(const std::vector<SPointF>& vertices, TMeasure measure)
{
    return *std::max_element(vertices.cbegin(), vertices.cend(),
                             [&](SPointF a, SPointF b) { return measure(a) < measure(b); });
}

QRgb ToFaint(QRgb color)
{
    const auto fade = [](int nChannel) {
        // Channels up to 80 drop to 0, and from 250 on they reach 255; 200 becomes 180.
        return qBound(0, static_cast<int>(kFaintContrast * nChannel + kFaintOffset), kFullChannel);
    };
    // setPixel stores the value as given and the image format is premultiplied, so alpha has to be
    // applied here: a full channel is written as 30.
    return qPremultiply(qRgba(fade(qRed(color)), fade(qGreen(color)), fade(qBlue(color)), kFaintAlpha));
}

QImage CreateTransparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void FillColumn(QImage& image, int nX, int nTop, int nBottom, QRgb color)
{
    for (int nY = nTop; nY <= nBottom; ++nY)
        image.setPixel(nX, nY, color);
}

} // namespace

CLocusShader::CLocusShader(const QPolygonF& locus, SPointF white)
    : m_bounds(locus.boundingRect())
    , m_white(white)
{
    std::transform(locus.cbegin(), locus.cend(), std::back_inserter(m_vertices), ToSingle);
    // Pixel rows grow downwards, so red is the rightmost vertex, green the topmost and blue the
    // one farthest to the lower left.
    const SPointF red = FindFarthest(m_vertices, [](SPointF p) { return p.x; });
    const SPointF green = FindFarthest(m_vertices, [](SPointF p) { return -p.y; });
    const SPointF blue = FindFarthest(m_vertices, [](SPointF p) { return p.y - p.x; });
    // CalcLocusColor reads the channels by index in this order. Each line leaves out the corner of
    // its own channel.
    for (const SLine& line : {SLine(green, blue), SLine(red, blue), SLine(red, green)})
        m_channels.push_back({line, line.DistanceTo(white)});
}

QRgb CLocusShader::CalcLocusColor(SPointF point) const
{
    return qRgb(CalcChannel(m_channels[0], point), CalcChannel(m_channels[1], point),
                CalcChannel(m_channels[2], point));
}

SLocusImages CLocusShader::CreateLocusImages(QSize size) const
{
    SLocusImages images{CreateTransparentImage(size), CreateTransparentImage(size)};
    for (int nX = qCeil(m_bounds.left()); nX <= m_bounds.right(); ++nX) {
        const SRun run = FindInsideRun(nX);
        if (run.nTop <= run.nBottom)
            ShadeColumn(nX, run, images);
    }
    return images;
}

int CLocusShader::CalcChannel(const SChannel& channel, SPointF point) const
{
    // A white point on the line itself also ends here, as the product is then 0; that keeps a zero
    // distance out of the division below.
    if (!channel.line.IsSameSide(point, m_white))
        return 0;
    const float fDistance = channel.line.DistanceTo(point);
    if (fDistance >= channel.fWhiteDistance)
        return kFullChannel;
    // The root lifts the dark end: a quarter of the white point's distance gives 127 instead of
    // 63.
    return static_cast<int>(std::sqrt(fDistance / channel.fWhiteDistance) * kFullChannel);
}

// A convex outline meets a column in one run, so only the pixels at its two crossings need the inside test.
CLocusShader::SRun CLocusShader::FindInsideRun(int nX) const
{
    const auto fX = static_cast<float>(nX);
    // Starts inverted, from the lower bound to the upper one, so that the first crossing replaces
    // both ends.
    SRun run{qFloor(m_bounds.bottom()), qCeil(m_bounds.top())};
    SPointF from = m_vertices.back();
    for (const SPointF& to : m_vertices) {
        // A vertical edge has both ends on the same side of this test, so the division is never by
        // 0. On column 10 the edge from (8, 20) to (12, 40) is crossed at row 30.
        if ((from.x < fX) != (to.x < fX)) {
            const float fY = from.y + (fX - from.x) / (to.x - from.x) * (to.y - from.y);
            run = {qMin(run.nTop, qFloor(fY)), qMax(run.nBottom, qCeil(fY))};
        }
        from = to;
    }

    const auto isInside = [&](int nY) {
        return PointInPolygon({fX, static_cast<float>(nY)}, m_vertices.data(), static_cast<int>(m_vertices.size()));
    };
    while (run.nTop <= run.nBottom && !isInside(run.nTop))
        ++run.nTop;
    while (run.nTop <= run.nBottom && !isInside(run.nBottom))
        --run.nBottom;
    return run;
}

void CLocusShader::ShadeColumn(int nX, SRun run, SLocusImages& images) const
{
    QRgb faint = 0;
    for (int nY = run.nTop; nY <= run.nBottom; ++nY) {
        const QRgb color = CalcLocusColor({static_cast<float>(nX), static_cast<float>(nY)});
        faint = ToFaint(color);
        images.vivid.setPixel(nX, nY, color);
        FillColumn(images.faint, nX, nY == run.nTop ? qMax(0, nY - kFringeRows) : nY, nY, faint);
    }
    // The last row's colour goes on below only if all 20 rows fit: a run ending at row 99 needs a
    // height of at least 120. The fringe above is cut off at row 0 instead.
    if (run.nBottom + 1 <= m_bounds.bottom() && run.nBottom + kFringeRows < images.faint.height())
        FillColumn(images.faint, nX, run.nBottom + 1, run.nBottom + kFringeRows, faint);
}
