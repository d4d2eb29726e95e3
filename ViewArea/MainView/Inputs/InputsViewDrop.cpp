#include "InputSignalControl.h"
#include "InputsGeometry.h"
#include "InputsVideoItem.h"
#include "InputsView.h"
#include "InputsViewDataSendThread.h"
#include "RuntimeControl.h"
#include "SignalDrag.h"

#include <QDropEvent>
#include <QMimeData>

#include <cmath>
#include <tuple>

namespace {

/// Of a signal placed more than once, the control tells only the z order of its oldest layer: the others are in the
/// store's records.
int GetZOrderAbove(const SInputSignalLayout& layout, const std::vector<SInputSignalLayer>& placed)
{
    int nZOrder = 0;
    for (const SSignalMask& mask : layout.masks)
        nZOrder = std::max({nZOrder, 1, g_pInputSignalControl->GetSignalLayerZOrder(mask) + 1});
    for (std::size_t i = 0; i < std::min(placed.size(), layout.masks.size()); ++i)
        nZOrder = std::max(nZOrder, placed.at(i).nZOrder + 1);
    return nZOrder;
}

/// Like qRound, for a value that need not fit an int.
double RoundHalfUp(double dValue)
{
    return std::floor(dValue + 0.5);
}

} // namespace

void CInputsView::dropEvent(QDropEvent* event)
{
    ShowCutDrop(0); // the tip tells of the last drop only
    bool bRefused = false;
    if (event->mimeData()->hasFormat(kSignalDragFormat)) {
        const SSignalDrag drag = DecodeSignalDrag(event->mimeData()->data(kSignalDragFormat));
        // Each signal read whole is placed; a drag damaged before its first signal brings nothing.
        bRefused = drag.bDamaged && drag.entries.isEmpty();
        if (!bRefused) {
            event->setDropAction(Qt::MoveAction);
            PlaceSignals(drag.entries, event->pos());
        }
    }
    QGraphicsView::dropEvent(event);
    if (bRefused)
        event->ignore();
}

void CInputsView::PlaceSignals(const QList<SDraggedSignal>& dragged, QPoint viewPos)
{
    // A layout still in the queue would undo the drop.
    m_pSendWorker->Flush();

    SInputSignalLayout layout = g_pInputSignalControl->GetSignalLayout();
    layout.nMode = kFreeSignalLayout;
    // The store's layout is written only after the last entry, so all of them share one z order.
    const int nZOrder = GetZOrderAbove(m_store.GetLayout(), m_store.GetPlacedLayers());
    // When the current signal is among them, the rebuild keeps the new layers selected, not all of that signal's.
    const SSignalMask current = g_pRuntimeControl->GetCurrentSignal();
    QSet<QUuid> placedCurrent;
    BeginAddingItems();
    for (const SDraggedSignal& entry : dragged.mid(0, kMaxSignalsPerDrop)) {
        layout.masks.push_back(entry.mask);
        const SInputSignalLayer layer = MakeDroppedLayer(entry, viewPos, nZOrder);
        g_pInputSignalControl->AddSignalLayer(layer.id, layer, true);
        if (entry.mask == current)
            placedCurrent.insert(layer.id);
        AddVideoItem(entry.mask, layer, g_pInputSignalControl->GetSignalName(entry.mask), true);
    }
    EndAddingItems();
    if (!placedCurrent.isEmpty())
        std::tie(m_chosenMask, m_chosenLayers) = std::tie(current, placedCurrent);
    m_store.SetLayout(layout);
    g_pInputSignalControl->SetSignalLayout(layout);
    ShowCutDrop(dragged.size() > kMaxSignalsPerDrop ? dragged.size() : 0);
}

SInputSignalLayer CInputsView::MakeDroppedLayer(const SDraggedSignal& dragged, QPoint viewPos, int nZOrder) const
{
    const QPointF hotSpot = QPointF(dragged.hotSpot) / transform().m11();
    const QPointF point = mapToScene(viewPos) - QPointF(RoundHalfUp(hotSpot.x()), RoundHalfUp(hotSpot.y()));
    const QRect rect = PlaceOnCanvas(point, GetSignalSize(dragged.mask), m_pCanvasItem->rect().size().toSize());

    SInputSignalLayer layer{QUuid::createUuid(), dragged.mask, nZOrder};
    rect.getRect(&layer.nX, &layer.nY, &layer.nWidth, &layer.nHeight);
    return layer;
}
