#pragma once

#include <QLineF>
#include <QRectF>

#include <memory>
#include <vector>

struct SSeamLine
{
    QLineF line; ///< left to right, or top to bottom
    bool bOnEdge = false;
};

/// The modules of a cabinet and the seams around them, each seam once, relative to the cabinet's top-left corner.
struct SModuleGrid
{
    /// Cabinets that are alike share one grid. Rows and columns are at least 1. GUI thread only.
    static std::shared_ptr<const SModuleGrid> Get(QSize size, int nRows, int nColumns);

    std::vector<QRectF> modules; ///< row by row
    std::vector<SSeamLine> verticalSeams;
    std::vector<SSeamLine> horizontalSeams;
};
