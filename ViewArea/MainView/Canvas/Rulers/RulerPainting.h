#pragma once

#include "ScaleData.h"

class QPainter;

/// One ruler along its own axis, so that the two directions share their painting.
struct SRuler
{
    SRuler(bool bIsVertical, QSize size, const SScaleInfo& info);

    /// The ruler's pixel for a canvas coordinate.
    int ToPixel(double dValue) const;
    QPoint MakePoint(int nAlong, int nAcross) const;

    bool bVertical;
    int nLength;
    int nThickness;
    int nOrigin; ///< where the view begins; the horizontal ruler also covers the corner
    int nOffset;
    double dZoom;
};

void PaintTicks(QPainter& painter, const SRuler& ruler);

/// The band over the selection's extent, with the coordinates of its edges.
void PaintSelectionBand(QPainter& painter, const SRuler& ruler, const QRect& rcSelect);
