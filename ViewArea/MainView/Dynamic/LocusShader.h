#pragma once

#include "Line.h"

#include <QImage>
#include <QPolygonF>

#include <vector>

/// The colours inside the spectral locus, in two strengths; transparent elsewhere.
struct SLocusImages
{
    QImage faint; ///< runs over the locus above and below, so that clipping leaves no gap at its edge
    QImage vivid;
};

/// Colours the diagram. A channel grows with the distance from the line through the two other corners of the locus, and
/// is full from the distance of the white point on. All coordinates are pixels.
class CLocusShader
{
public:
    /// The locus is convex and not empty.
    CLocusShader(const QPolygonF& locus, SPointF white);

    QRgb CalcLocusColor(SPointF point) const;
    SLocusImages CreateLocusImages(QSize size) const;

private:
    struct SChannel
    {
        SLine line;
        float fWhiteDistance;
    };

    /// Empty when nTop is greater than nBottom.
    struct SRun
    {
        int nTop;
        int nBottom;
    };

    int CalcChannel(const SChannel& channel, SPointF point) const;
    /// The rows of that column which lie inside the locus.
    SRun FindInsideRun(int nX) const;
    void ShadeColumn(int nX, SRun run, SLocusImages& images) const;

    std::vector<SPointF> m_vertices;
    QRectF m_bounds;
    SPointF m_white;
    std::vector<SChannel> m_channels; ///< red, green, blue
};
