/*
 * Shows the cabinets of the canvas store as scene items and draws hover, selection and rubber band
 * over them itself. RebuildCabinets reads the store, fills the scene and hands the visible items
 * to m_finder, which the searches by point or area go through; the hits end up in m_selection or
 * m_hover. m_items, m_finder and the scene share the same item pointers, so they are replaced
 * together. Hover and selection are drawn in scene units, the band on the viewport.
 */
#include "OSCMView.h"

#include "CabinetLibControl.h"
#include "CabinetRectItem.h"
#include "CanvasViewData.h"
#include "SelectMode.h"
#include "Zoom.h"

#include <QEvent>

#include <algorithm>
#include <functional>

namespace {

constexpr QColor kBackgroundColor(9, 10, 11);
constexpr QColor kHoverLineColor(120, 120, 120, 200);
constexpr QColor kBandColor(128, 128, 128, 128);
constexpr QPointF kSceneOrigin(-10, -10);
// With 2 x 2 modules, 3 vertical and 3 horizontal lines are cut into 2 seams each: 6 + 6 = 12.
// Used only to reserve memory, so larger grids still fit.
constexpr std::size_t kUsualSeamsPerCabinet = 12; // 2 x 2 modules

/// The store's cabinets as they are seen from the front, with their types' module rows and columns.
std::vector<SCanvasCabinetRecord> ReadCabinets()
{
    const CCanvasViewData* pStore = CCanvasViewData::GetInstance();
    QMap<QUuid, SCanvasCabinetRecord> stored;
    pStore->GetCabinetInfoMap(stored);

    QHash<int, SCabinetParam> types;
    std::vector<SCanvasCabinetRecord> records;
    // Works on copies, so the mirrored position and the counts put into m_nExtra1 and m_nExtra2 do
    // not reach the store. QMap iterates by id, which gives two reads of the same cabinets the
    // same order.
    for (SCanvasCabinetRecord record : qAsConst(stored)) {
        if (!types.contains(record.m_nType))
            types.insert(record.m_nType, g_pCabinetLibControl->GetCabinetParam(record.m_nType));
        record.m_nExtra1 = types[record.m_nType].nModuleRows;
        record.m_nExtra2 = types[record.m_nType].nModuleCols;
        record.SetRect(pStore->MirrorInRearEdit(record.GetRect()));
        records.push_back(record);
    }
    return records;
}

} // namespace

COSCMView::COSCMView(QWidget* parent)
    : QGraphicsView(parent)
{
    CCanvasViewData::GetInstance()->Attach(this);
    InitScene();
}

COSCMView::~COSCMView()
{
    CCanvasViewData::GetInstance()->Detach(this);
    // Seams still selected would otherwise stay selected in the control.
    m_selection.ClearSelection();
}

void COSCMView::InitScene()
{
    setMouseTracking(true);
    setScene(new QGraphicsScene(this));
    RetranslateUi();
    scene()->setBackgroundBrush(kBackgroundColor);
    UpdateSceneRect();
}

void COSCMView::RetranslateUi()
{
    setStatusTip(tr("Move mouse cursor to select items, hold Ctrl to select multiple items"));
}

void COSCMView::UpdateSceneRect()
{
    scene()->setSceneRect({kSceneOrigin, CCanvasViewData::GetInstance()->GetCanvasRect().size()});
}

void COSCMView::UpdateCabinate()
{
    const std::vector<SCanvasCabinetRecord> records = ReadCabinets();
    // Compares item and record pairwise; a different count also fails, as when 4 items meet 3
    // records. Past this test the lists have equal length, so the loop below may index both.
    if (!std::equal(m_items.cbegin(), m_items.cend(), records.cbegin(), records.cend(),
                    std::mem_fn(&CCabinetRectItem::HasSeamsOf))) {
        RebuildCabinets();
        return;
    }
    UpdateSceneRect();
    for (std::size_t i = 0; i < records.size(); ++i)
        m_items[i]->SetInfo(records[i]);
}

void COSCMView::RebuildCabinets()
{
    // Clearing the scene deletes the items, so the finder and m_items give up their pointers
    // first.
    m_finder = {};
    m_items.clear();
    scene()->clear();
    ClearSelection();
    UpdateSceneRect();

    CCabinetFinder::Cabinets visible;
    for (const SCanvasCabinetRecord& record : ReadCabinets()) {
        auto* pItem = new CCabinetRectItem(record.m_nWidth, record.m_nHeight);
        pItem->setPos(record.m_nX, record.m_nY);
        pItem->SetInfo(record);
        pItem->setVisible(record.m_bVisible);
        scene()->addItem(pItem);
        // Hidden cabinets are kept here too, so that m_items matches ReadCabinets() one to one;
        // only the finder leaves them out.
        m_items.push_back(pItem);
        if (record.m_bVisible)
            visible.push_back(pItem);
    }
    m_finder = CCabinetFinder(std::move(visible));

    // Or the next click would select a seam that is gone.
    if (m_hover)
        HoverAt(m_hover->scenePos);
}

void COSCMView::Update(int /*nMessage*/)
{
    ClearSelection();
    SetHover({});
}

void COSCMView::ClearSelection()
{
    m_selection.ClearSelection();
    viewport()->update();
}

void COSCMView::SelectWithin(const std::optional<QRectF>& area)
{
    const auto isInside = [&area](QPointF from, QPointF to) {
        // Both ends must be inside: a seam from y 0 to 64 is left out by a band that ends at 50.
        return !area || (area->contains(from) && area->contains(to));
    };
    std::vector<QRect> rects;
    std::vector<SLineInfo> seams;
    seams.reserve(m_finder.GetCabinets().size() * kUsualSeamsPerCabinet);
    const bool bRects = SelectsRects(GetSelectMode());
    for (const CCabinetRectItem* pCabinet : m_finder.GetCabinets()) {
        if (bRects) {
            for (const QRectF& rect : pCabinet->GetSelectRects()) {
                if (isInside(rect.topLeft(), rect.bottomRight()))
                    rects.push_back(rect.toRect());
            }
            continue;
        }
        for (const SSeamLine& seam : pCabinet->GetSeamLines()) {
            if (isInside(seam.line.p1(), seam.line.p2()))
                seams.push_back(pCabinet->MakeLineInfo(seam.line, !seam.bOnEdge));
        }
    }
    m_selection.AddMarks(rects);
    m_selection.AddSeamLines(seams);
    viewport()->update();
}

int COSCMView::FindSeamAt(QPointF scenePos, SLineInfo& first, SLineInfo& second) const
{
    return m_finder.FindSeamAt(scenePos, first, second);
}

std::vector<SLineInfo> COSCMView::FindSeamsAt(QPointF scenePos) const
{
    // There are two slots because a point can yield up to two seams; an unused one keeps its null
    // line and is filtered out.
    SLineInfo found[2];
    FindSeamAt(scenePos, found[0], found[1]);
    std::vector<SLineInfo> seams;
    std::copy_if(std::begin(found), std::end(found), std::back_inserter(seams),
                 [](const SLineInfo& seam) { return !seam.line.isNull(); });
    return seams;
}

bool COSCMView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        SetHover({});
        break;
    case QEvent::FocusOut:
        ReleaseHeldKeys();
        break;
    case QEvent::Hide:
        // A hidden view may miss the releases, so held keys and a started press both end here.
        ReleaseHeldKeys();
        EndPress();
        break;
    case QEvent::LanguageChange:
        RetranslateUi();
        break;
    default:
        break;
    }
    return QGraphicsView::event(event);
}

void COSCMView::showEvent(QShowEvent* event)
{
    RebuildCabinets();
    QGraphicsView::showEvent(event);
}

void COSCMView::drawForeground(QPainter* painter, const QRectF& exposed)
{
    painter->save();
    if (m_hover) {
        painter->setPen(QPen(kHoverLineColor, kSeamHighlightWidth));
        for (const SLineInfo& seam : m_hover->seams)
            painter->drawLine(seam.line);
        painter->setPen(QPen(Qt::black));
        painter->setBrush(Qt::gray);
        if (!m_hover->rect.isNull())
            painter->drawRect(QRectF(m_hover->rect));
    }
    m_selection.Paint(*painter, exposed);
    painter->restore();
}

void COSCMView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    if (!m_band)
        return;
    // QGraphicsView's paint events belong to the viewport, so the painter must open there, after
    // the base class has finished with it. Mapping only the corners keeps the white outline
    // equally thin at every zoom.
    QPainter painter(viewport());
    painter.setPen(Qt::white);
    painter.setBrush(kBandColor);
    painter.drawRect(QRect(mapFromScene(m_band->topLeft()), mapFromScene(m_band->bottomRight())));
}

void COSCMView::wheelEvent(QWheelEvent* event)
{
    if (!IsZoomWheel(*event)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if (const auto factor = GetWheelZoomFactor(GetZoomScale(*this), GetWheelDelta(*event), kViewZoomLimits)) {
        // Keeps the scene point under the cursor in place while scaling, then goes back to the
        // centre for other transforms.
        setTransformationAnchor(AnchorUnderMouse);
        scale(*factor, *factor);
        setTransformationAnchor(AnchorViewCenter);
    }
}
