#include "CanvasView.h"

#include "CanvasCommands.h"
#include "Fitting.h"
#include "Readings.h"
#include "Zoom.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

void CCanvasView::UpdateViewScale()
{
    {
        const QScopedValueRollback applying(m_bApplyingView, true);
        const auto fScale = static_cast<float>(m_pData->GetViewScale());
        if (std::isnormal(fScale) && fScale > 0.0F && !IsNearlyEqual(fScale, GetZoomScale(*this))) {
            setTransform(QTransform::fromScale(fScale, fScale));
            emit UpdateNavigator();
        }

        const QPoint ptScroll = m_pData->GetScrollPos();
        horizontalScrollBar()->setValue(ptScroll.x());
        verticalScrollBar()->setValue(ptScroll.y());
    }
    StoreReachedScroll();
}

/// The scroll bars stop at their ends. A position past them, which the host or the navigator may ask for, is stored as
/// the one the view is at, since the rulers and the navigator read it from the store and the control. A hidden view's
/// bars may not have their range yet, so it waits until it is shown.
void CCanvasView::StoreReachedScroll()
{
    if (!isVisible())
        return;
    const QPoint ptAt = GetScrollBarsPos();
    if (ptAt != m_pData->GetScrollPos()) {
        m_pData->SetScrollPos(ptAt, false);
        emit UpdateNavigator();
    }
}

/// The layout of a view that is being shown moves its scroll bars, and a position may have been stored while it was
/// hidden. Moves of the bars since it was shown are in the store already.
void CCanvasView::ReturnToStoredScroll()
{
    if (isVisible() && GetScrollBarsPos() != m_pData->GetScrollPos())
        UpdateViewScale();
}

QPoint CCanvasView::GetScrollBarsPos() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

/// Queued on Show, so that it runs after the layout has moved the bars. From then on every move of the bars, the user's
/// first wheel notch among them, is stored.
void CCanvasView::TakeOverShownScroll()
{
    if (!isVisible())
        return;
    ReturnToStoredScroll();
    m_bScrollReady = true;
}

/// The moves of a view being shown come from its layout rather than from the user, and are not stored.
void CCanvasView::ScrollMoved()
{
    if (!m_bApplyingView && m_bScrollReady)
        m_pData->SetScrollPos({horizontalScrollBar()->value(), verticalScrollBar()->value()}, false);
    emit UpdateNavigator();
}

void CCanvasView::wheelEvent(QWheelEvent* event)
{
    const float fScale = GetZoomScale(*this);
    const int nDelta = GetWheelDelta(*event);
    if (IsZoomWheel(*event)) {
        const std::optional<double> factor = GetWheelZoomFactor(fScale, nDelta, kCanvasZoomLimits);
        if (!factor)
            return;
        setTransformationAnchor(AnchorUnderMouse);
        ZoomBy(*factor);
        setTransformationAnchor(AnchorViewCenter);
    } else if (event->modifiers() == Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(static_cast<int>(horizontalScrollBar()->value() - fScale * nDelta));
    } else {
        QGraphicsView::wheelEvent(event);
    }
    if (GetOperateMode() == OPERATE_MODE_ADD && !m_bButtonHeld)
        MoveAddCursor(event->position().toPoint());
    emit UpdateNavigator();
}

/// Unlike the wheel, the menu tests its limits before the step.
void CCanvasView::ZoomByMenu(int nCode)
{
    const auto fScale = static_cast<float>(m_pData->GetViewScale());
    if (nCode == MENU_ZOOM_OUT && fScale >= static_cast<float>(kCanvasZoomLimits.dMin))
        ZoomBy(1.0 / kZoomStep);
    else if (nCode == MENU_ZOOM_IN && fScale <= kCanvasZoomLimits.dMax)
        ZoomBy(kZoomStep);
    else if (nCode == MENU_ZOOM_ORIGINAL)
        ZoomFromOrigin(1.0F);
    else if (nCode == MENU_ZOOM_FIT)
        ZoomToFit();
    else if (nCode == MENU_ZOOM_SELECTION)
        ZoomToSelection();
}

void CCanvasView::ZoomBy(double dFactor)
{
    scale(dFactor, dFactor);
    m_pData->SetViewScale(GetZoomScale(*this), false);
    emit UpdateNavigator();
}

/// From the canvas's origin, its top-left corner, which in rear edit lies right of the scene's.
void CCanvasView::ZoomFromOrigin(float fScale)
{
    setTransform(QTransform::fromScale(fScale, fScale));
    const QPointF ptCorner = m_pData->GetCanvasRect().topLeft() * static_cast<double>(fScale);
    horizontalScrollBar()->setValue(qRound(ptCorner.x()));
    verticalScrollBar()->setValue(qRound(ptCorner.y()));
    StoreViewPosition();
}

void CCanvasView::ZoomToFit()
{
    ZoomFromOrigin(CalcFitScale(size(), m_pData->GetCanvasRect().size()));
}

void CCanvasView::ZoomToSelection()
{
    const CEditScope edit(m_pData);
    const CabinetMap selection = GetSelectedCabinets(true);
    if (selection.isEmpty())
        return;
    fitInView(CCanvasViewData::GetBoundingRect(selection), Qt::KeepAspectRatio);
    StoreViewPosition();
}

void CCanvasView::StoreViewPosition()
{
    m_pData->SetViewScale(GetZoomScale(*this), false);
    m_pData->SetScrollPos({horizontalScrollBar()->value(), verticalScrollBar()->value()}, false);
    emit UpdateNavigator();
}
