#pragma once

#include "LineInfo.h"

#include <vector>

class QPainter;

/// The selected seams, which the OSCM control hears of at once, and the marked modules or panels, which are the view's
/// alone. They are values rather than scene items because a whole wall has over a hundred thousand seams.
class COSCMSelection
{
public:
    const std::vector<SLineInfo>& GetSeamLines() const { return m_seams; }

    void ClearSelection();
    void AddSeamLine(const SLineInfo& seam);
    /// Adds those that were not selected before.
    void AddSeamLines(const std::vector<SLineInfo>& seams);
    /// Removes that cabinet's seam on that line; false when it is not selected.
    bool RemoveSeamLine(const SLineInfo& seam);

    void AddMark(const QRect& rect) { m_marks.push_back(rect); }
    /// Adds those that were not marked before.
    void AddMarks(const std::vector<QRect>& rects);
    bool FindMark(const QRect& rect, bool bRemove);

    void Paint(QPainter& painter, const QRectF& exposed) const;

private:
    std::vector<SLineInfo> m_seams; ///< in the order of selection
    std::vector<QRect> m_marks;
};

/// Of hovered and selected seams, in scene units.
constexpr double kSeamHighlightWidth = 4.0;

/// What a highlight of the line or rectangle with these corners covers.
inline QRectF GetHighlightArea(QPointF topLeft, QPointF bottomRight)
{
    return QRectF(topLeft, bottomRight) + (QMarginsF() + kSeamHighlightWidth);
}
