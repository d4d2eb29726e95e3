/*
 * Works out small offsets that align a moved rectangle with grid lines or with the edges of other
 * rectangles. The two axes are handled apart, so one may snap while the other stays. Offsets count
 * from the rectangle as passed in, not from an earlier snap.
 */
#include "Snapping.h"

namespace {

constexpr int kSnapDistance = 30;

int SnapAxisToGrid(int nLow, int nHigh, int nSpacing, int nLastLine)
{
    for (const int nEdge : {nHigh, nLow}) {
        const int nLine = qMin(nEdge + kSnapDistance, nLastLine) / nSpacing * nSpacing;
        if (nLine >= nSpacing && nLine >= nEdge - kSnapDistance)
            return qAbs(nLine - nLow) <= kSnapDistance ? nLine - nLow : nLine - nHigh;
    }
    return 0;
}

int SnapAxisToEdges(int nLow, int nHigh, int nTargetLow, int nTargetHigh, int nOtherwise)
{
    // The first pair within reach wins, not the nearest one.
    for (const int nOffset : {nTargetLow - nLow, nTargetHigh - nLow, nTargetLow - nHigh, nTargetHigh - nHigh}) {
        if (qAbs(nOffset) <= kSnapDistance)
            return nOffset;
    }
    return nOtherwise;
}

} // namespace

QPoint SnapToGrid(const QRect& rcMoved, int nSpacing, QSize canvas)
{
    if (nSpacing <= 0)
        return {};
    return {SnapAxisToGrid(rcMoved.left(), rcMoved.right(), nSpacing, canvas.width() - 1),
            SnapAxisToGrid(rcMoved.top(), rcMoved.bottom(), nSpacing, canvas.height() - 1)};
}

bool OverlapsInside(const QRect& a, const QRect& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

QPoint KeepOffSources(const QRect& rcCopies, const QRect& rcSources, QPoint offset)
{
    if (!OverlapsInside(rcCopies.translated(offset), rcSources))
        return offset;
    const QPoint before = rcCopies.topLeft() - rcSources.topLeft();
    const QPoint after = before + offset;
    // Judged per axis: with the copies at (100, 5) from their sources, an offset of (10, -5)
    // becomes (10, 0), because only y would come closer.
    return {qAbs(after.x()) < qAbs(before.x()) ? 0 : offset.x(), qAbs(after.y()) < qAbs(before.y()) ? 0 : offset.y()};
}

QPoint SnapToEdges(const QRect& rcMoved, const QVector<QRect>& targets, QPoint offset)
{
    for (const QRect& rcTarget : targets) {
        offset = {SnapAxisToEdges(rcMoved.left(), rcMoved.right(), rcTarget.left(), rcTarget.right(), offset.x()),
                  SnapAxisToEdges(rcMoved.top(), rcMoved.bottom(), rcTarget.top(), rcTarget.bottom(), offset.y())};
    }
    return offset;
}
