/*
 * Keeps the selection as two plain lists, seams and marks, and paints both. Seam changes go on to
 * g_pOSCMControl, except where another selected seam still stands for the same entry there; marks
 * stay here. The bulk adds and the removals treat items as the same when their GetKey tuples
 * agree.
 */
#include "OSCMSelection.h"

#include "OSCMControl.h"

#include <QPainter>

#include <algorithm>
#include <set>

namespace {

constexpr Qt::GlobalColor kSelectionColor = Qt::blue;

auto GetKey(const QRect& rect)
{
    return std::tuple(rect.x(), rect.y(), rect.width(), rect.height());
}

auto GetKey(const SLineInfo& seam)
{
    // Rounding lets seams match though their ends differ by a fraction: (0.2, 10)-(20, 10) and (0,
    // 10)-(20, 10) both give 0, 10, 21, 1, as QRect counts both corner points.
    const QLine line = seam.line.toLine();
    return std::tuple(GetKey({line.p1(), line.p2()}), GetKey(seam.rcCabinet), seam.nPort, seam.nIndex);
}

/// The control knows a cabinet by port and string position, so like seams of unwired cabinets share one entry there.
bool StandsFor(const SLineInfo& seam, const SSeamInfo& info)
{
    const auto strip = [](const SSeamInfo& r) { return QRect(r.nX, r.nY, r.nWidth, r.nHeight); };
    return seam.nPort == info.nPort && seam.nIndex == info.nIndex && strip(ToSeamInfo(seam)) == strip(info);
}

template <class T, class TAdd>
void AddUnknown(const std::vector<T>& known, const std::vector<T>& offered, TAdd add)
{
    // The keys are complete before the first add, so add may append to known itself, as
    // AddSeamLine does. An item offered twice is therefore added twice.
    std::set<decltype(GetKey(T()))> keys;
    for (const T& value : known)
        keys.insert(GetKey(value));
    for (const T& value : offered) {
        if (keys.count(GetKey(value)) == 0)
            add(value);
    }
}

/// Erases every copy, since arrow keys can lead two seams to the same one; false when there was none.
template <class T>
bool Erase(std::vector<T>& values, const T& value)
{
    const auto itEnd =
        std::remove_if(values.begin(), values.end(), [&](const T& other) { return GetKey(other) == GetKey(value); });
    const bool bFound = itEnd != values.end();
    values.erase(itEnd, values.end());
    return bFound;
}

} // namespace

void COSCMSelection::ClearSelection()
{
    m_marks.clear();
    if (m_seams.empty())
        return;
    m_seams.clear();
    g_pOSCMControl->ClearSeamSelection();
}

void COSCMSelection::AddSeamLine(const SLineInfo& seam)
{
    m_seams.push_back(seam);
    g_pOSCMControl->SelectSeam(ToSeamInfo(seam));
}

void COSCMSelection::AddSeamLines(const std::vector<SLineInfo>& seams)
{
    AddUnknown(m_seams, seams, [this](const SLineInfo& seam) { AddSeamLine(seam); });
}

// The argument must not refer into GetSeamLines(), since it is read again after its copies are
// erased.
bool COSCMSelection::RemoveSeamLine(const SLineInfo& seam)
{
    if (!Erase(m_seams, seam))
        return false;
    SSeamInfo info = ToSeamInfo(seam);
    if (std::any_of(m_seams.cbegin(), m_seams.cend(), [&](const SLineInfo& other) { return StandsFor(other, info); }))
        return true;
    info.nModuleWidth = info.nModuleHeight = 0;
    g_pOSCMControl->UnselectSeam(info);
    return true;
}

void COSCMSelection::AddMarks(const std::vector<QRect>& rects)
{
    AddUnknown(m_marks, rects, [this](const QRect& rect) { AddMark(rect); });
}

bool COSCMSelection::FindMark(const QRect& rect, bool bRemove)
{
    return bRemove ? Erase(m_marks, rect) : std::find(m_marks.cbegin(), m_marks.cend(), rect) != m_marks.cend();
}

void COSCMSelection::Paint(QPainter& painter, const QRectF& exposed) const
{
    const QRectF area = GetHighlightArea(exposed.topLeft(), exposed.bottomRight());
    painter.setPen(QPen(Qt::black));
    painter.setBrush(kSelectionColor);
    for (const QRect& mark : m_marks) {
        if (area.intersects(mark))
            painter.drawRect(QRectF(mark));
    }
    painter.setPen(QPen(kSelectionColor, kSeamHighlightWidth));
    for (const SLineInfo& seam : m_seams) {
        // A horizontal seam's own rectangle has no height, and QRectF::intersects is false for
        // those. Grown by 4 on each side, a seam 20 long covers 28 x 8.
        if (exposed.intersects(GetHighlightArea(seam.line.p1(), seam.line.p2())))
            painter.drawLine(seam.line);
    }
}
