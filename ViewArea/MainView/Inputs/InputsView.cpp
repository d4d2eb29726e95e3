#include "InputsView.h"

#include "GraphicsScene.h"
#include "InputsExit.h"
#include "InputsSelectBorder.h"
#include "InputsVideoItem.h"
#include "InputsViewDataSendThread.h"
#include "InputsViewThread.h"
#include "ViewAreaSignalsManage.h"
#include "WorkerThread.h"
#include "Zoom.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr QSize kInitialCanvasSize{1920, 1080};
constexpr QColor kCanvasColor(87, 91, 102);
constexpr double kCanvasZ = -1.0;
constexpr double kBorderZ = 101.0;

/// How many opaque items the search looks for others under: enough for any stack, and a bound on a spread of thousands.
constexpr int kMaxCovers = 64;

/// Every paint still goes once through all items, the hidden ones too. So the new frames of the previews are painted
/// together, after a pause of kPausePerPaint times what the last paint took: the previews then keep the GUI thread at
/// most a fortieth of the time. A small layout paints every frame as it comes; a large one at least ten times a
/// second.
constexpr qint64 kPausePerPaint = 39;
constexpr qint64 kMaxPreviewPauseMs = 100;
constexpr qint64 kNsPerMs = 1000 * 1000;

/// The share of the scene that fitting cuts off on every side, which leaves a tenth of the canvas around it.
constexpr double kFitInset = 0.3;

/// For each of the items, given topmost first: whether it lies wholly under an opaque one above it.
std::vector<bool> FindCoveredItems(const QList<CInputsVideoItem*>& items)
{
    std::vector<bool> covered;
    covered.reserve(std::size_t(items.size()));
    QVector<QRectF> covers; // of opaque items above, each outside the others
    for (const CInputsVideoItem* pItem : items) {
        // The items are neither rotated nor scaled.
        const QRectF rect(pItem->pos(), pItem->boundingRect().size());
        const bool bCovered =
            std::any_of(covers.cbegin(), covers.cend(), [&rect](const QRectF& cover) { return cover.contains(rect); });
        covered.push_back(bCovered);
        if (!bCovered && covers.size() < kMaxCovers && pItem->IsOpaque())
            covers.append(rect);
    }
    return covered;
}

} // namespace

CInputsView::CInputsView(QWidget* parent)
    : QGraphicsView(parent)
{
    InitScene();
    RetranslateUi();
    StartWorkers();
}

CInputsView::~CInputsView()
{
    m_pSendWorker->Flush();
    delete m_pSendThread;
    delete m_pViewThread;
    RemoveVideoItems();
    m_pScene->disconnect(this);
}

void CInputsView::InitScene()
{
    m_pScene = new CGraphicsScene(this);
    setScene(m_pScene);
    setDragMode(RubberBandDrag);
    setAcceptDrops(true);

    m_pCanvasItem = m_pScene->addRect({}, Qt::NoPen, kCanvasColor);
    m_pCanvasItem->setZValue(kCanvasZ);
    m_pCanvasItem->setAcceptDrops(true);
    m_pScene->SetCanvasItem(m_pCanvasItem);

    m_pSelectBorder = new CInputsSelectBorder({});
    m_pSelectBorder->setZValue(kBorderZ);
    m_pSelectBorder->setActive(true);
    m_pScene->addItem(m_pSelectBorder);

    SetCanvasSize(kInitialCanvasSize);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &CInputsView::DealSelectionChanged);
    m_pFrameTimer = new QTimer(this);
    m_pFrameTimer->setSingleShot(true);
    connect(m_pFrameTimer, &QTimer::timeout, this, &CInputsView::PaintQueuedFrames);
    connect(this, &QGraphicsView::rubberBandChanged, this, [this](QRect band, QPointF from, QPointF to) {
        if (!band.isNull())
            RevealCoveredItems(QRectF(from, to).normalized());
    });
}

void CInputsView::StartWorkers()
{
    auto* pViewWorker = new CInputsViewThread;
    connect(pViewWorker, &CInputsViewThread::Notify, this, &CInputsView::DealNotify, Qt::QueuedConnection);
    m_pViewThread = new CWorkerThread(pViewWorker, this);
    m_pViewThread->start();

    m_pSendWorker = new CInputsViewDataSendThread;
    m_pSendThread = new CWorkerThread(m_pSendWorker, this);
    m_pSendThread->start();
}

void CInputsView::RetranslateUi()
{
    if (m_nCutDropSize == 0)
        setStatusTip(tr("Ctrl+wheel to zoom"));
    else
        setStatusTip(
            tr("Placed %1 of %2 signals: one drop places at most %1.").arg(kMaxSignalsPerDrop).arg(m_nCutDropSize));
}

/// Qt shows a new tip only when the pointer enters the view, so the host is told of it at once.
void CInputsView::ShowCutDrop(int nDragged)
{
    if (std::exchange(m_nCutDropSize, nDragged) == nDragged)
        return;
    RetranslateUi();
    emit CViewAreaSignalsManage::GetInstance()->SignalUpdateStatusTip();
}

void CInputsView::SetSignalLayerRect(const QVariant& mask, const QVariant& rect)
{
    m_store.SetData(INPUT_VIEW_HOST_RECT, mask, rect);
}

void CInputsView::DealNotify(EnInputViewDataTypes changed)
{
    // A burst of changes in the controls brings a notification per pass of the worker, and each would rebuild every
    // item: they are shown once, after the last of those already queued.
    if (std::exchange(m_nUnappliedChanges, m_nUnappliedChanges | changed) == 0)
        QMetaObject::invokeMethod(this, &CInputsView::ApplyChanges, Qt::QueuedConnection);
}

void CInputsView::ApplyChanges()
{
    if (m_pScene->mouseGrabberItem() || m_pMenu)
        return;
    const int nChanged = std::exchange(m_nUnappliedChanges, 0);
    if ((nChanged & INPUT_VIEW_CANVAS_SIZE) != 0) {
        SetCanvasSize(m_store.GetCanvasSize());
        FitView();
    }
    if ((nChanged & (INPUT_VIEW_LAYOUT | INPUT_VIEW_LAYER)) != 0)
        RebuildVideoItems();
}

void CInputsView::SetCanvasSize(QSize size)
{
    const QRectF canvas({}, size);
    m_pCanvasItem->setRect(canvas);
    m_pSelectBorder->setRect(canvas);
    m_pScene->setSceneRect(canvas.adjusted(-size.width(), -size.height(), size.width(), size.height()));
}

void CInputsView::RebuildVideoItems()
{
    // A rectangle still on its way would reach the store after the rebuild, and no refresh would report it.
    m_pSendWorker->Flush();

    RemoveVideoItems();
    const SSignalMask current = g_pRuntimeControl->GetCurrentSignal();
    // What the items show comes from the store alone: a call to the controls per item would wait on them each time.
    const QMap<SSignalMask, SInputSignalLayer> firstLayers = m_store.GetLayerMap();
    const std::vector<SInputSignalLayer> placed = m_store.GetPlacedLayers();
    const QMap<SSignalMask, QString> names = m_store.GetSignalNames();
    const QSet<QUuid> selected = GetCurrentLayers(placed, current);
    const std::vector<SSignalMask> masks = m_store.GetLayout().masks;
    BeginAddingItems();
    for (int i = 0; i < int(masks.size()); ++i) {
        const SSignalMask& mask = masks.at(std::size_t(i));
        // A place that the view worker has yet to read shows what the store holds of its signal.
        const SInputSignalLayer layer =
            std::size_t(i) < placed.size() ? placed.at(std::size_t(i)) : firstLayers.value(mask);
        AddVideoItem(mask, layer, names.value(mask),
                     layer.mask == current && (selected.isEmpty() || selected.contains(layer.id)));
    }
    EndAddingItems();
}

QSet<QUuid> CInputsView::GetCurrentLayers(const std::vector<SInputSignalLayer>& layers,
                                          const SSignalMask& current) const
{
    if (!(m_chosenMask == current))
        return {};
    QSet<QUuid> placed;
    for (const SInputSignalLayer& layer : layers) {
        if (m_chosenLayers.contains(layer.id))
            placed.insert(layer.id);
    }
    return placed;
}

void CInputsView::SetCurrentItem(const CInputsVideoItem* pItem)
{
    m_chosenMask = pItem->GetSignalMask();
    m_chosenLayers = {pItem->GetLayerId()};
    g_pRuntimeControl->SetCurrentSignal(pItem->GetSignalMask());
}

void CInputsView::BeginAddingItems()
{
    m_bAddingItems = true;
}

void CInputsView::EndAddingItems()
{
    m_bAddingItems = false;
    DealSelectionChanged();
    UpdatePreviews();
}

void CInputsView::AddVideoItem(const SSignalMask& mask, const SInputSignalLayer& layer, const QString& strName,
                               bool bSelected)
{
    auto* pItem = new CInputsVideoItem(layer.nWidth, layer.nHeight);
    pItem->SetUpdating(true);
    pItem->SetSignalMask(mask);
    pItem->SetLayerId(layer.id);
    pItem->SetSignalName(strName);
    pItem->setZValue(layer.nZOrder);
    m_bStackChanged = true;
    // Before the canvas limits it: a layer that juts out is shown where it is.
    pItem->setPos(layer.nX, layer.nY);
    m_pScene->addItem(pItem);
    pItem->SetLock(layer.bLocked);
    pItem->setSelected(bSelected);
    pItem->SizeChange();
    m_listVideoItem.append(pItem);
    pItem->SetUpdating(false);
}

void CInputsView::RemoveVideoItems()
{
    m_setFramed.clear();
    m_listPreviewed.clear();
    m_listTopmostFirst.clear();
    m_bStackChanged = true;
    m_pScene->clearSelection();
    // All previews wind down together, not one after another in each item's destructor.
    for (CInputsVideoItem* pItem : qAsConst(m_listVideoItem))
        pItem->StopPreview();
    qDeleteAll(std::exchange(m_listVideoItem, {}));
}

const QList<CInputsVideoItem*>& CInputsView::GetItemsTopmostFirst() const
{
    if (!m_bStackChanged)
        return m_listTopmostFirst;
    m_bStackChanged = false;
    m_listTopmostFirst = m_listVideoItem;
    std::reverse(m_listTopmostFirst.begin(), m_listTopmostFirst.end());
    std::stable_sort(m_listTopmostFirst.begin(), m_listTopmostFirst.end(),
                     [](const CInputsVideoItem* pAbove, const CInputsVideoItem* pBelow) {
                         return pAbove->zValue() > pBelow->zValue();
                     });
    return m_listTopmostFirst;
}

void CInputsView::UpdatePreviews()
{
    // Those in sight first, so that a stack of many signals does not take the previews from the others.
    const QList<CInputsVideoItem*> items = GetItemsTopmostFirst();
    const std::vector<bool> covered = FindCoveredItems(items);
    QList<CInputsVideoItem*> ranked;
    for (const bool bCovered : {false, true}) {
        for (int i = 0; i < items.size(); ++i) {
            if (covered[std::size_t(i)] == bCovered)
                ranked.append(items.at(i));
        }
    }
    const QList<CInputsVideoItem*> shown = ranked.mid(0, kMaxLivePreviews);
    const QList<CInputsVideoItem*> hidden = ranked.mid(kMaxLivePreviews);
    // Those that lose theirs end first, together, so that the threads never outnumber the bound.
    for (CInputsVideoItem* pItem : hidden)
        pItem->StopPreview();
    for (CInputsVideoItem* pItem : hidden)
        pItem->ReleasePreview();
    for (CInputsVideoItem* pItem : shown) {
        pItem->StartPreview();
        connect(pItem, &CInputsVideoItem::FrameArrived, this, &CInputsView::QueueFrame, Qt::UniqueConnection);
    }
    m_listPreviewed = shown;
    // A new preview is as opaque as the placeholder until its first frame, so what was covered still is.
    SetCoveredItems(items, covered);
}

void CInputsView::UpdateCoveredItems()
{
    const QList<CInputsVideoItem*> items = GetItemsTopmostFirst();
    SetCoveredItems(items, FindCoveredItems(items));
}

void CInputsView::SetCoveredItems(const QList<CInputsVideoItem*>& items, const std::vector<bool>& covered)
{
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->SetCovered(covered[std::size_t(i)]);
    for (CInputsVideoItem* pItem : qAsConst(m_listPreviewed))
        pItem->CountOpacity();
}

void CInputsView::QueueFrame()
{
    if (auto* pItem = qobject_cast<CInputsVideoItem*>(sender()))
        m_setFramed.insert(pItem);
    if (m_pFrameTimer->isActive())
        return;
    const qint64 nPauseMs = m_nLastPaintNs * kPausePerPaint / kNsPerMs;
    m_pFrameTimer->start(int(std::min(nPauseMs, kMaxPreviewPauseMs)));
}

void CInputsView::PaintQueuedFrames()
{
    for (CInputsVideoItem* pItem : std::exchange(m_setFramed, {}))
        pItem->update();
}

void CInputsView::RevealCoveredItems(const QRectF& band)
{
    for (CInputsVideoItem* pItem : qAsConst(m_listVideoItem)) {
        if (!pItem->isVisible() && pItem->sceneBoundingRect().intersects(band))
            pItem->setVisible(true); // and still paints nothing
    }
}

void CInputsView::FitView()
{
    const QRectF all = m_pScene->sceneRect();
    const QSizeF inset = all.size() * kFitInset;
    fitInView(all.adjusted(inset.width(), inset.height(), -inset.width(), -inset.height()), Qt::KeepAspectRatio);
    AdjustItemsToScale();
}

void CInputsView::AdjustItemsToScale()
{
    for (CInputsVideoItem* pItem : qAsConst(m_listVideoItem)) {
        pItem->AdjustArea();
        pItem->SizeChange();
    }
}

QList<CInputsVideoItem*> CInputsView::GetSelectedItems() const
{
    QList<CInputsVideoItem*> items;
    for (QGraphicsItem* pItem : m_pScene->selectedItems()) {
        if (auto* pVideoItem = qgraphicsitem_cast<CInputsVideoItem*>(pItem))
            items.append(pVideoItem);
    }
    return items;
}

void CInputsView::DealSelectionChanged()
{
    // Each selected item of a batch would frame the whole selection again; the batch's end does it once.
    if (m_bAddingItems)
        return;
    const QList<CInputsVideoItem*> selected = GetSelectedItems();
    QRectF selection;
    for (const CInputsVideoItem* pItem : selected)
        selection |= pItem->sceneBoundingRect();
    for (CInputsVideoItem* pItem : selected) {
        const QRectF rect = pItem->sceneBoundingRect();
        pItem->SetSelOffset(rect.topLeft() - selection.topLeft(), rect.bottomRight() - selection.bottomRight());
    }
    UpdateBorder();
    viewport()->update();
}

void CInputsView::UpdateBorder()
{
    m_pSelectBorder->ClearRects();
    for (const CInputsVideoItem* pItem : GetSelectedItems())
        m_pSelectBorder->AddRect(pItem->sceneBoundingRect());
}

void CInputsView::wheelEvent(QWheelEvent* event)
{
    if (!IsZoomWheel(*event)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    setTransformationAnchor(AnchorViewCenter);
    if (const auto factor = GetWheelZoomFactor(GetZoomScale(*this), GetWheelDelta(*event), kViewZoomLimits)) {
        scale(*factor, *factor);
        AdjustItemsToScale();
    }
}

void CInputsView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        DealMenuAction(ACTION_DELETE);
    else if (IsInputsExitKey(*event))
        ExitInputsView();
}

void CInputsView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    LetGoOfItem();
}

void CInputsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The event is the viewport's, which also changes when a zoom brings up the scroll bars.
    if (std::exchange(m_lastSize, size()) != size())
        FitView();
}

void CInputsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    FitView();
    m_pViewThread->GetWorker()->ActivateThread();
}

void CInputsView::hideEvent(QHideEvent* event)
{
    if (m_pMenu)
        m_pMenu->close();
    LetGoOfItem();
    ShowCutDrop(0);
    m_pViewThread->GetWorker()->PauseThread();
    QGraphicsView::hideEvent(event);
}

void CInputsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Only an item with a preview changes its opacity by itself, and only one in sight covers others.
    const auto hasChanged = [](const CInputsVideoItem* pItem) {
        return pItem->isVisible() && pItem->HasOpacityChanged();
    };
    if (std::any_of(m_listPreviewed.cbegin(), m_listPreviewed.cend(), hasChanged))
        UpdateCoveredItems();
    QGraphicsView::drawBackground(painter, rect);
}

void CInputsView::paintEvent(QPaintEvent* event)
{
    QElapsedTimer paint;
    paint.start();
    QGraphicsView::paintEvent(event);
    m_nLastPaintNs = paint.nsecsElapsed();
}

void CInputsView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QGraphicsView::changeEvent(event);
}
