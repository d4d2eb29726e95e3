#include "DynamicView.h"

#include "ChromaBmpItem.h"
#include "CoordPathItem.h"
#include "DynaViewData.h"
#include "DynaViewDataSendThread.h"
#include "DynaViewThread.h"
#include "DynamicKeys.h"
#include "ViewAreaSignalsManage.h"
#include "WorkerThread.h"
#include "Zoom.h"

#include <QKeyEvent>

namespace {

constexpr QRectF kSceneRect(0, 0, 1200, 800);
constexpr QRect kDiagramRect(325, 100, 550, 600);

} // namespace

CDynamicView::CDynamicView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pData(CDynaViewData::GetInstance())
{
    InitView();
    InitItems();
    InitConnect();
}

CDynamicView::~CDynamicView()
{
    delete m_pThread;
    m_pSendWorker->Flush();
    delete m_pSendThread;
}

void CDynamicView::DealDynamicAction(int nAction)
{
    const double dScale = GetZoomScale(*this);
    switch (nAction) {
    case DYNAMIC_ZOOM_OUT:
        if (dScale / kZoomStep > 1.0)
            Zoom(1.0 / kZoomStep);
        else
            Fit();
        break;
    case DYNAMIC_ZOOM_IN:
        if (dScale * kZoomStep < kViewZoomLimits.dMax)
            Zoom(kZoomStep);
        break;
    case DYNAMIC_ZOOM_FIT:
        Fit();
        break;
    case DYNAMIC_STANDARD_GAMUT:
        emit ShowGamut();
        break;
    default:
        break;
    }
}

/// The controls may have changed since the last pass, by an undo or the host: a marker's drag writes its whole record
/// from the store, so the store and the markers first catch up with them, and the press hits the marker where it is.
void CDynamicView::mousePressEvent(QMouseEvent* event)
{
    m_pSendWorker->Flush();
    m_pDynaThread->CatchUp();
    m_pChromaItem->UpdateGamut();
    QGraphicsView::mousePressEvent(event);
}

void CDynamicView::wheelEvent(QWheelEvent* event)
{
    if (!IsZoomWheel(*event)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    m_bFitInView = false;
    setTransformationAnchor(AnchorUnderMouse);
    DealDynamicAction(GetWheelDelta(*event) > 0 ? DYNAMIC_ZOOM_IN : DYNAMIC_ZOOM_OUT);
}

void CDynamicView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        LeaveDynamicView();
    else if (const auto action = GetDynamicAction(*event))
        DealDynamicAction(*action);
}

void CDynamicView::resizeEvent(QResizeEvent* event)
{
    // One resize after a zoom is let pass: it usually comes from the scroll bars that the zoom brought up.
    if (m_bFitInView)
        Fit();
    m_bFitInView = true;
    QGraphicsView::resizeEvent(event);
}

void CDynamicView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

// A hidden view gets no release, so a drag of a marker or a pan ends here.
void CDynamicView::hideEvent(QHideEvent* event)
{
    QGraphicsView::hideEvent(event);
    if (QGraphicsItem* pGrabber = scene()->mouseGrabberItem())
        pGrabber->ungrabMouse();
    setDragMode(NoDrag);
    setDragMode(ScrollHandDrag);
}

void CDynamicView::InitView()
{
    setMouseTracking(true);
    setDragMode(ScrollHandDrag);
}

void CDynamicView::InitItems()
{
    setScene(new QGraphicsScene(kSceneRect, this));
    m_pCoordItem = new CCoordPathItem(nullptr, kDiagramRect.width(), kDiagramRect.height());
    m_pChromaItem = new CChromaBmpItem(nullptr, kDiagramRect.width(), kDiagramRect.height());
    for (QGraphicsItem* pItem : std::initializer_list<QGraphicsItem*>{m_pCoordItem, m_pChromaItem}) {
        pItem->setPos(kDiagramRect.topLeft());
        scene()->addItem(pItem);
    }
    connect(this, &CDynamicView::ShowGamut, this, [this] { m_pChromaItem->ShowStandardGamut(); });
    StartWorkers();
}

void CDynamicView::StartWorkers()
{
    m_pDynaThread = new CDynaViewThread;
    m_pThread = new CWorkerThread(m_pDynaThread, this);
    connect(
        m_pDynaThread, &CDynaViewThread::UpdateInputOutput, this, [this] { m_pChromaItem->UpdateGamut(); },
        Qt::QueuedConnection);
    m_pThread->start();

    m_pSendWorker = new CDynaViewDataSendThread;
    m_pSendThread = new CWorkerThread(m_pSendWorker, this);
    connect(m_pData, &CDynaViewData::ActivateThread, m_pSendWorker, &CBaseThread::ActivateThread, Qt::DirectConnection);
    m_pSendThread->start();
}

void CDynamicView::InitConnect()
{
    connect(CViewAreaSignalsManage::GetInstance(), &CViewAreaSignalsManage::SignalDynamicView, this,
            [this](int nAction) {
                if (isVisible())
                    DealDynamicAction(nAction);
            });
}

void CDynamicView::Zoom(double dFactor)
{
    m_bFitInView = false;
    scale(dFactor, dFactor);
}

void CDynamicView::Fit()
{
    m_bFitInView = true;
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}
