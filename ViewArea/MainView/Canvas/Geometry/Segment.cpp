/*
 * Steps evenly from one point to the other, with cut-off fractions: (0, 0) to (4, 2) gives y 0, 0,
 * 1, 1, 2.
 */
#include "Segment.h"

QVector<QPoint> GetSegmentPoints(QPoint ptFrom, QPoint ptTo)
{
    const QPoint delta = ptTo - ptFrom;
    const qint64 nSteps = qMax(qAbs(delta.x()), qAbs(delta.y()));
    QVector<QPoint> points;
    // The 64-bit counter keeps the products below from overflowing an int.
    for (qint64 i = 0; nSteps > 0 && i <= nSteps; ++i)
        points.append(ptFrom +
                      QPoint(static_cast<int>(i * delta.x() / nSteps), static_cast<int>(i * delta.y() / nSteps)));
    return points;
}
