/*
 * Shows a miniature of the canvas with the visible part marked, and scrolls the view when the
 * mouse moves that mark. Refresh only notes a request; a timer leads to CalcNavigator, which takes
 * a snapshot of the data and has it drawn on a worker thread. The finished image comes back
 * through the watcher, which also schedules any request that arrived meanwhile. A mouse press
 * holds requests back until it ends.
 */
#include "NavigatorItem.h"

#include "CanvasViewData.h"
#include "Fitting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrentRun>

namespace {

constexpr int kRefreshIntervalMs = 100;
constexpr QColor kViewColor{237, 129, 29};
constexpr QColor kViewFillColor{237, 129, 29, 26};

/// Along one axis, with the canvas starting at nCanvas in the scene.
int CalcScroll(int nNavigatorPos, float fNavigatorScale, int nCanvas, int nScene, int nView, float fZoom)
{
    // With a navigator scale of 0.1, a position 50 past the margin, the canvas at 100 and a zoom
    // of 2, the wanted scroll is (500 + 100) * 2 = 1200. The range is negative when the zoomed
    // scene fits into the view, and the outer qMax then gives 0.
    const float fRange = static_cast<float>(nScene) * fZoom - static_cast<float>(nView);
    const float fWanted =
        (static_cast<float>(nNavigatorPos - kNavigatorMargin) / fNavigatorScale + static_cast<float>(nCanvas)) * fZoom;
    return static_cast<int>(qMax(0.0F, qMin(fWanted, fRange)));
}

} // namespace

CNavigatorItem::CNavigatorItem(QWidget* parent)
    : QWidget(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
    setMouseTracking(true);
    m_pool.setMaxThreadCount(1);
    m_throttle.setSingleShot(true);
    m_throttle.setInterval(kRefreshIntervalMs);
    connect(&m_throttle, &QTimer::timeout, this, &CNavigatorItem::CalcNavigator);
    connect(&m_drawing, &QFutureWatcher<QImage>::finished, this, [this] {
        m_imgThumb = m_drawing.result();
        update();
        ScheduleRefresh();
    });
}

void CNavigatorItem::Refresh()
{
    // A request made while hidden is dropped, not kept for later.
    if (!isVisible())
        return;
    m_bRefresh = true;
    ScheduleRefresh();
}

void CNavigatorItem::ScheduleRefresh()
{
    // A running timer is not restarted, otherwise a steady stream of requests would put the
    // refresh off for good.
    if (m_bRefresh && !m_throttle.isActive())
        m_throttle.start();
}

/// A request that cannot be served now stays, and is scheduled again by the release or the finished drawing.
void CNavigatorItem::CalcNavigator()
{
    if (m_bPause || m_drawing.isRunning())
        return;
    m_bRefresh = false;

    const QRect rcCanvas = m_pData->GetCanvasRect();
    m_ptCanvas = rcCanvas.topLeft();
    SNavigatorScene scene{size(), rcCanvas.size(), {}, m_pData->GetCabinetRects(true)};
    for (QRect& rcCabinet : scene.cabinets)
        rcCabinet.translate(-m_ptCanvas);
    for (const SActiveArea& area : m_pData->GetActiveAreas())
        scene.areas.append(m_pData->MirrorInRearEdit(area.m_rect).translated(-m_ptCanvas));
    // The worker gets its own copy of the scene. If nothing in it changed, the old picture stays
    // and only the view's mark is worked out again.
    if (!(scene == m_scene)) {
        m_scene = scene;
        m_drawing.setFuture(QtConcurrent::run(&m_pool, DrawNavigator, scene));
    }
    m_rcView = CalcViewRect();
    update();
}

QRect CNavigatorItem::CalcViewRect() const
{
    const double dZoom = m_pData->GetViewScale();
    if (!(dZoom > 0.0))
        return {};
    // Left of the canvas in rear edit; the painting cuts that part off.
    const QPoint origin = m_pData->GetScrollPos() / dZoom - m_ptCanvas;
    // With a scroll of 300, a zoom of 2 and the canvas at 50, the origin is 100; a canvas 1000
    // wide leaves 900. A negative origin makes the rest larger, so the mark still ends at the
    // canvas's edge. A view scrolled past the canvas gets size 0.
    const QSize rest = m_scene.canvasSize - QSize(origin.x(), origin.y());
    const QSizeF shown = (QSizeF(m_szView) / dZoom).boundedTo(rest).expandedTo({0, 0});
    return m_scene.MapRect({origin, QSize(static_cast<int>(shown.width()), static_cast<int>(shown.height()))});
}

void CNavigatorItem::MoveViewTo(QPoint pt)
{
    // CalcScroll divides by these scales.
    if (m_scene.GetScaleX() <= 0.0F || m_scene.GetScaleY() <= 0.0F)
        return;
    m_rcView.moveCenter(pt);
    const QRect rcContent = m_scene.GetContentRect();
    // Only the right and bottom need this test: to the left and above, CalcScroll stops at 0.
    if (m_rcView.left() > rcContent.right() || m_rcView.top() > rcContent.bottom())
        return;

    const auto fZoom = static_cast<float>(m_pData->GetViewScale());
    const QSize view = parentWidget()->size();
    const QRect scene = CalcSceneRect({m_ptCanvas, m_scene.canvasSize});
    m_pData->SetScrollPos(
        {CalcScroll(m_rcView.left(), m_scene.GetScaleX(), m_ptCanvas.x(), scene.right() + 1, view.width(), fZoom),
         CalcScroll(m_rcView.top(), m_scene.GetScaleY(), m_ptCanvas.y(), scene.bottom() + 1, view.height(), fZoom)},
        false);
    // Sent after the new position is stored, so that directly connected slots can read it.
    emit UpdateViewPos();
    update();
}

void CNavigatorItem::UpdateCursorShape(QPoint pt)
{
    setCursor(m_rcView.contains(pt) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void CNavigatorItem::mousePressEvent(QMouseEvent* event)
{
    // Holds CalcNavigator back, which would otherwise replace the mark and the scene in the middle
    // of a drag. A press outside the mark centres it there but starts no drag.
    m_bPause = true;
    m_bDragging = m_rcView.contains(event->pos());
    if (!m_bDragging)
        MoveViewTo(event->pos());
    QWidget::mousePressEvent(event);
}

void CNavigatorItem::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        MoveViewTo(event->pos());
    else
        UpdateCursorShape(event->pos());
    QWidget::mouseMoveEvent(event);
}

void CNavigatorItem::mouseReleaseEvent(QMouseEvent* event)
{
    EndPress();
    QWidget::mouseReleaseEvent(event);
}

void CNavigatorItem::hideEvent(QHideEvent* event)
{
    // Hiding can cut a press short without a release; the pause would then stay on and block each
    // later refresh.
    EndPress();
    QWidget::hideEvent(event);
}

void CNavigatorItem::EndPress()
{
    m_bDragging = false;
    m_bPause = false;
    ScheduleRefresh();
}

void CNavigatorItem::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawImage(0, 0, m_imgThumb);

    // The mark may reach past the miniature, as its centre follows the mouse; only the part inside
    // is painted.
    const QRect rcShown = m_rcView & m_scene.GetContentRect();
    if (rcShown.isEmpty())
        return;
    painter.setPen(kViewColor);
    painter.setBrush(kViewFillColor);
    painter.drawRect(rcShown);
}
