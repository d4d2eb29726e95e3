/*
 * Draws a cabinet with its seams and status dot, and tells which modules and seams can be picked
 * at a point. The geometry lies in a shared module grid in item coordinates, which SetInfo chooses
 * by the item's size and the record's rows and columns. The selection mode is read anew for each
 * query and each painting, so it is not stored here. Queries add pos() to reach scene coordinates,
 * which holds for items without a parent or transform.
 */
#include "CabinetRectItem.h"

#include "CanvasViewData.h"
#include "SelectMode.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr QColor kFrameColor(40, 40, 40);
constexpr QColor kFillColor(224, 229, 230);
constexpr QColor kPresentColor(29, 243, 64);
constexpr QRect kStatusDot(4, 4, 10, 10);
constexpr double kBoldSeam = 1.0;
constexpr double kThinSeam = 0.5;

// Edge seams are drawn in any mode, bold when offered and thin otherwise. Seams between modules
// appear only when offered, bold in module selection and grey in other modes.
void PaintSeamList(QPainter& painter, const std::vector<SSeamLine>& seams, bool bOffered, int nMode)
{
    static const QPen kBoldPen(Qt::black, kBoldSeam);
    static const QPen kThinPen(Qt::black, kThinSeam);
    static const QPen kFaintPen(Qt::gray, kThinSeam);

    for (const SSeamLine& seam : seams) {
        if (seam.bOnEdge)
            painter.setPen(bOffered ? kBoldPen : kThinPen);
        else if (bOffered && OffersModuleSeams(nMode))
            painter.setPen(nMode == OSCM_SELECT_MODULE ? kBoldPen : kFaintPen);
        else
            continue;
        painter.drawLine(seam.line);
    }
}

} // namespace

// The empty size gives a grid without modules, so m_pGrid can be used before SetInfo.
CCabinetRectItem::CCabinetRectItem(int nWidth, int nHeight)
    : QGraphicsRectItem(0, 0, nWidth, nHeight)
    , m_pGrid(SModuleGrid::Get({}, 1, 1))
{
    // A pen of width 0 adds nothing to the bounding rectangle, so sceneBoundingRect is exactly the
    // cabinet.
    static const QPen kPen(kFrameColor, 0);
    static const QBrush kBrush(kFillColor);
    setFlags(ItemIsSelectable);
    setPen(kPen);
    setBrush(kBrush);
}

void CCabinetRectItem::SetInfo(const SCanvasCabinetRecord& info)
{
    if (info.m_bHasReceiver != m_info.m_bHasReceiver)
        update();
    m_info = info;
    // The grid divides by these counts, so a 0 must not get through.
    m_info.m_nExtra1 = std::max(info.m_nExtra1, 1);
    m_info.m_nExtra2 = std::max(info.m_nExtra2, 1);
    m_pGrid = SModuleGrid::Get(rect().size().toSize(), GetRows(), GetColumns());
}

// The receiver flag is left out, as it affects only the dot. Counts are raised to 1 as in SetInfo,
// so a record with 0 rows matches a stored 1.
bool CCabinetRectItem::HasSeamsOf(const SCanvasCabinetRecord& info) const
{
    return info.GetRect() == m_info.GetRect() && info.m_nPort == m_info.m_nPort &&
           info.m_nTopologyIndex == m_info.m_nTopologyIndex && info.m_bVisible == m_info.m_bVisible &&
           std::max(info.m_nExtra1, 1) == GetRows() && std::max(info.m_nExtra2, 1) == GetColumns();
}

template <class TVisit>
void CCabinetRectItem::VisitOfferedSeams(TVisit visit) const
{
    const int nMode = GetSelectMode();
    const auto visitList = [&](const std::vector<SSeamLine>& seams, bool bVertical) {
        for (const SSeamLine& seam : seams) {
            if (seam.bOnEdge || OffersModuleSeams(nMode))
                visit(seam, bVertical);
        }
    };
    if (OffersVerticalSeams(nMode))
        visitList(m_pGrid->verticalSeams, true);
    if (OffersHorizontalSeams(nMode))
        visitList(m_pGrid->horizontalSeams, false);
}

QRectF CCabinetRectItem::GetSelectRect(QPointF scenePos) const
{
    if (GetSelectMode() != OSCM_SELECT_MODULE)
        return sceneBoundingRect();
    // On an edge shared by two modules the earlier one wins, the upper or left; a point on no
    // module gives an empty rectangle.
    for (const QRectF& module : GetSelectRects()) {
        if (module.contains(scenePos))
            return module;
    }
    return {};
}

QList<QRectF> CCabinetRectItem::GetSelectRects() const
{
    if (GetSelectMode() != OSCM_SELECT_MODULE)
        return {sceneBoundingRect()};
    QList<QRectF> rects;
    for (const QRectF& module : m_pGrid->modules)
        rects.append(module.translated(pos()));
    return rects;
}

std::vector<SSeamLine> CCabinetRectItem::GetSeamLines() const
{
    std::vector<SSeamLine> seams;
    VisitOfferedSeams([&](const SSeamLine& seam, bool) {
        seams.push_back({seam.line.translated(pos()), seam.bOnEdge});
    });
    return seams;
}

// In a cabinet 200 wide at x = 100 with one column, vertical seams lie at 100 and 300, so a point
// at x = 290 is 10 away from the second. The outputs are written only when a seam is found; at -1
// they keep the caller's values.
int CCabinetRectItem::HitTestSeam(QPointF scenePos, QLineF& line, bool& bVertical, bool& bInner) const
{
    const QPointF origin = pos();
    int nBest = -1;
    VisitOfferedSeams([&](const SSeamLine& seam, bool bVerticalSeam) {
        const QPointF offset = scenePos - origin - seam.line.p1();
        const double dAlong = bVerticalSeam ? offset.y() : offset.x();
        if (dAlong < 0.0 || dAlong > (bVerticalSeam ? seam.line.dy() : seam.line.dx()))
            return;
        const int nDistance = static_cast<int>(std::abs(bVerticalSeam ? offset.x() : offset.y()));
        // Of equally near seams the later one wins, so a horizontal one beats a vertical one, as
        // in CCabinetFinder::FindSeamAt.
        if (nBest >= 0 && nDistance > nBest)
            return;
        nBest = nDistance;
        line = seam.line.translated(origin);
        bVertical = bVerticalSeam;
        bInner = !seam.bOnEdge;
    });
    return nBest;
}

SLineInfo CCabinetRectItem::MakeLineInfo(const QLineF& line, bool bInner) const
{
    return {m_info.m_nPort, m_info.m_nTopologyIndex, m_info.GetRect(), line, bInner, GetRows(), GetColumns()};
}

void CCabinetRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The base class's paint is not called, so neither the item's pen nor Qt's selection frame is
    // drawn.
    painter->fillRect(boundingRect(), brush());
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_info.m_bHasReceiver ? kPresentColor : QColor(Qt::gray));
    painter->drawEllipse(kStatusDot.translated(option->rect.topLeft()));
    PaintSeams(*painter);
}

void CCabinetRectItem::PaintSeams(QPainter& painter) const
{
    const int nMode = GetSelectMode();
    // Does not go through VisitOfferedSeams, because edge seams are drawn even when they are not
    // offered.
    PaintSeamList(painter, m_pGrid->verticalSeams, OffersVerticalSeams(nMode), nMode);
    PaintSeamList(painter, m_pGrid->horizontalSeams, OffersHorizontalSeams(nMode), nMode);
}
