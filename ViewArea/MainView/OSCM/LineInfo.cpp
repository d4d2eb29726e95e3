#include "LineInfo.h"

#include "UiTypes.h"

#include <algorithm>

namespace {

constexpr int kModuleStrip = 4;
constexpr int kEdgeStrip = 2;

/// A line that extends less than this along an axis runs across it.
constexpr double kCrosswiseExtent = 6.0;

/// Where the strip starts across a line at that distance from the cabinet's near edge.
int GetStripStart(double dLine, int nCabinetLength, bool bInner)
{
    if (bInner)
        return static_cast<int>(dLine - kModuleStrip / 2.0);
    const int nStart = static_cast<int>(dLine < kEdgeStrip ? dLine : dLine - 1.0);
    return std::min(nStart, nCabinetLength - kEdgeStrip);
}

} // namespace

SSeamInfo ToSeamInfo(const SLineInfo& seam)
{
    const QLine line = seam.line.toLine();
    const QPointF start = seam.line.p1() - seam.rcCabinet.topLeft();
    const QSize cabinet = seam.rcCabinet.size();
    const int nStrip = seam.bInner ? kModuleStrip : kEdgeStrip;

    SSeamInfo info;
    info.nPort = seam.nPort;
    info.nIndex = seam.nIndex;
    info.bInner = seam.bInner;
    info.bNarrow = line.dx() <= nStrip;
    info.bNearEdge = !seam.bInner && (info.bNarrow ? start.x() : start.y()) < kEdgeStrip;
    info.nX = info.bNarrow ? GetStripStart(start.x(), cabinet.width(), seam.bInner) : static_cast<int>(start.x());
    info.nY = info.bNarrow ? static_cast<int>(start.y()) : GetStripStart(start.y(), cabinet.height(), seam.bInner);
    info.nWidth = std::max(line.dx(), nStrip);
    info.nHeight = std::max(line.dy(), nStrip);
    info.nModuleWidth = cabinet.width() / seam.nCols;
    info.nModuleHeight = cabinet.height() / seam.nRows;
    return info;
}

std::optional<QPoint> GetNeighbourPoint(const SLineInfo& seam, int nKey, int nMode)
{
    // With only cabinet edges on offer, the next seam across is a whole cabinet away.
    const bool bEdgesOnly =
        nMode == OSCM_SELECT_VER_EDGE || nMode == OSCM_SELECT_HOR_EDGE || nMode == OSCM_SELECT_ALL_EDGE;
    const QPoint across(seam.rcCabinet.width() / (bEdgesOnly && seam.line.dx() < kCrosswiseExtent ? 1 : seam.nCols), 0);
    const QPoint down(0, seam.rcCabinet.height() / (bEdgesOnly && seam.line.dy() < kCrosswiseExtent ? 1 : seam.nRows));
    const QPoint centre = seam.line.center().toPoint();
    switch (nKey) {
    case Qt::Key_Left:
        return centre - across;
    case Qt::Key_Right:
        return centre + across;
    case Qt::Key_Up:
        return centre - down;
    case Qt::Key_Down:
        return centre + down;
    default:
        return std::nullopt;
    }
}
