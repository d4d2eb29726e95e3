/*
 * Changes the selected cabinets and groups as commands do: grouping, deleting, layers, stacking,
 * type and arrangement. Apart from arranging, which moves the items themselves, the edits write to
 * the records and give the same change to the controls by id. UpdateCabinetItem then deletes the
 * items and builds new ones from the records, so it has to come after the changes, and no item
 * pointer outlives it. RecordEdit closes most of the commands, but DeleteSelection and
 * SetSelectionGroup record nothing themselves.
 */
#include "CanvasView.h"

#include "Arranging.h"
#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasCommands.h"
#include "Controls.h"
#include "Ports.h"
#include "PropertyPages.h"
#include "SetCabinetType.h"

#include <QPointer>

#include <algorithm>

void CCanvasView::GroupSelection()
{
    const CabinetMap selection = GetSelectedCabinets(false);
    const auto isGrouped = [](const SCanvasCabinetRecord* pRec) { return !pRec->m_groupId.isNull(); };
    // Groups do not nest, and a cabinet does not pass straight from one group to another: a single
    // grouped cabinet or selected group stops the command.
    if (selection.isEmpty() || !GetSelectedGroups().isEmpty() ||
        std::any_of(selection.begin(), selection.end(), isGrouped))
        return;

    GroupMap groups;
    m_pData->GetGroupMap(groups);
    // The number counts the groups there are now: with two of them, the new one is "Group 3".
    // Cabinets refer to the id, not to the name.
    SCanvasGroupRecord group = MakeGroupRecord(tr("Group ") + QString::number(groups.size() + 1));
    for (SCanvasCabinetRecord* pRec : selection) {
        // One locked member is enough to lock the group.
        group.m_bLocked |= pRec->m_bLocked;
        pRec->m_bSelected = false;
        pRec->m_groupId = group.m_id;
    }
    m_pData->AddGroup(new SCanvasGroupRecord(group), false);
    g_pCabinetControl->SetCabinetsSelected(selection.keys(), false);
    g_pCabinetControl->SetCabinetsGroup(selection.keys(), group.m_id);

    UpdateCabinetItem();
    RecordEdit(OPERATE_GROUP);
    ShowPropertyPages(GetSelectionPages(false));
}

void CCanvasView::UngroupSelection()
{
    const GroupMap groups = GetSelectedGroups();
    const CabinetMap selection = GetSelectedCabinets(true);
    if (groups.isEmpty() && selection.isEmpty())
        return;

    DeleteItems();
    QList<QUuid> members;
    for (SCanvasCabinetRecord* pRec : selection) {
        // Selected cabinets outside the selected groups keep their group id.
        if (groups.contains(pRec->m_groupId)) {
            pRec->m_groupId = QUuid();
            members.append(pRec->m_id);
        }
    }
    g_pCabinetControl->SetCabinetsGroup(members, {});
    for (const QUuid& id : groups.keys())
        m_pData->DeleteGroup(id);

    UpdateCabinetItem();
    RecordEdit(OPERATE_UNGROUP);
    ShowPropertyPages(m_pScene->selectedItems().isEmpty() ? QList<int>() : GetSelectionPages(true));
}

// A null id takes the cabinets out of their groups, since CreateItems then finds no group item for
// them. Returns false if nothing was selected.
bool CCanvasView::SetSelectionGroup(const QUuid& groupId)
{
    const CabinetMap selection = GetSelectedCabinets(false);
    if (selection.isEmpty())
        return false;
    for (SCanvasCabinetRecord* pRec : selection)
        pRec->m_groupId = groupId;
    g_pCabinetControl->SetCabinetsGroup(selection.keys(), groupId);
    UpdateCabinetItem();
    return true;
}

void CCanvasView::DeleteSelection()
{
    const CabinetMap selection = GetSelectedCabinets(true);
    const QList<QUuid> ids = selection.keys();
    // Read while the records are still there; the renumbering below needs the port after they have
    // gone.
    const int nPort = GetCommonPort(selection);

    // Cabinet items point to their records, so they go first. The second DeleteItems, in
    // UpdateCabinetItem, finds its lists empty.
    DeleteItems();
    m_pData->DeleteCabinets(ids, true);
    QMap<QUuid, int> changes;
    if (!ids.isEmpty())
        m_pData->RenumberTopology(nPort, changes);
    g_pCabinetControl->DeleteCabinetsAndReorder(ids, changes);
    for (const QUuid& id : GetSelectedGroups().keys())
        m_pData->DeleteGroup(id);
    UpdateCabinetItem();
}

/// A null id asks for a new layer on top.
void CCanvasView::MoveSelectionToLayer(QUuid layerId)
{
    const CabinetMap selection = GetSelectedCabinets(true);
    QMap<QUuid, SLayerRecord> layers;
    g_pCanvasControl->GetLayerMap(layers);
    // A new layer needs a free place below kMaxLayers; any other target must exist.
    if (selection.isEmpty() || (layerId.isNull() ? layers.size() >= kMaxLayers : !layers.contains(layerId)))
        return;

    int nOrder = layers.value(layerId).nOrder;
    if (layerId.isNull()) {
        layerId = QUuid::createUuid();
        // With layers 0 to 2 present, the new one gets 3.
        nOrder = layers.size();
        g_pCanvasControl->AddLayer({layerId, tr("Layer ").toStdString(), nOrder, true});
    }
    for (SCanvasCabinetRecord* pRec : selection) {
        pRec->m_layerId = layerId;
        // The record holds the order beside the id because the items read it to stack, without
        // looking up the layer.
        pRec->m_nLayerOrder = nOrder;
        g_pCabinetControl->SetCabinetLayer(pRec->m_id, layerId);
    }
    g_pRuntimeControl->SetCurrentLayerID(layerId);
    UpdateCabinetItem();
    RecordEdit(OPERATE_MOVE_TO_LAYER);
}

void CCanvasView::SendSelectionToBack()
{
    const CabinetMap selection = GetSelectedCabinets(false);
    if (selection.isEmpty())
        return;
    for (SCanvasCabinetRecord* pRec : selection) {
        // The selected cabinets all get the same 0, and no other cabinet is renumbered.
        pRec->m_nStackOrder = 0;
        g_pCabinetControl->SetCabinetStackOrder(pRec->m_id, 0);
    }
    UpdateCabinetItem();
    RecordEdit(OPERATE_SEND_TO_BACK);
}

/// Anything may happen while the dialog runs, to the records and even to the view, so only ids are kept.
void CCanvasView::ChangeSelectionType()
{
    QList<QUuid> ids;
    int nType = 0;
    {
        // This scope ends before the dialog opens, so no edit is held while it runs.
        const CEditScope edit = BeginCommand();
        const CabinetMap selection = GetSelectedCabinets(true);
        if (selection.isEmpty())
            return;
        ids = selection.keys();
        nType = selection.first()->m_nType;
    }

    const QPointer<CSetCabinetType> pDialog = new CSetCabinetType(this);
    pDialog->SetSelectParam(FindCabinetParam(nType));
    const bool bAccepted = pDialog->exec() == QDialog::Accepted;
    // The dialog is a child of the view. If the view was destroyed meanwhile, the pointer is null
    // and no member may be touched.
    if (!pDialog)
        return;
    const SCabinetParam param = pDialog->GetSelectParam();
    delete pDialog;
    if (bAccepted && param.nType != 0)
        SetCabinetsType(ids, param);
}

void CCanvasView::SetCabinetsType(const QList<QUuid>& ids, const SCabinetParam& param)
{
    const CEditScope edit = BeginCommand();
    CabinetMap cabinets;
    m_pData->GetCabinetMap(cabinets);
    QList<QUuid> present; // an undo or the host may have taken some away meanwhile
    for (const QUuid& id : ids) {
        if (SCanvasCabinetRecord* pRec = cabinets.value(id)) {
            pRec->m_nType = param.nType;
            pRec->m_nWidth = param.nWidth;
            pRec->m_nHeight = param.nHeight;
            present.append(id);
        }
    }
    if (present.isEmpty())
        return;
    g_pCabinetControl->SetCabinetsType(present, param.nType);
    UpdateCabinetItem();
    RecordEdit(OPERATE_CHANGE_TYPE);
}

/// A cabinet in a group counts for the box, but moves only with its group.
void CCanvasView::ArrangeSelection(int nMode)
{
    QList<QGraphicsItem*> items;
    QVector<SArrangedFace> faces;
    const auto collect = [&](const auto& list) {
        for (QGraphicsItem* pItem : list) {
            if (pItem->isSelected() && !pItem->parentItem() && !GetFace(pItem).isEmpty()) {
                items.append(pItem);
                // Filled in step with items, so that one index serves faces, items and offsets.
                faces.append({GetFace(pItem), pItem->type() == ITEM_CABINET_GROUP});
            }
        }
    };
    collect(m_listGroupItem);
    collect(m_listCabinetItem);
    if (items.size() == 1 && (nMode == ARRANGE_HDISTRIBUTE || nMode == ARRANGE_VDISTRIBUTE))
        return;

    const QVector<QPoint> offsets = CalcArrangement(faces, GetFaceBounds(m_pScene->selectedItems()), nMode);
    for (int i = 0; i < items.size(); ++i) {
        // A cabinet takes an absolute place, a group a distance: with offset (-20, 0), a cabinet
        // at (100, 40) is set to (80, 40), while a group is moved by -20.
        if (auto* pCabinet = qgraphicsitem_cast<CCabinetItem*>(items[i]))
            pCabinet->SetPosition(faces[i].rect.topLeft() + offsets[i]);
        else if (const auto* pGroup = qgraphicsitem_cast<CCabinetGroupItem*>(items[i]))
            pGroup->MoveBy(offsets[i].x(), offsets[i].y());
    }
    UpdateCabinetItem();
    RecordEdit(OPERATE_ARRANGE);
}
