#pragma once

#include <QPointF>
#include <QVector>

/// One point of the daylight locus.
struct SColorCoord
{
    float fMired = 0.0F;
    int nCCT = 0;
    double x = 0.0; ///< CIE 1931
    double y = 0.0;
    double u = 0.0; ///< CIE 1960
    double v = 0.0;
};

/// Converts between a correlated colour temperature in kelvin and a chromaticity on the CIE daylight locus. Unless
/// bNoSnap is set, 6500 K and the rounded white point of D65, (0.3127, 0.3290), stand for each other. Read-only once
/// constructed.
class CCT2ColorCoord
{
public:
    static constexpr float kMinCCT = 4000.0F;
    static constexpr float kMaxCCT = 25000.0F;
    static constexpr float kSnapCCT = 6500.0F;

    CCT2ColorCoord();

    /// The CIE formula, without a range check.
    static bool CalcDaylightCoord(float fCCT, QPointF& ptCoord, bool bNoSnap);
    /// False, leaving ptCoord alone, for a temperature out of range.
    static bool CCT2Coord(float fCCT, QPointF& ptCoord, bool bNoSnap);
    /// False, leaving fCCT alone, when IsInRange fails; false with the result in fCCT when that is out of range.
    bool Coord2CCT(const QPointF& ptCoord, float& fCCT, bool bNoSnap) const;
    /// Whether a cubic approximation puts the chromaticity's temperature within the range.
    bool IsInRange(const QPointF& ptCoord) const;

private:
    void CreateDaylightTable();
    /// The rows on either side of the nearest one. At the table's ends that row itself comes first.
    bool FindNearTwoColorCoord(const QPointF& ptUV, SColorCoord& first, SColorCoord& second) const;
    /// In mired.
    static float InterpolateCCT(const QPointF& ptUV, const SColorCoord* pNearTwo);

    void CreateRangeTable();
    bool InitStationaryPoints();
    /// Moves only those ends of the search range beyond which the cubic reaches that temperature.
    bool BracketRoots(float fCCT);
    /// nPoint is 1 for the lower stationary point and 2 for the upper.
    bool HasOuterRoot(int nPoint, float fCCT) const;
    static void ExpandBracket(float fStart, float fStep, float* pEnd, float fCCT);
    void FindRoots(QVector<float>& roots, float fCCT) const;
    static float Bisect(float fLow, float fHigh, float fCCT);
    /// By how much the cubic's temperature at n exceeds fCCT, for n = (x - 0.3320) / (0.1858 - y).
    static float CCTEquation(float n, float fCCT);

    QVector<SColorCoord> m_sColorCoordTables;
    QVector<float> m_vecStationary;
    QVector<float> m_vecSearchRange{0.0F, 0.0F};
    QVector<QPair<float, float>> m_vecCCTRanges; ///< the open intervals of n whose temperature is in range
};
