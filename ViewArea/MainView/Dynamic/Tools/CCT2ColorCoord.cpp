/*
 * Turns a temperature into a daylight chromaticity by formula, and a chromaticity back into a
 * temperature by searching a table made with the same formula. The constructor fills the two
 * tables that the way back depends on: the accepted intervals of n, and the locus in steps of 5 K.
 * Coord2CCT tests the intervals first, then looks up neighbouring rows in CIE 1960 coordinates,
 * interpolates between them in mired and checks the result against the limits. The static way
 * forward needs neither table.
 */
#include "CCT2ColorCoord.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Cubic = std::array<double, 4>; // from the highest power down

// x of the daylight locus over 1 / T, and y over x (CIE 15).
constexpr Cubic kWarmDaylightX{-4.607e9, 2.9678e6, 0.09911e3, 0.244063};
constexpr Cubic kCoolDaylightX{-2.0064e9, 1.9018e6, 0.24748e3, 0.23704};
constexpr Cubic kDaylightY{0.0, -3.0, 2.87, -0.275};
constexpr float kCoolFromCCT = 7000.0F;

// The formula itself gives about (0.31278, 0.32918) at 6500 K, so snapping shifts y by almost
// 0.0002.
constexpr QPointF kSnapCoord(0.3127F, 0.3290F);
// Applied to kelvin as well as to chromaticities. Floats near 6500 are about 0.0005 apart, so
// there only 6500 K itself matches.
constexpr float kSnapTolerance = 1e-5F;
constexpr int kTableStep = 5;
constexpr double kMiredPerReciprocal = 1e6;
// Exceeds the u, v distances possible for x and y between 0 and 1, so the first row replaces it.
constexpr float kStartDistance = 10.0F;

// The temperature over n, with the point in which its lines of equal temperature meet and the roots of its derivative.
constexpr Cubic kTemperature{437.0, 3601.0, 6831.0, 5517.0};
constexpr Cubic kTemperatureSlope{0.0, 3 * kTemperature[0], 2 * kTemperature[1], kTemperature[2]};
constexpr QPointF kEpicentre(0.3320F, 0.1858F);
// The cubic has a local maximum of about 7983 K here and a local minimum of about 1749 K at the
// upper point.
constexpr float kLowerStationary = -4.2745523F;
constexpr float kUpperStationary = -1.2189642F;

constexpr float kBracketStep = 0.01F;
constexpr int kSubdivisions = 20;
constexpr float kBisectionWidth = 1e-6F;

double Evaluate(const Cubic& cubic, double dValue)
{
    return ((cubic[0] * dValue + cubic[1]) * dValue + cubic[2]) * dValue + cubic[3];
}

QPointF ToUV(const QPointF& xy)
{
    // Greater than 1 while x and y lie between 0 and 1, which IsInRange ensures for Coord2CCT.
    const double dDivisor = -2 * xy.x() + 12 * xy.y() + 3;
    return {4 * xy.x() / dDivisor, 6 * xy.y() / dDivisor};
}

float GetDistance(const QPointF& ptUV, const SColorCoord& row)
{
    return static_cast<float>(QLineF(ptUV, {row.u, row.v}).length());
}

bool IsValidCCT(float fCCT)
{
    return fCCT >= CCT2ColorCoord::kMinCCT && fCCT <= CCT2ColorCoord::kMaxCCT;
}

} // namespace

CCT2ColorCoord::CCT2ColorCoord()
{
    CreateRangeTable();
    CreateDaylightTable();
}

bool CCT2ColorCoord::CalcDaylightCoord(float fCCT, QPointF& ptCoord, bool bNoSnap)
{
    // 7000 K itself takes the cool cubic.
    const auto x = static_cast<float>(Evaluate(fCCT < kCoolFromCCT ? kWarmDaylightX : kCoolDaylightX, 1.0 / fCCT));
    const auto y = static_cast<float>(Evaluate(kDaylightY, x));
    ptCoord = !bNoSnap && std::abs(fCCT - kSnapCCT) < kSnapTolerance ? kSnapCoord : QPointF(x, y);
    return true;
}

bool CCT2ColorCoord::CCT2Coord(float fCCT, QPointF& ptCoord, bool bNoSnap)
{
    return IsValidCCT(fCCT) && CalcDaylightCoord(fCCT, ptCoord, bNoSnap);
}

bool CCT2ColorCoord::Coord2CCT(const QPointF& ptCoord, float& fCCT, bool bNoSnap) const
{
    if (!IsInRange(ptCoord))
        return false;

    Q_ASSERT(!m_sColorCoordTables.isEmpty());
    const QPointF ptUV = ToUV(ptCoord);
    SColorCoord nearTwo[2];
    FindNearTwoColorCoord(ptUV, nearTwo[0], nearTwo[1]);
    fCCT = static_cast<float>(kMiredPerReciprocal / InterpolateCCT(ptUV, nearTwo));
    // IsInRange rests on an approximation, so near the limits the table can still give a
    // temperature outside them.
    if (!IsValidCCT(fCCT))
        return false;

    const QPointF offset = ptCoord - kSnapCoord;
    if (!bNoSnap && std::abs(offset.x()) < kSnapTolerance && std::abs(offset.y()) < kSnapTolerance)
        fCCT = kSnapCCT;
    return true;
}

bool CCT2ColorCoord::IsInRange(const QPointF& ptCoord) const
{
    const double x = ptCoord.x();
    const double y = ptCoord.y();
    if (x <= 0 || x >= 1 || y <= 0 || y >= 1 || y == kEpicentre.y())
        return false;
    // The white point (0.3127, 0.3290) gives n = -0.0193 / -0.1432, about 0.135, for which the
    // cubic yields some 6504 K. The test of y above keeps the divisor from being 0.
    const double n = (x - kEpicentre.x()) / (kEpicentre.y() - y);
    return std::any_of(m_vecCCTRanges.cbegin(), m_vecCCTRanges.cend(),
                       [n](const auto& range) { return range.first < n && n < range.second; });
}

void CCT2ColorCoord::CreateDaylightTable()
{
    m_sColorCoordTables.clear();
    for (auto nCCT = static_cast<int>(kMinCCT); nCCT <= kMaxCCT; nCCT += kTableStep) {
        const auto fCCT = static_cast<float>(nCCT);
        QPointF xy;
        // Without snapping, so that the 6500 K row stays on the smooth curve with its neighbours.
        CalcDaylightCoord(fCCT, xy, true);
        const QPointF uv = ToUV(xy);
        const auto fMired = static_cast<float>(kMiredPerReciprocal * (1.0F / fCCT));
        m_sColorCoordTables.append({fMired, nCCT, xy.x(), xy.y(), uv.x(), uv.y()});
    }
}

bool CCT2ColorCoord::FindNearTwoColorCoord(const QPointF& ptUV, SColorCoord& first, SColorCoord& second) const
{
    Q_ASSERT(ptUV.x() > 0 && ptUV.y() > 0);
    int nNearest = 0;
    float fNearest = kStartDistance;
    for (int nRow = 0; nRow < m_sColorCoordTables.size(); ++nRow) {
        const float fDistance = GetDistance(ptUV, m_sColorCoordTables.at(nRow));
        // Stopping at the first row that is no nearer relies on the distance falling to a single
        // minimum along the table.
        if (fDistance >= fNearest)
            break;
        fNearest = fDistance;
        nNearest = nRow;
    }
    // With the 6500 K row nearest, the pair is 6495 K and 6505 K; with the first row nearest, it
    // is 4000 K and 4005 K.
    const bool bInner = nNearest > 0 && nNearest < m_sColorCoordTables.size() - 1;
    first = m_sColorCoordTables.value(bInner ? nNearest - 1 : nNearest);
    second = m_sColorCoordTables.value(nNearest + 1);
    return true;
}

float CCT2ColorCoord::InterpolateCCT(const QPointF& ptUV, const SColorCoord* pNearTwo)
{
    Q_ASSERT(pNearTwo != nullptr);
    const SColorCoord& first = pNearTwo[0];
    const SColorCoord& second = pNearTwo[1];
    const double dBetween = GetDistance({first.u, first.v}, second);
    const auto getWeight = [&](const SColorCoord& row) {
        const double dDistance = GetDistance(ptUV, row);
        return static_cast<float>(dDistance * dDistance / dBetween);
    };
    // The share grows with the square of the distance from the first row: distances of 1 and 3
    // give 0.1. The length between the rows cancels out.
    const float fShare = getWeight(first) / (getWeight(first) + getWeight(second));
    return (second.fMired - first.fMired) * fShare + first.fMired;
}

void CCT2ColorCoord::CreateRangeTable()
{
    // In this order: the upper limit has no root below the stationary points and keeps the lower limit's bracket there.
    QVector<float> roots;
    for (const float fCCT : {kMinCCT, kMaxCCT}) {
        BracketRoots(fCCT);
        FindRoots(roots, fCCT);
    }
    std::sort(roots.begin(), roots.end());

    for (int i = 1; i < roots.size(); ++i) {
        // No limit is crossed between neighbouring roots, so one sample decides for the whole gap.
        // The roots lie near -5.52, -2.46 and -0.26 for 4000 K and near 1.48 for 25000 K; the
        // first and the last gap are kept.
        const float fMiddle = (roots[i - 1] + roots[i]) / 2;
        if (CCTEquation(fMiddle, kMinCCT) > 0 && CCTEquation(fMiddle, kMaxCCT) < 0)
            m_vecCCTRanges.append({roots[i - 1], roots[i]});
    }
}

bool CCT2ColorCoord::InitStationaryPoints()
{
    m_vecStationary = {kLowerStationary, kUpperStationary};
    return true;
}

bool CCT2ColorCoord::BracketRoots(float fCCT)
{
    InitStationaryPoints();
    // Opposite signs at the stationary points mean a root between them, so the bracket starts anew
    // from there. This holds for 4000 K but not for 25000 K.
    if (CCTEquation(m_vecStationary[0], fCCT) * CCTEquation(m_vecStationary[1], fCCT) < 0)
        m_vecSearchRange = m_vecStationary;
    if (HasOuterRoot(1, fCCT))
        ExpandBracket(m_vecStationary[0], -kBracketStep, &m_vecSearchRange[0], fCCT);
    if (HasOuterRoot(2, fCCT))
        ExpandBracket(m_vecStationary[1], kBracketStep, &m_vecSearchRange[1], fCCT);
    return true;
}

bool CCT2ColorCoord::HasOuterRoot(int nPoint, float fCCT) const
{
    // The slope halfway tells which stationary point is the minimum. The cubic turns away from a
    // minimum upwards, so it meets the temperature farther out only if the minimum lies below it;
    // for a maximum the reverse holds.
    const bool bRisesBetween = Evaluate(kTemperatureSlope, (m_vecStationary[0] + m_vecStationary[1]) / 2) > 0;
    const bool bMinimum = bRisesBetween == (nPoint == 1);
    const float fValue = CCTEquation(m_vecStationary[nPoint - 1], fCCT);
    return bMinimum ? fValue < 0 : fValue > 0;
}

void CCT2ColorCoord::ExpandBracket(float fStart, float fStep, float* pEnd, float fCCT)
{
    // Ends only if there is a root in that direction, hence the HasOuterRoot test before each
    // call. For 4000 K the lower end goes out by 0.01, 0.02 and so on up to 1.28, to about -5.55.
    while (CCTEquation(fStart + fStep, fCCT) * CCTEquation(fStart, fCCT) >= 0)
        fStep *= 2;
    *pEnd = fStart + fStep;
}

void CCT2ColorCoord::FindRoots(QVector<float>& roots, float fCCT) const
{
    const float fEnd = m_vecSearchRange[1];
    // Two roots within one step would cancel each other's change of sign. For 4000 K a step is
    // about 0.28, while the closest roots are some 2.2 apart.
    const float fStep = (fEnd - m_vecSearchRange[0]) / kSubdivisions;
    float fLow = m_vecSearchRange[0];
    while (fLow < fEnd) {
        const float fHigh = std::min(fLow + fStep, fEnd);
        const float fProduct = CCTEquation(fLow, fCCT) * CCTEquation(fHigh, fCCT);
        if (fProduct <= 0)
            roots.append(fProduct < 0 ? Bisect(fLow, fHigh, fCCT) : (fLow + fHigh) / 2);
        fLow = fHigh;
    }
}

float CCT2ColorCoord::Bisect(float fLow, float fHigh, float fCCT)
{
    for (;;) {
        const float fMiddle = (fLow + fHigh) / 2;
        const float fValue = CCTEquation(fMiddle, fCCT);
        // Floats near -5.5 are about 5e-7 apart, so a width limit below that might never be
        // reached.
        if (fHigh - fLow <= kBisectionWidth || fValue == 0)
            return fMiddle;
        (CCTEquation(fLow, fCCT) * fValue < 0 ? fHigh : fLow) = fMiddle;
    }
}

float CCT2ColorCoord::CCTEquation(float n, float fCCT)
{
    return static_cast<float>(Evaluate(kTemperature, n) - fCCT);
}
