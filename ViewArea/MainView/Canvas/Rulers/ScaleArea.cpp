/*
 * Shows one ruler from two cached pictures, so that a plain repaint only copies pixmaps. The
 * worker writes zoom, scroll position and selection into m_data and signals; the slots then redraw
 * the ticks and the band, or the band alone, in the GUI thread. A resize or a change of direction
 * redraws both.
 */
#include "ScaleArea.h"

#include "RulerPainting.h"
#include "ScaleThread.h"
#include "WorkerThread.h"

#include <QPainter>

CScaleArea::CScaleArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("MainViewScale");

    auto* pWorker = new CScaleThread;
    pWorker->SetData(&m_data);
    m_pThread = new CWorkerThread(pWorker, this);
    // The worker emits from its own thread; queueing brings the drawing into the GUI thread, to
    // which the pixmaps belong.
    connect(pWorker, &CScaleThread::RefreshAll, this, &CScaleArea::Redraw, Qt::QueuedConnection);
    connect(pWorker, &CScaleThread::RefreshSelect, this, &CScaleArea::DrawSelect, Qt::QueuedConnection);
    connect(this, &CScaleArea::UpdatePaint, this, qOverload<>(&QWidget::update));
    m_pThread->start();
}

CScaleArea::~CScaleArea()
{
    // The worker uses m_data, a member that is gone before QWidget deletes its children, so the
    // thread has to go first.
    delete m_pThread;
}

bool CScaleArea::SetDirection(bool bVertical)
{
    m_bVertical = bVertical;
    Redraw();
    return m_bVertical;
}

void CScaleArea::Redraw()
{
    DrawScale();
    DrawSelect();
}

void CScaleArea::DrawScale()
{
    m_data.SetScalePixmap(DrawPicture(PaintTicks));
    update();
}

void CScaleArea::DrawSelect()
{
    m_data.SetSelectPixmap(DrawPicture([this](QPainter& painter, const SRuler& ruler) {
        PaintSelectionBand(painter, ruler, m_data.GetSelectRect());
    }));
    emit UpdatePaint();
}

QPixmap CScaleArea::DrawPicture(const std::function<void(QPainter&, const SRuler&)>& paint) const
{
    if (size().isEmpty())
        return {};
    // At a ratio of 1.5 a ruler of 800 by 18 gets 1200 by 27 pixels, while the painting still
    // reckons in 800 by 18.
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, {m_bVertical, size(), m_data.GetScaleInfo()});
    return picture;
}

void CScaleArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_data.GetScalePixmap());
    painter.drawPixmap(0, 0, m_data.GetSelectPixmap());
}

void CScaleArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Redraw();
}
