/*
 * Turns mouse presses, moves and menu choices into selection, snapping and layer edits. A press
 * settles the current signal, and a right press on an item goes on to the context menu, whose
 * entries end in DealMenuAction. That flushes queued layouts first, then edits the input signal
 * control directly and adjusts the items to match. Changes reported meanwhile may replace all
 * items, so the handlers call ApplyChanges last, once the held item or the menu is done with.
 * Deletion works by rank: a layer's place among those of its signal also finds its place in the
 * layout.
 */
#include "GraphicsScene.h"
#include "InputSignalControl.h"
#include "InputsGeometry.h"
#include "InputsVideoItem.h"
#include "InputsView.h"
#include "InputsViewDataSendThread.h"
#include "RuntimeControl.h"

#include <QHash>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <map>
#include <set>

// Items come topmost first, so the first video item found is the one the user sees there; other
// kinds of item above it are passed over. Null when there is none.
CInputsVideoItem* CInputsView::GetVideoItemAt(QPoint pos) const
{
    for (QGraphicsItem* pItem : items(pos)) {
        if (auto* pVideoItem = qgraphicsitem_cast<CInputsVideoItem*>(pItem))
            return pVideoItem;
    }
    return nullptr;
}

void CInputsView::mousePressEvent(QMouseEvent* event)
{
    CInputsVideoItem* pPressed = GetVideoItemAt(event->pos());
    if (pPressed) {
        // This and the branch below run before the base handler, because a press on empty canvas
        // may clear the selection that GetSelectedItems reads.
        SetCurrentItem(pPressed);
    } else if (const CInputsVideoItem* pSelected = GetSelectedItems().value(0)) {
        SetCurrentItem(pSelected);
        setDragMode(RubberBandDrag);
    }

    if (!pPressed || event->button() != Qt::RightButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // A right press on a selected item keeps the whole selection for the menu; on an unselected
    // one it starts a new selection, unless Ctrl adds to it.
    if (!pPressed->isSelected() && !event->modifiers().testFlag(Qt::ControlModifier))
        m_pScene->clearSelection();
    pPressed->setSelected(true);
    setDragMode(NoDrag);
    // The menu runs its own event loop, in which the view may be destroyed, so no member may be
    // touched after this call.
    ShowContextMenu();
}

void CInputsView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::RightButton)) {
        event->ignore();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);

    const QList<CInputsVideoItem*> selected = GetSelectedItems();
    // The base handler has already moved the items, so snapping corrects their new positions. A
    // stretch changes an item's size, and shifting the selection then would disturb it.
    if (event->buttons().testFlag(Qt::LeftButton) &&
        std::none_of(selected.cbegin(), selected.cend(), std::mem_fn(&CInputsVideoItem::IsStretch)))
        SnapSelectedItems();
    if (m_pScene->mouseGrabberItem())
        UpdateCoveredItems(); // what the held signals leave or reach
    UpdateBorder();
    ApplyChanges(); // the scene lets go of an item by itself when it finds that the release was lost
}

void CInputsView::mouseReleaseEvent(QMouseEvent* event)
{
    // The scene has to let go of the item first; while it is held, reported changes keep waiting.
    QGraphicsView::mouseReleaseEvent(event);
    UpdateCoveredItems(); // and hides again what a band brought to light
    ApplyChanges();
}

void CInputsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not passed on, so the second press of a double click reaches no item.
    event->accept();
}

void CInputsView::LetGoOfItem()
{
    if (QGraphicsItem* pHeld = m_pScene->mouseGrabberItem())
        pHeld->ungrabMouse();
    // May replace every item, so item pointers obtained before the call must not be used after it.
    ApplyChanges();
}

// Moves all unlocked selected items by one common offset, which keeps their distances. Locked
// selected items neither move nor serve as targets.
void CInputsView::SnapSelectedItems()
{
    QList<CInputsVideoItem*> moving;
    QRectF selection;
    for (CInputsVideoItem* pItem : GetSelectedItems()) {
        if (!pItem->GetLock()) {
            moving.append(pItem);
            selection |= pItem->sceneBoundingRect();
        }
    }
    QList<QRectF> targets;
    for (const QGraphicsItem* pItem : m_pScene->GetItemsTopmostFirst()) {
        if (!pItem->isSelected())
            targets.append(pItem->sceneBoundingRect());
    }

    const QPointF offset = GetSnapOffset(selection, targets);
    for (CInputsVideoItem* pItem : qAsConst(moving))
        pItem->moveBy(offset.x(), offset.y());
}

void CInputsView::ShowContextMenu()
{
    if (m_pMenu)
        return;
    // Set before the item is let go, so that the ApplyChanges in LetGoOfItem still finds a menu
    // open and leaves the selected items in place.
    m_pMenu = new QMenu(this);
    LetGoOfItem();

    const auto addEntry = [this](const QString& strText, EnMenuAction action) {
        m_pMenu->addAction(strText, this, [this, action] { DealMenuAction(action); });
    };
    const QList<CInputsVideoItem*> selected = GetSelectedItems();
    if (selected.size() == 1 && m_listVideoItem.size() > 1) {
        addEntry(tr("Bring to front"), ACTION_BRING_TO_FRONT);
        addEntry(tr("Send to back"), ACTION_SEND_TO_BACK);
        m_pMenu->addSeparator();
    }
    // One locked item is enough to offer only Unlock: with three selected and one locked, the
    // entry unlocks all three.
    if (std::any_of(selected.cbegin(), selected.cend(), std::mem_fn(&CInputsVideoItem::GetLock)))
        addEntry(tr("Unlock"), ACTION_UNLOCK);
    else
        addEntry(tr("Lock"), ACTION_LOCK);
    m_pMenu->addSeparator();
    addEntry(tr("Delete"), ACTION_DELETE);

    const QPointer<CInputsView> pView(this);
    m_pMenu->exec(QCursor::pos());
    if (!pView)
        return;
    // Also clears the QPointer, so that ApplyChanges below no longer finds a menu open.
    delete m_pMenu;
    setDragMode(RubberBandDrag);
    ApplyChanges();
}

void CInputsView::DealMenuAction(int nAction)
{
    // These edits bypass the queue, and must not overtake it.
    m_pSendWorker->Flush();
    if (nAction == ACTION_DELETE) {
        DeleteSelectedLayers();
        return;
    }
    for (CInputsVideoItem* pItem : GetSelectedItems()) {
        if (nAction == ACTION_BRING_TO_FRONT) {
            BringToFront(pItem);
        } else if (nAction == ACTION_SEND_TO_BACK) {
            SendToBack(pItem);
        } else if (nAction == ACTION_LOCK || nAction == ACTION_UNLOCK) {
            // The item's own state comes first, because SetLayerLock reads it from there.
            pItem->SetLock(nAction == ACTION_LOCK);
            SetLayerLock(*pItem);
        }
    }
    UpdateCoveredItems();
}

bool CInputsView::HasDistinctZValue(const CInputsVideoItem* pItem) const
{
    return std::none_of(m_listVideoItem.cbegin(), m_listVideoItem.cend(), [pItem](const CInputsVideoItem* pOther) {
        return pOther != pItem && pOther->zValue() == pItem->zValue();
    });
}

void CInputsView::BringToFront(CInputsVideoItem* pItem)
{
    if (!MoveLayer(*pItem, true))
        return;
    // Decided before any z value changes. With distinct values 0, 1, 2, 3 and the item at 1, those
    // above sink to 1 and 2 and the item takes 3. If another item shares its value, as in 1, 1, 2,
    // the others stay and the item gets 3.
    const bool bDistinct = HasDistinctZValue(pItem);
    double dTop = 0.0;
    for (CInputsVideoItem* pOther : qAsConst(m_listVideoItem)) {
        if (pOther->zValue() <= pItem->zValue())
            continue;
        dTop = std::max(dTop, pOther->zValue());
        if (bDistinct)
            pOther->setZValue(pOther->zValue() - 1);
    }
    pItem->setZValue(bDistinct ? dTop : dTop + 1);
    m_bStackChanged = true;
}

void CInputsView::SendToBack(CInputsVideoItem* pItem)
{
    if (MoveLayer(*pItem, false)) {
        const bool bDistinct = HasDistinctZValue(pItem);
        for (CInputsVideoItem* pOther : qAsConst(m_listVideoItem)) {
            if (pOther != pItem && (bDistinct || pOther->zValue() < pItem->zValue()))
                pOther->setZValue(pOther->zValue() + 1);
        }
    }
    pItem->setZValue(0);
    m_bStackChanged = true;
}

void CInputsView::DeleteSelectedLayers()
{
    const std::map<SSignalMask, std::set<int>> removed = RemoveSelectedLayers();
    if (removed.empty())
        return;
    SInputSignalLayout layout = g_pInputSignalControl->GetSignalLayout();
    layout.nMode = kFreeSignalLayout;
    DropPlaces(layout.masks, removed);
    g_pInputSignalControl->SetSignalLayout(layout);
    LetGoOfItem();
}

std::map<SSignalMask, std::set<int>> CInputsView::RemoveSelectedLayers() const
{
    std::map<SSignalMask, std::set<int>> removed;
    std::map<SSignalMask, SLayersOfSignal> layersOf; // read once per signal, however many of its layers are selected
    for (const CInputsVideoItem* pItem : GetSelectedItems()) {
        const SSignalMask mask = pItem->GetSignalMask();
        // The ids are those from before any removal, so ranks do not shift: with A, B and C listed
        // and A and C selected, C keeps rank 2 after A is gone.
        auto it = layersOf.find(mask);
        if (it == layersOf.end())
            it = layersOf.emplace(mask, SLayersOfSignal(g_pInputSignalControl->GetSignalLayerIds(mask))).first;
        const SLayersOfSignal& layers = it->second;
        // An item of a layer that is gone removes nothing.
        const int nRank = pItem->GetLayerId().isNull() ? (layers.ids.isEmpty() ? -1 : 0)
                                                       : layers.ranks.value(pItem->GetLayerId(), -1);
        // The rank is tested first, so a signal that loses nothing gets no entry and the caller
        // can rely on empty(). A second item of the same layer is skipped.
        if (nRank < 0 || !removed[mask].insert(nRank).second)
            continue;
        g_pInputSignalControl->MoveLayer(layers.ids.at(nRank), true);
        g_pInputSignalControl->RemoveSignalLayer(layers.ids.at(nRank), true);
    }
    return removed;
}

CInputsView::SLayersOfSignal::SLayersOfSignal(const QList<QUuid>& layerIds)
    : ids(layerIds)
{
    for (int i = 0; i < ids.size(); ++i)
        ranks.insert(ids.at(i), i);
}

void CInputsView::DropPlaces(std::vector<SSignalMask>& masks, const std::map<SSignalMask, std::set<int>>& removed)
{
    std::map<SSignalMask, int> ranks;
    // Counts every place, kept or not, through a reference, so copies of the predicate share the
    // count. With places A, B, A, A and ranks 0 and 2 of A removed, B and the middle A remain, in
    // their order.
    const auto isRemoved = [&](const SSignalMask& mask) {
        const auto it = removed.find(mask);
        const int nRank = ranks[mask]++;
        return it != removed.cend() && it->second.count(nRank) != 0;
    };
    masks.erase(std::remove_if(masks.begin(), masks.end(), isRemoved), masks.end());
}

bool CInputsView::MoveLayer(const CInputsVideoItem& item, bool bToFront) const
{
    return item.GetLayerId().isNull() ? g_pInputSignalControl->MoveSignalLayer(item.GetSignalMask(), bToFront)
                                      : g_pInputSignalControl->MoveLayer(item.GetLayerId(), bToFront);
}

void CInputsView::SetLayerLock(const CInputsVideoItem& item) const
{
    if (item.GetLayerId().isNull())
        g_pInputSignalControl->SetSignalLayerLock(item.GetSignalMask(), item.GetLock());
    else
        g_pInputSignalControl->SetLayerLock(item.GetLayerId(), item.GetLock());
}
