#include "CanvasView.h"

#include "CabinetGroupItem.h"
#include "CanvasDataSendThread.h"
#include "Controls.h"
#include "ItemTools.h"
#include "Ports.h"

#include <algorithm>

namespace {

/// Sorts pasted cabinets behind those that are in the string already.
constexpr int kPastedPositionOffset = 0x3FFFFFFF;

template <class TRecords>
auto CopyRecords(const TRecords& records)
{
    using Record = std::remove_pointer_t<std::decay_t<decltype(records.first())>>;
    QList<Record*> copies;
    for (const Record* pRec : records)
        copies.append(new Record(*pRec));
    return copies;
}

bool FitsOnItsPorts(const CabinetMap& cabinets)
{
    QMap<int, int> counts;
    for (const SCanvasCabinetRecord* pRec : cabinets)
        ++counts[pRec->m_nPort];
    return std::all_of(counts.keyBegin(), counts.keyEnd(),
                       [&](int nPort) { return counts.value(nPort) <= GetPortRoom(nPort); });
}

} // namespace

void CCanvasView::CopySelection(bool bCut)
{
    const SCanvasClipboard clip{true, bCut, CopyRecords(GetSelectedCabinets(true)), CopyRecords(GetSelectedGroups())};
    for (SCanvasCabinetRecord* pRec : clip.m_listCabinet)
        pRec->SetRect(m_pData->MirrorInRearEdit(pRec->GetRect()));
    m_pData->SetClipboard(clip);
}

void CCanvasView::Paste()
{
    // The array being laid out or resized takes the press's cells; a paste at the mouse would land in them.
    if (m_bAddPressed || m_bResizing) {
        ShowTip(tr("Release the mouse button to paste: an array is being laid out"));
        m_bRefusalShown = true;
        return;
    }
    const CEditScope edit = BeginCommand();
    const SCanvasClipboard clip = m_pData->GetClipboard();
    const int nPort = g_pRuntimeControl->GetCurrentOutputPort();
    if (!clip.m_bValid || g_pOutputPortControl->IsPortUnavailable(nPort, 0) ||
        clip.m_listCabinet.size() > GetPortRoom(nPort))
        return;

    const QList<SCanvasCabinetRecord*> cabinets = CopyRecords(clip.m_listCabinet);
    QRect rcBounds;
    for (SCanvasCabinetRecord* pRec : cabinets) {
        pRec->SetRect(m_pData->MirrorInRearEdit(pRec->GetRect()));
        rcBounds |= pRec->GetRect();
    }
    const QPoint ptMouse(static_cast<int>(m_ptMouseScene.x()), static_cast<int>(m_ptMouseScene.y()));
    const QPoint ptTarget = KeepInControls({ptMouse, rcBounds.size()});
    for (SCanvasCabinetRecord* pRec : cabinets) {
        pRec->SetRect(pRec->GetRect().translated(ptTarget - rcBounds.topLeft()));
        pRec->m_nTopologyIndex = qMin(pRec->m_nTopologyIndex, kPastedPositionOffset) + kPastedPositionOffset;
        pRec->m_nPort = nPort;
        pRec->m_layerId = QUuid(); // the store puts it on the current layer
    }

    InsertCopies(cabinets, CopyRecords(clip.m_listGroup));
    m_pData->RenumberTopology(nPort);
    if (clip.m_bCut)
        m_pData->SetClipboard({});
    UpdateCabinetItem();
    RecordEdit(OPERATE_PASTE);
}

/// The copies take over the selection, and with it the running drag. A selected group is copied whole.
bool CCanvasView::DuplicateSelection()
{
    const CabinetMap sources = GetSelectedCabinets(true);
    if (GetSelectedCabinets(false).isEmpty() || !m_pData->IsSelectionMovable() || !FitsOnItsPorts(sources))
        return false;
    // The copy of a group that cannot be dragged would stay hidden on its source.
    const auto isStuck = [](const CCabinetGroupItem* pGroup) {
        return pGroup->isSelected() && !pGroup->flags().testFlag(QGraphicsItem::ItemIsMovable);
    };
    if (std::any_of(m_listGroupItem.cbegin(), m_listGroupItem.cend(), isStuck))
        return false;

    const QList<SCanvasCabinetRecord*> cabinets = CopyRecords(sources);
    for (SCanvasCabinetRecord* pRec : cabinets)
        pRec->m_nTopologyIndex = kNotInString;
    const QList<QUuid> sourceIds = sources.keys();
    m_setCopySources = QSet<QUuid>(sourceIds.cbegin(), sourceIds.cend());
    m_rcCopySources = GetFaceBounds(m_pScene->selectedItems());
    m_pSendWorker->Flush(); // the press's own selecting would otherwise arrive after the deselecting
    InsertCopies(cabinets, CopyRecords(GetSelectedGroups()));
    m_listCopies.clear();
    for (const SCanvasCabinetRecord* pRec : cabinets)
        m_listCopies.append(pRec->m_id);
    std::sort(m_listCopies.begin(), m_listCopies.end());
    UpdateCabinetItem();
    m_pData->SetDragging(true); // so that the release records the copies even when they snap back
    return true;
}

/// Takes over the records and gives them new ids. A cabinet whose group is not among them stays in that group.
void CCanvasView::InsertCopies(const QList<SCanvasCabinetRecord*>& cabinets, const QList<SCanvasGroupRecord*>& groups)
{
    ClearSelectedRecords();
    QHash<QUuid, QUuid> newGroupIds;
    for (SCanvasGroupRecord* pGroup : groups) {
        const QUuid newId = QUuid::createUuid();
        newGroupIds.insert(std::exchange(pGroup->m_id, newId), newId);
        m_pData->AddGroup(pGroup, false);
    }
    for (SCanvasCabinetRecord* pRec : cabinets) {
        pRec->m_id = QUuid::createUuid();
        pRec->m_groupId = newGroupIds.value(pRec->m_groupId, pRec->m_groupId);
    }
    m_pData->AddCabinetRecords(cabinets, false);
}
