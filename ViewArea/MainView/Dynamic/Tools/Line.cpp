/*
 * Derives side and distance from one unnormalised line equation: the sign of its value tells the
 * side, and dividing by the length of (a, b) gives the distance.
 */
#include "Line.h"

#include <cmath>

namespace {

float Evaluate(const SLine& line, const SPointF& p)
{
    return line.a * p.x + line.b * p.y + line.c;
}

} // namespace

SLine::SLine(const SPointF& p1, const SPointF& p2)
    : a(p2.y - p1.y)
    , b(p1.x - p2.x)
    , c(p1.y * p2.x - p1.x * p2.y)
{
}

float SLine::DistanceTo(const SPointF& p) const
{
    // For the line from (0, 0) to (10, 0), the point (3, 4) evaluates to -40; divided by 10, that
    // is 4.
    const float fLength = std::sqrt(a * a + b * b);
    return fLength > 0 ? std::abs(Evaluate(*this, p)) / fLength : 0.0F;
}

bool SLine::IsSameSide(const SPointF& p1, const SPointF& p2) const
{
    return Evaluate(*this, p1) * Evaluate(*this, p2) > 0;
}
