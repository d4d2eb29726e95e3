#include "HealthGraphicsView.h"

#include "DeferredUpdate.h"
#include "HealthData.h"
#include "HealthGraphicsItem.h"
#include "HealthLegend.h"
#include "Readings.h"
#include "ToolTipGraphicsItem.h"
#include "Zoom.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTipIntervalMs = 50;
constexpr double kFitSlack = 1.2;

/// Here a scale of exactly the lower limit is refused too.
constexpr SZoomLimits kZoomLimits{kViewZoomLimits.dMin + kTolerance, kViewZoomLimits.dMax};

} // namespace

CHealthGraphicsView::CHealthGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pTip(new CToolTipGraphicsItem)
    , m_pTipTimer(new QTimer(this))
    , m_pHideTimer(new QTimer(this))
    , m_pItemUpdate(new CDeferredUpdate(this, [this] { UpdateItems(); }))
{
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setTransformationAnchor(AnchorViewCenter);
    // A hover, or the tip as it follows the pointer, repaints the few cells that it touches. Readings, pages, zooms
    // and scrolls repaint the whole map, as they change all of it.
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setScene(new QGraphicsScene(this));
    scene()->addItem(m_pTip);
    ensurePolished();
    m_pTip->setFont(font()); // so that it measures its text in the style sheet's family, in which it is drawn

    m_pTipTimer->setInterval(kTipIntervalMs);
    m_pHideTimer->setInterval(kTipIntervalMs);
    m_pHideTimer->setSingleShot(true);
    connect(m_pTipTimer, &QTimer::timeout, this, &CHealthGraphicsView::FollowCursor);
    connect(m_pHideTimer, &QTimer::timeout, this, &CHealthGraphicsView::HideTipOffCabinets);

    const CHealthData* pData = CHealthData::GetInstance();
    const auto showReadings = [this] { Update(MSG_REFRESH); };
    connect(pData, &CHealthData::NotifyGraphicsView, m_pItemUpdate, &CDeferredUpdate::Request, Qt::QueuedConnection);
    connect(pData, &CHealthData::NotifyReportView, this, showReadings, Qt::QueuedConnection);
}

CHealthGraphicsView::~CHealthGraphicsView()
{
    DeleteItems();
}

void CHealthGraphicsView::UpdateItems()
{
    DropTip();
    DeleteItems();

    QMap<QUuid, SHealthPlacement> placements;
    CHealthData::GetInstance()->GetCabinetPlacements(placements);
    QRectF bounds;
    int nTopZ = 0;
    for (const SHealthPlacement& placement : std::as_const(placements)) {
        m_listItem.append(new CHealthGraphicsItem(m_operations, placement));
        scene()->addItem(m_listItem.last());
        bounds |= QRectF(placement.nX, placement.nY, placement.nWidth, placement.nHeight);
        nTopZ = std::max(nTopZ, placement.nZ);
    }
    m_pTip->setZValue(nTopZ + kHealthLayerZStep);
    // Given a null rectangle, the scene would go back to the bounds of all the items that it ever had.
    scene()->setSceneRect(bounds.isNull() ? QRectF(0, 0, 1, 0) : bounds);
}

void CHealthGraphicsView::DeleteItems()
{
    // From the back, where the scene need not search or shift its own list.
    while (!m_listItem.isEmpty())
        delete m_listItem.takeLast();
}

void CHealthGraphicsView::FitScene()
{
    fitInView(QRectF(sceneRect().topLeft(), sceneRect().size() * kFitSlack), Qt::KeepAspectRatio);
}

CHealthGraphicsItem* CHealthGraphicsView::GetHoverItem(const QPoint& pos) const
{
    const QPointF scenePos = mapToScene(pos);
    const auto isHovered = [&](const CHealthGraphicsItem* pItem) {
        return pItem->IsHovered() && pItem->sceneBoundingRect().contains(scenePos);
    };
    if (m_pHoverItem && isHovered(m_pHoverItem)) // spares a resting pointer the search
        return m_pHoverItem;
    const auto it = std::find_if(m_listItem.cbegin(), m_listItem.cend(), isHovered);
    return it == m_listItem.cend() ? nullptr : *it;
}

void CHealthGraphicsView::Update(int /*nMessage*/)
{
    if (!isVisible())
        return;
    viewport()->update();
    if (m_pHoverItem && m_pTip->isVisible())
        m_pTip->SetText(m_pHoverItem->GetTipText());
    else
        m_pTip->hide();
}

void CHealthGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    m_pointerPos = event->pos();
    m_pHoverItem = GetHoverItem(m_pointerPos);
    if (!m_pHoverItem)
        m_pHideTimer->start();
    else if (!m_pTipTimer->isActive())
        m_pTipTimer->start();
}

void CHealthGraphicsView::leaveEvent(QEvent* event)
{
    QGraphicsView::leaveEvent(event);
    m_pHoverItem = nullptr;
    m_pHideTimer->start();
}

void CHealthGraphicsView::hideEvent(QHideEvent* event)
{
    QGraphicsView::hideEvent(event);
    DropTip();
}

void CHealthGraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    m_bShownPaintAwaited = true;
    m_pendingShowRequests = {true, true};
    m_droppedShowRequests = {};
}

/// Qt asks for the repaint of a shown widget, and of its viewport, with the show, and by a request for all of each that
/// it posts. When the first paint has come before those requests and painted all that they ask for, each would paint
/// the map again, unchanged; so the first of each is dropped, and a page opens in the time of one paint. Any other
/// request, one made by that paint included, comes after them and is kept.
bool CHealthGraphicsView::DropsRepaintOfShow(const QEvent* event, bool bViewport)
{
    if (event->type() != QEvent::UpdateLater)
        return false;
    (bViewport ? m_pendingShowRequests.bViewport : m_pendingShowRequests.bView) = false;
    return std::exchange(bViewport ? m_droppedShowRequests.bViewport : m_droppedShowRequests.bView, false);
}

bool CHealthGraphicsView::event(QEvent* event)
{
    return DropsRepaintOfShow(event, false) || QGraphicsView::event(event);
}

bool CHealthGraphicsView::viewportEvent(QEvent* event)
{
    return DropsRepaintOfShow(event, true) || QGraphicsView::viewportEvent(event);
}

void CHealthGraphicsView::FollowCursor()
{
    m_pHoverItem = GetHoverItem(m_pointerPos); // zooming and scrolling bring other cabinets under a resting pointer
    if (!m_pHoverItem) {
        m_pTipTimer->stop();
        m_pHideTimer->start(); // the way onto a scroll bar brings neither a move nor a leave
        return;
    }
    m_pTip->setPos(mapToScene(m_pointerPos));
    m_pTip->SetText(m_pHoverItem->GetTipText());
    m_pTip->show();
}

void CHealthGraphicsView::HideTipOffCabinets()
{
    if (!GetHoverItem(m_pointerPos))
        m_pTip->hide();
}

void CHealthGraphicsView::DropTip()
{
    m_pHoverItem = nullptr;
    m_pTipTimer->stop();
    m_pTip->hide();
}

void CHealthGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (IsZoomWheel(*event)) {
        const auto factor = GetWheelZoomFactor(GetZoomScale(*this), GetWheelDelta(*event), kZoomLimits);
        if (!factor)
            return;
        scale(*factor, *factor);
    }
    QGraphicsView::wheelEvent(event);
}

void CHealthGraphicsView::paintEvent(QPaintEvent* event)
{
    if (std::exchange(m_bShownPaintAwaited, false) &&
        QRegion(viewport()->rect()).subtracted(event->region()).isEmpty()) {
        const QRegion painted = event->region().translated(viewport()->pos());
        m_droppedShowRequests = {m_pendingShowRequests.bView && QRegion(rect()).subtracted(painted).isEmpty(),
                                 m_pendingShowRequests.bViewport};
        QTimer::singleShot(0, this, [this] { m_droppedShowRequests = {}; });
    }
    m_operations.FetchSettings();
    QGraphicsView::paintEvent(event);

    const int nViewType = CHealthData::GetInstance()->GetViewType();
    QPainter painter(viewport());
    PaintCaption(painter, m_operations.GetInfoOp()->GetName());
    PaintLegend(painter, viewport()->width(), nViewType != HEALTH_VIEW_FAN && nViewType != HEALTH_VIEW_POWER);
}

/// Scrolling shifts the viewport's pixels, and would take the caption and the legend along.
void CHealthGraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    viewport()->update();
}

void CHealthGraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The scroll bars that a zoom brings up resize only the viewport; a fit would undo that zoom.
    if (size() == m_fittedSize)
        return;
    m_fittedSize = size();
    m_pItemUpdate->Flush(); // a page that is being shown is resized first
    FitScene();
}
