/*
 * Works out the offsets that align or distribute faces within a box. Only the horizontal case is
 * coded: for vertical modes CalcArrangement swaps x and y, runs the same code and swaps the
 * offsets back.
 */
#include "Arranging.h"

#include "CanvasCommands.h"

#include <algorithm>
#include <numeric>

namespace {

QRect Transposed(const QRect& rect)
{
    return {rect.topLeft().transposed(), rect.size().transposed()};
}

int GetAlignedLeft(const SArrangedFace& face, const QRect& rcBox, int nMode)
{
    const int nWidth = face.rect.width();
    if (nMode == ARRANGE_LEFT)
        return rcBox.left();
    // QRect::right() is the last pixel inside, hence the 1.
    if (nMode == ARRANGE_RIGHT)
        return rcBox.right() + 1 - nWidth;
    // The two kinds round differently for odd widths: with the centre at 50 and a width of 25, a
    // group starts at 38 and a single face at 37.
    return face.bGroup ? rcBox.center().x() - nWidth / 2 : static_cast<int>(rcBox.center().x() - nWidth / 2.0);
}

QVector<QPoint> Distribute(const QVector<SArrangedFace>& faces, const QRect& rcBox)
{
    QVector<QPoint> offsets(faces.size());
    // One face would make the divisor below zero.
    if (faces.size() < 2)
        return offsets;

    QVector<int> order(faces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return faces[a].rect.x() < faces[b].rect.x(); });

    qint64 nFree = rcBox.width();
    for (const SArrangedFace& face : faces)
        nFree -= face.rect.width();
    // Widths 20, 30 and 20 in a box of 100 leave a gap of 15. Faces wider than the box in total
    // give a negative gap and overlap.
    const auto nGap = static_cast<int>(nFree / (faces.size() - 1));

    int nX = rcBox.left();
    for (const int i : order) {
        // Stored under the face's original index, so the result matches the input and not the
        // sorted order.
        offsets[i].setX(nX - faces[i].rect.x());
        nX += faces[i].rect.width() + nGap;
    }
    return offsets;
}

QVector<QPoint> ArrangeHorizontally(const QVector<SArrangedFace>& faces, const QRect& rcBox, int nMode)
{
    if (nMode == ARRANGE_HDISTRIBUTE)
        return Distribute(faces, rcBox);
    QVector<QPoint> offsets;
    for (const SArrangedFace& face : faces)
        offsets.append({GetAlignedLeft(face, rcBox, nMode) - face.rect.x(), 0});
    return offsets;
}

} // namespace

QVector<QPoint> CalcArrangement(const QVector<SArrangedFace>& faces, const QRect& rcBox, int nMode)
{
    if (nMode < ARRANGE_LEFT || nMode > ARRANGE_VDISTRIBUTE)
        return QVector<QPoint>(faces.size());
    if (nMode < ARRANGE_TOP)
        return ArrangeHorizontally(faces, rcBox, nMode);

    QVector<SArrangedFace> turned = faces;
    for (SArrangedFace& face : turned)
        face.rect = Transposed(face.rect);
    // Relies on the vertical modes following in the same order as the horizontal ones, with
    // ARRANGE_LEFT as 0.
    QVector<QPoint> offsets = ArrangeHorizontally(turned, Transposed(rcBox), nMode - ARRANGE_TOP);
    for (QPoint& offset : offsets)
        offset = offset.transposed();
    return offsets;
}
