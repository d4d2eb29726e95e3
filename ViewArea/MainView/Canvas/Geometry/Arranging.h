#pragma once

#include <QRect>
#include <QVector>

struct SArrangedFace
{
    QRect rect;
    bool bGroup = false;
};

/// How far each face has to move to be aligned or distributed within the box by an EnArrangeMode. An unknown mode moves
/// nothing.
QVector<QPoint> CalcArrangement(const QVector<SArrangedFace>& faces, const QRect& rcBox, int nMode);
