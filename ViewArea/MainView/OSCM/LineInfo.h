#pragma once

#include "ColorRecords.h"

#include <QLineF>
#include <QRect>

#include <optional>

/// One seam of one cabinet, in scene coordinates. Where two cabinets touch, each has its own seam on the shared line.
struct SLineInfo
{
    int nPort = 0;
    int nIndex = 0; ///< the cabinet's string position
    QRect rcCabinet;
    QLineF line;         ///< left to right, or top to bottom; null for no seam
    bool bInner = false; ///< between two modules
    int nRows = 2;       ///< of modules, at least 1
    int nCols = 2;
};

Q_DECLARE_METATYPE(SLineInfo)

/// The strip of pixels that stands for the seam on the wall: centred on a module seam, inside the cabinet at its edge.
SSeamInfo ToSeamInfo(const SLineInfo& seam);

/// Where to look for the seam that an arrow key leads to in that EnOSCMSelectMode; none for any other key.
std::optional<QPoint> GetNeighbourPoint(const SLineInfo& seam, int nKey, int nMode);
