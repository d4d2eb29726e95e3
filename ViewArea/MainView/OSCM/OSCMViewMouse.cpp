/*
 * Turns mouse events on the canvas into hover highlights, a drag band and changes of the
 * selection. A press stores its scene position; moves with the left button held stretch the band
 * from there, and moves without it look up what lies under the cursor. The release applies the
 * band if there is one, otherwise what the last hover found, so a click does no lookup of its own.
 */
#include "AsyncSendControl.h"
#include "CabinetRectItem.h"
#include "OSCMView.h"
#include "SelectMode.h"

#include <QMouseEvent>

#include <utility>

namespace {

/// A drag is a band once it is wider and higher than this many scene units.
constexpr double kMinBandSide = 5.0;

/// Device pixels that rounding and a one-pixel pen may add around a shape.
constexpr int kRepaintMargin = 2;

} // namespace

void COSCMView::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = mapToScene(event->pos());
}

void COSCMView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    const QPointF scenePos = mapToScene(event->pos());
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        EndPress(); // in case a dialog took the release
        HoverAt(scenePos);
    } else if (m_pressPos) {
        // The cursor may lie on any side of the press, hence normalized(). Both sides must pass
        // the limit: a drag from (100, 100) to (40, 97) spans 60 by 3 and gives no band.
        const QRectF band = QRectF(*m_pressPos, scenePos).normalized();
        const bool bActive = band.width() > kMinBandSide && band.height() > kMinBandSide;
        SetBand(bActive ? std::optional(band) : std::nullopt);
        if (bActive)
            SetHover({});
    }
}

void COSCMView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    const bool bCtrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (m_band) {
        if (!bCtrl)
            ClearSelection();
        SelectWithin(m_band);
    } else if (event->button() == Qt::LeftButton) {
        if (m_hover && !m_hover->rect.isNull())
            ClickRect(m_hover->rect, bCtrl);
        else if (m_hover && !m_hover->seams.empty())
            ClickSeams(m_hover->seams, bCtrl);
        else
            ClearSelection();
    }
    EndPress();
    viewport()->update();
}

void COSCMView::EndPress()
{
    m_pressPos.reset();
    SetBand({});
}

void COSCMView::ClickRect(const QRect& rect, bool bToggle)
{
    if (!bToggle)
        ClearSelection();
    if (!m_selection.FindMark(rect, true))
        m_selection.AddMark(rect);
}

void COSCMView::ClickSeams(const std::vector<SLineInfo>& seams, bool bToggle)
{
    if (!bToggle)
        ClearSelection();

    // Seams that were selected leave the selection here, and the others are collected. The caller
    // must pass at least one seam, because front() and back() need it.
    std::vector<SLineInfo> unselected;
    for (const SLineInfo& seam : seams) {
        if (!m_selection.RemoveSeamLine(seam))
            unselected.push_back(seam);
    }
    // The two sides of a shared edge look like one line, even where they are staggered, so they go together.
    const QLineF first = seams.front().line;
    const QLineF last = seams.back().line;
    const bool bOneLine =
        first.dx() == 0.0 ? last.dx() == 0.0 && first.x1() == last.x1() : last.dy() == 0.0 && first.y1() == last.y1();
    // If one of two seams on a line was selected, unselected holds one, 1 < 2, and the click
    // switches the whole line off. Seams that form no single line toggle separately.
    if (unselected.empty() || (bOneLine && unselected.size() < seams.size()))
        return;

    for (const SLineInfo& seam : unselected)
        m_selection.AddSeamLine(seam);
    g_pAsyncSendControl->AddSendData(kSendSelectedSeam, {}, unselected.back().line);
}

void COSCMView::HoverAt(QPointF scenePos)
{
    SHover hover{scenePos, {}, {}};
    if (!SelectsRects(GetSelectMode()))
        hover.seams = FindSeamsAt(scenePos);
    else if (const CCabinetRectItem* pCabinet = m_finder.FindCabinetAt(scenePos))
        hover.rect = pCabinet->GetSelectRect(scenePos).toRect();
    SetHover(std::move(hover));
}

void COSCMView::SetHover(std::optional<SHover> hover)
{
    // Runs before the assignment below, while m_hover still holds the old highlight, whose area
    // must be repainted to erase it.
    for (const std::optional<SHover>& changed : {m_hover, hover}) {
        if (!changed)
            continue;
        for (const SLineInfo& seam : changed->seams)
            RepaintHighlight(seam.line.p1(), seam.line.p2());
        if (!changed->rect.isNull())
            RepaintHighlight(changed->rect.topLeft(), changed->rect.bottomRight());
    }
    m_hover = std::move(hover);
}

void COSCMView::SetBand(std::optional<QRectF> band)
{
    for (const std::optional<QRectF>& changed : {m_band, band}) {
        if (changed)
            RepaintHighlight(changed->topLeft(), changed->bottomRight());
    }
    m_band = band;
}

void COSCMView::RepaintHighlight(QPointF topLeft, QPointF bottomRight)
{
    // A scene rectangle maps to a polygon, so its bounding box is taken. The margin then turns 10
    // by 10 pixels into 14 by 14.
    const QRect area = mapFromScene(GetHighlightArea(topLeft, bottomRight)).boundingRect();
    viewport()->update(area + (QMargins() + kRepaintMargin));
}
