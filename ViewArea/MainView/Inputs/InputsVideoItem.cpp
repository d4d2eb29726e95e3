/*
 * Ties a placed signal to its preview worker, the canvas and the inputs store. Frames are made on
 * the preview's thread and announced through a queued signal, so painting is requested on the
 * item's own thread. The base class drives moving and stretching and calls the overrides here to
 * limit, snap and report each change. StopPreview has to come before ReleasePreview, which blocks
 * until the thread has ended.
 */
#include "InputsVideoItem.h"

#include "GraphicsScene.h"
#include "InputShowWork.h"
#include "InputSignalControl.h"
#include "InputsGeometry.h"
#include "InputsViewData.h"
#include "RuntimeControl.h"

#include <QGraphicsSceneMouseEvent>
#include <QMetaMethod>

#include <utility>

namespace {

constexpr QSize kDefaultSignalSize{3840, 2160};

// Cuts towards zero instead of rounding: 2.7 gives 2 and -2.7 gives -2.
QPoint Truncated(QPointF point)
{
    return {static_cast<int>(point.x()), static_cast<int>(point.y())};
}

} // namespace

QSize GetSignalSize(const SSignalMask& mask)
{
    const SSignalFormat format = g_pInputSignalControl->GetSignalFormat(mask);
    if (!g_pInputSignalControl->IsSignalValid(mask))
        return kDefaultSignalSize;
    // Each side falls back on its own, so a format of 1920 x 0 gives 1920 x 2160. Neither side is
    // ever 0, and CutFrame divides by both.
    return {format.nWidth != 0 ? format.nWidth : kDefaultSignalSize.width(),
            format.nHeight != 0 ? format.nHeight : kDefaultSignalSize.height()};
}

CInputsVideoItem::CInputsVideoItem(int nWidth, int nHeight)
    : CBaseGraphicsItem(nWidth, nHeight)
{
    m_bStretchEnabled = true;
    setZValue(1.0);
    setAcceptDrops(true);
}

CInputsVideoItem::~CInputsVideoItem()
{
    StopPreview();
    // Destroying a QThread that still runs aborts the program.
    if (m_pPreviewThread)
        m_pPreviewThread->wait();
}

void CInputsVideoItem::StartPreview()
{
    // A preview that was stopped but not released still counts as present, so a restart needs
    // ReleasePreview first.
    if (m_pPreviewWork)
        return;
    m_pPreviewThread = std::make_unique<QThread>();
    m_pPreviewThread->setObjectName("CInputShowWork");
    m_pPreviewWork = std::make_unique<CInputShowWork>();
    connect(m_pPreviewThread.get(), &QThread::started, m_pPreviewWork.get(), &CInputShowWork::DoWork);
    connect(m_pPreviewWork.get(), &CInputShowWork::Notify, this, &CInputsVideoItem::UpdateImage, Qt::QueuedConnection);
    m_pPreviewWork->moveToThread(m_pPreviewThread.get());
    m_pPreviewWork->SetDealImgFuntion(&DealSignalImage);
    m_pPreviewWork->SetSignal(m_mask); // which starts the thread
}

void CInputsVideoItem::StopPreview()
{
    if (!m_pPreviewWork)
        return;
    m_pPreviewWork->disconnect(this);
    m_pPreviewWork->ThreadExit();
    m_pPreviewThread->quit();
}

// Call StopPreview first, or the wait has no end in sight. The worker goes before its thread
// object, and afterwards StartPreview can begin anew.
void CInputsVideoItem::ReleasePreview()
{
    if (!m_pPreviewWork)
        return;
    m_pPreviewThread->wait();
    m_pPreviewWork.reset();
    m_pPreviewThread.reset();
    update(); // for the placeholder
}

void CInputsVideoItem::SetSignalMask(const SSignalMask& mask)
{
    m_mask = mask;
    if (m_pPreviewWork)
        m_pPreviewWork->SetSignal(mask);
    update();
}

void CInputsVideoItem::UpdateImage()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&CInputsVideoItem::FrameArrived)))
        emit FrameArrived();
    else
        update();
}

void CInputsVideoItem::SetCovered(bool bCovered)
{
    m_bCovered = bCovered;
    // Qt deselects an item when it is hidden, so a selected one stays visible and merely skips its
    // painting.
    setVisible(!bCovered || isSelected());
}

void CInputsVideoItem::DealSignalImage(SSignalMask mask, QImage image)
{
    g_pRuntimeControl->SetSignalImage(mask, std::move(image));
}

void CInputsVideoItem::SizeChange()
{
    setToolTip(HasRoomForLabel(GetViewScale()) ? QString() : GetLabelRows().join('\n'));
}

std::optional<QRectF> CInputsVideoItem::GetCanvasRect() const
{
    const auto* pScene = qobject_cast<const CGraphicsScene*>(scene());
    if (!pScene || !pScene->GetCanvasItem())
        return std::nullopt;
    return pScene->GetCanvasItem()->sceneBoundingRect();
}

// Returns whether the point had to be changed.
bool CInputsVideoItem::LimitMovePos(QPoint& pt)
{
    const std::optional<QRectF> canvas = GetCanvasRect();
    if (!canvas)
        return false;

    // The offsets keep the whole selection on the canvas.
    const QPoint first = canvas->toRect().topLeft() + Truncated(m_selOffsetTopLeft);
    // QRect's bottom right is the last pixel inside, hence the added 1. On a canvas 1920 wide, an
    // item 400 wide gets 1919 + 1 - 400 = 1520 as its last x. The bottom-right offset is zero or
    // negative, and makes room for selected items further right or down.
    const QPoint last = canvas->toRect().bottomRight() + Truncated(QPointF(1, 1) - boundingRect().bottomRight()) +
                        Truncated(m_selOffsetBottomRight);
    if (QRect(first, last).contains(pt))
        return false;
    pt = {std::min(std::max(pt.x(), first.x()), last.x()), std::min(std::max(pt.y(), first.y()), last.y())};
    return true;
}

// Moves each edge by itself, so a rectangle that juts out shrinks and does not shift: x from -20
// to 379 becomes 0 to 379.
void CInputsVideoItem::LimitStretch(QRect& rect)
{
    const std::optional<QRectF> canvas = GetCanvasRect();
    if (!canvas)
        return;
    const QRect bounds = canvas->toRect();
    rect.setCoords(std::max(rect.left(), bounds.left()), std::max(rect.top(), bounds.top()),
                   std::min(rect.right(), bounds.right()), std::min(rect.bottom(), bounds.bottom()));
}

void CInputsVideoItem::LimitStretchMinAndMax(QRect& rect, QPoint& pt, int nState)
{
    const SAspectRatio aspect = GetAspectRatio(g_pInputSignalControl->GetSignalAspectRatio(m_mask));
    // The base class's limits come first, so that the canvas and the aspect lock are applied to
    // their result.
    CBaseGraphicsItem::LimitStretchMinAndMax(rect, pt, nState);
    if (const std::optional<QRectF> canvas = GetCanvasRect())
        LimitStretchHandle(rect, pt, nState, *canvas, aspect, kMinHeight);
}

QList<int> CInputsVideoItem::GetConnerStretchList(int nState)
{
    if (g_pInputSignalControl->GetSignalAspectRatio(m_mask) == ASPECT_FREE)
        return CBaseGraphicsItem::GetConnerStretchList(nState);

    // The corner's other edge follows through the aspect lock.
    switch (nState) {
    // The lock moves the next edge clockwise, so each corner names the edge whose clockwise
    // neighbour is its other one. Left is followed by top; dragging the top instead would move the
    // right edge, away from this corner.
    case STRETCH_TOP_LEFT:
        return {STRETCH_LEFT};
    case STRETCH_TOP_RIGHT:
        return {STRETCH_TOP};
    case STRETCH_BOTTOM_RIGHT:
        return {STRETCH_RIGHT};
    case STRETCH_BOTTOM_LEFT:
        return {STRETCH_BOTTOM};
    default:
        return {};
    }
}

void CInputsVideoItem::DealStretchAttach(QPoint& pt, int nState)
{
    const auto* pScene = qobject_cast<const CGraphicsScene*>(scene());
    if (!pScene)
        return;
    // A top or bottom edge moves along y, and any other state is taken as moving along x.
    const bool bVertical = nState == STRETCH_TOP || nState == STRETCH_BOTTOM;
    QList<double> edges;
    for (const QGraphicsItem* pItem : pScene->GetItemsTopmostFirst()) {
        // Without the check for selection, a selected item would snap to its own edges while it is
        // stretched.
        if (pItem->type() != Type || pItem->isSelected())
            continue;
        const QRectF rect = pItem->sceneBoundingRect();
        // QRectF's right is left plus width, so an item at 100 that is 200 wide offers 100 and
        // 300. That matches a right handle, which lies just outside the rectangle.
        edges << (bVertical ? rect.top() : rect.left()) << (bVertical ? rect.bottom() : rect.right());
    }
    int& nCoordinate = bVertical ? pt.ry() : pt.rx();
    nCoordinate = SnapToEdges(nCoordinate, edges);
}

void CInputsVideoItem::DealPosChange(QPoint pos)
{
    SizeChange(); // the tooltip tells the position too
    ReportRect(pos);
}

void CInputsVideoItem::DealStretchChange()
{
    ReportRect(pos());
}

void CInputsVideoItem::ReportRect(QPointF topLeft) const
{
    // The view sets the flag while it builds the item from the store, so those values are not sent
    // back as edits.
    if (m_bUpdating || GetLock())
        return;
    CInputsViewData* pStore = CInputsViewData::GetInstance();
    // Without a layer id, the mask alone is the key.
    const QVariant layer =
        m_layerId.isNull() ? QVariant::fromValue(m_mask) : QVariant::fromValue(SSignalLayerKey{m_mask, m_layerId});
    pStore->SetData(INPUT_VIEW_LAYER, layer, QRectF(topLeft, boundingRect().size()));

    SInputSignalLayout layout = pStore->GetLayout();
    if (layout.nMode == kFreeSignalLayout)
        return;
    // An edit by hand turns any other layout into a free one. Once the store holds that mode,
    // later rectangles of the same drag return at the check above.
    layout.nMode = kFreeSignalLayout;
    pStore->SetLayout(layout);
    pStore->SetData(INPUT_VIEW_LAYOUT, {}, QVariant::fromValue(layout));
}

void CInputsVideoItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    AdjustArea();
    CBaseGraphicsItem::hoverEnterEvent(event);
}

void CInputsVideoItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // During a press the stretch state and the cursor stay as they were when it began.
    if (m_bPressed || !scene())
        return;
    if (scene()->selectedItems().size() < 2) {
        CBaseGraphicsItem::hoverMoveEvent(event);
        return;
    }
    // With two or more items selected, no edge can be picked for stretching.
    m_nStretchState = STRETCH_NONE;
    UpdateMouseStyle(m_nStretchState);
}

void CInputsVideoItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Ignored, the event goes on to whatever lies beneath; Qt's default would handle it as another
    // press.
    event->ignore();
}
