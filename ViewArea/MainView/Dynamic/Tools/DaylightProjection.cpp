/*
 * Pulls a pointer onto a drawn curve by intersecting the curve's path with a thin band laid
 * through the pointer. The band's direction comes from the chord between the path's first and last
 * points, so the path must not be empty.
 */
#include "DaylightProjection.h"

#include <cmath>

namespace {

constexpr QMarginsF kDaylightCatchment(80, 40, 80, 40);
// Stands in for an infinite slope; at this value the band rises 2,000,000 pixels over its reach.
constexpr double kVerticalSlope = 10000.0;
constexpr double kBandReach = 200.0;
constexpr double kBandThickness = 2.0;

double GetSlope(QPointF from, QPointF to)
{
    return from.x() == to.x() ? kVerticalSlope : (to.y() - from.y()) / (to.x() - from.x());
}

/// A thin band through the pointer that crosses the daylight locus obliquely.
QPainterPath GetProjectionBand(const QPainterPath& daylight, QPointF pos)
{
    const QPointF start = daylight.elementAt(0);
    const double m = GetSlope(start, daylight.currentPosition());
    // x is that of the perpendicular foot on the chord, but y is the chord's height at the
    // pointer's own x, which makes the band lean. A pointer on the chord coincides with this point
    // and gets the vertical slope.
    const QPointF foot(((pos.y() - start.y()) * m + m * m * start.x() + pos.x()) / (1 + m * m),
                       (pos.x() - start.x()) * m + start.y());
    const QPointF reach(kBandReach, kBandReach * GetSlope(pos, foot));
    const QPointF thickness(0, kBandThickness);

    QPolygonF band({foot + reach, foot - reach, foot - reach - thickness, foot + reach - thickness, foot + reach});
    for (QPointF& corner : band)
        corner = {std::trunc(corner.x()), std::trunc(corner.y())};
    QPainterPath path;
    path.addPolygon(band);
    return path;
}

} // namespace

std::optional<QPointF> ProjectOntoDaylight(const QPainterPath& daylight, QPointF pos)
{
    if (!(daylight.boundingRect() + kDaylightCatchment).contains(pos))
        return std::nullopt;
    const QPainterPath crossing = daylight.intersected(GetProjectionBand(daylight, pos));
    return crossing.isEmpty() ? std::nullopt : std::optional<QPointF>(crossing.elementAt(0));
}
