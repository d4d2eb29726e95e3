/*
 * Changes and queries the cabinet and group records that the two maps own. A changing method works
 * inside Edit, so the write lock is held and the revision rises; additions and deletions reach
 * g_pCabinetControl in the same step unless bFromControl is set. Removal can also take two steps:
 * a record is flagged first, which hides it from the queries, and RemoveDeletedRecords frees it
 * later. Most queries run Filter under the read lock and return pointers to the stored records,
 * not copies.
 */
#include "CanvasViewData.h"

#include "CabinetControl.h"
#include "CanvasControl.h"
#include "RuntimeControl.h"

#include <algorithm>

namespace {

// Collects pointers to the matching records that are not flagged as removed. The source is walked
// in key order, so each insertion belongs at the end and the hint saves the search. This counts on
// every record being stored under its own m_id.
template <class TRecord, class Fn>
QMap<QUuid, TRecord*> Filter(const QMap<QUuid, TRecord*>& records, Fn matches)
{
    QMap<QUuid, TRecord*> result;
    for (TRecord* pRec : records) {
        if (!pRec->m_bRemoved && matches(*pRec))
            result.insert(result.constEnd(), pRec->m_id, pRec);
    }
    return result;
}

// Looks the record up and passes it to the function. An unknown id does nothing, since value()
// then gives null. Records flagged as removed are still found, which lets SetCabinetRemoved and
// SetGroupRemoved take the flag back.
template <class TRecord, class Fn>
void EditStored(const QMap<QUuid, TRecord*>& records, const QUuid& id, Fn edit)
{
    if (TRecord* pRec = records.value(id))
        edit(*pRec);
}

template <class TRecord>
void Purge(QMap<QUuid, TRecord*>& records)
{
    for (auto it = records.begin(); it != records.end();) {
        if ((*it)->m_bRemoved) {
            // The record is freed while its map entry still exists, and erase then gives the next
            // entry, so the loop must not advance by itself here.
            delete *it;
            it = records.erase(it);
        } else {
            ++it;
        }
    }
}

/// New cabinets are never locked.
SCabinetInfo MakeCabinetInfo(const SCanvasCabinetRecord& rec, const QRect& rcOnCanvas)
{
    SCabinetInfo info;
    info.id = rec.m_id;
    info.nPort = rec.m_nPort;
    info.nStackOrder = rec.m_nStackOrder;
    info.layerId = rec.m_layerId;
    info.groupId = rec.m_groupId;
    info.nType = rec.m_nType;
    // The caller has already taken the rectangle to the controls' coordinates; the record's own
    // position must not be used here, as it is mirrored in rear edit.
    rcOnCanvas.getRect(&info.nX, &info.nY, &info.nWidth, &info.nHeight);
    info.nTopologyIndex = rec.m_nTopologyIndex;
    info.bSelected = rec.m_bSelected;
    return info;
}

SGroupInfo MakeGroupInfo(const SCanvasGroupRecord& rec)
{
    SGroupInfo info;
    info.id = rec.m_id;
    info.strName = rec.m_strName.toStdString();
    rec.m_color.getRgb(&info.nRed, &info.nGreen, &info.nBlue);
    info.bLocked = rec.m_bLocked;
    info.nX = rec.m_nX;
    info.nY = rec.m_nY;
    info.bSelected = rec.m_bSelected;
    return info;
}

} // namespace

// Puts the records into the map and returns their descriptions for the control. The current layer,
// its order and the adding type are read once, so the whole list gets the same defaults. Null
// entries are skipped, so the result can be shorter than the list.
QList<SCabinetInfo> CCanvasViewData::StoreCabinets(const QList<SCanvasCabinetRecord*>& list)
{
    const QUuid layerId = g_pRuntimeControl->GetCurrentLayerID();
    const int nLayerOrder = g_pCanvasControl->GetLayerOrder(layerId);
    const int nAddType = g_pRuntimeControl->GetAddCabinetParam().nType;
    QMap<QUuid, SLayerRecord> layers;
    g_pCanvasControl->GetLayerMap(layers);

    QList<SCabinetInfo> infos;
    for (SCanvasCabinetRecord* pRec : list) {
        if (!pRec)
            continue;
        // Also for the copy of a cabinet whose layer has just gone, which nothing could ever show.
        if (!layers.contains(pRec->m_layerId)) {
            pRec->m_layerId = layerId;
            pRec->m_nLayerOrder = nLayerOrder;
        }
        if (pRec->m_nType == 0)
            pRec->m_nType = nAddType;
        m_mapCabinet.insert(pRec->m_id, pRec);
        // Built only after the layer and type have been filled in, so that the control gets the
        // same values as the store. The record itself keeps its stored coordinates.
        infos.append(MakeCabinetInfo(*pRec, MirrorUnlocked(pRec->GetRect())));
    }
    return infos;
}

void CCanvasViewData::AddCabinetRecord(SCanvasCabinetRecord* pRec, bool bFromControl)
{
    Edit([&] {
        const QList<SCabinetInfo> infos = StoreCabinets({pRec});
        // A null record leaves the list empty, and first() must not be called on an empty list.
        if (!bFromControl && !infos.isEmpty())
            g_pCabinetControl->AddCabinet(infos.first());
    });
}

void CCanvasViewData::AddCabinetRecords(const QList<SCanvasCabinetRecord*>& list, bool bFromControl)
{
    Edit([&] {
        const QList<SCabinetInfo> infos = StoreCabinets(list);
        if (!bFromControl)
            g_pCabinetControl->AddCabinets(infos);
    });
}

// The whole record is overwritten, its id included, so rec.m_id has to equal id; otherwise the map
// key and the record would disagree, and Filter would list it under the wrong id.
void CCanvasViewData::SetCabinetRecord(const QUuid& id, const SCanvasCabinetRecord& rec)
{
    Edit([&] { EditStored(m_mapCabinet, id, [&](auto& stored) { stored = rec; }); });
}

void CCanvasViewData::SetCabinetRemoved(const QUuid& id, bool bRemoved)
{
    Edit([&] { EditStored(m_mapCabinet, id, [&](auto& stored) { stored.m_bRemoved = bRemoved; }); });
}

void CCanvasViewData::DeleteCabinet(const QUuid& id)
{
    Edit([&] {
        g_pCabinetControl->DeleteCabinet(id);
        // take() gives null for an unknown id, and deleting null does nothing. Pointers to this
        // record from earlier queries dangle from here on.
        delete m_mapCabinet.take(id);
    });
}

void CCanvasViewData::DeleteCabinets(const QList<QUuid>& ids, bool bFromControl)
{
    Edit([&] {
        for (const QUuid& id : ids)
            delete m_mapCabinet.take(id);
        if (!bFromControl)
            g_pCabinetControl->DeleteCabinets(ids, true);
    });
}

void CCanvasViewData::AddGroup(SCanvasGroupRecord* pRec, bool bFromControl)
{
    // Checked before Edit, so a null group does not raise the revision.
    if (!pRec)
        return;
    Edit([&] {
        m_mapGroup.insert(pRec->m_id, pRec);
        if (!bFromControl)
            g_pCabinetControl->AddGroup(MakeGroupInfo(*pRec));
    });
}

void CCanvasViewData::SetGroupRecord(const QUuid& id, const SCanvasGroupRecord& rec)
{
    Edit([&] { EditStored(m_mapGroup, id, [&](auto& stored) { stored = rec; }); });
}

void CCanvasViewData::SetGroupRemoved(const QUuid& id, bool bRemoved)
{
    Edit([&] { EditStored(m_mapGroup, id, [&](auto& stored) { stored.m_bRemoved = bRemoved; }); });
}

void CCanvasViewData::DeleteGroup(const QUuid& id)
{
    Edit([&] {
        g_pCabinetControl->DeleteGroup(id);
        delete m_mapGroup.take(id);
    });
}

// Frees what SetCabinetRemoved and SetGroupRemoved have flagged. Anything that still holds
// pointers to such records must let go of them before this runs.
void CCanvasViewData::RemoveDeletedRecords()
{
    Edit([this] {
        Purge(m_mapCabinet);
        Purge(m_mapGroup);
    });
}

void CCanvasViewData::SetAllSelected(bool bSelected)
{
    Edit([&] {
        for (SCanvasCabinetRecord* pRec : qAsConst(m_mapCabinet))
            pRec->m_bSelected = bSelected;
        for (SCanvasGroupRecord* pRec : qAsConst(m_mapGroup))
            pRec->m_bSelected = bSelected;
    });
}

// The lock covers only the building of the map, not the later use of the records that its pointers
// lead to.
void CCanvasViewData::GetCabinetMap(CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [](const auto&) { return true; });
}

void CCanvasViewData::GetGroupMap(GroupMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapGroup, [](const auto&) { return true; });
}

void CCanvasViewData::GetSelectedGroups(GroupMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapGroup, [](const auto& rec) { return rec.m_bSelected; });
}

void CCanvasViewData::GetSelectedCabinets(CabinetMap& map, bool bWithGroups) const
{
    const QReadLocker locker(&m_lock);
    map = CollectSelection(bWithGroups);
}

CabinetMap CCanvasViewData::CollectSelection(bool bWithGroups) const
{
    return Filter(m_mapCabinet,
                  [&](const auto& rec) { return bWithGroups ? IsSelectedWithGroup(rec) : rec.m_bSelected; });
}

bool CCanvasViewData::IsSelectedWithGroup(const SCanvasCabinetRecord& rec) const
{
    if (rec.m_bSelected)
        return true;
    // A cabinet without a group, or with one that the store does not hold, finds null here and
    // counts only by its own flag.
    const SCanvasGroupRecord* pGroup = m_mapGroup.value(rec.m_groupId);
    return pGroup && pGroup->m_bSelected;
}

void CCanvasViewData::GetPortCabinets(int nPort, CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [=](const auto& rec) { return rec.m_nPort == nPort; });
}

void CCanvasViewData::GetConnectedCabinets(int nPort, CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [=](const auto& rec) { return rec.m_nPort == nPort && rec.IsInString(); });
}

void CCanvasViewData::GetUnconnectedCabinets(int nPort, CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [=](const auto& rec) { return rec.m_nPort == nPort && !rec.IsInString(); });
}

void CCanvasViewData::GetGroupCabinets(const QUuid& groupId, CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [&](const auto& rec) { return rec.m_groupId == groupId; });
}

void CCanvasViewData::GetPortGroupCabinets(int nPort, const QUuid& groupId, CabinetMap& map) const
{
    const QReadLocker locker(&m_lock);
    map = Filter(m_mapCabinet, [&](const auto& rec) { return rec.m_nPort == nPort && rec.m_groupId == groupId; });
}

// Copies the records, so the result can be used after the lock is released and without a
// CEditScope.
void CCanvasViewData::GetCabinetInfoMap(QMap<QUuid, SCanvasCabinetRecord>& map) const
{
    map.clear();
    const QReadLocker locker(&m_lock);
    for (const SCanvasCabinetRecord* pRec : m_mapCabinet) {
        if (!pRec->m_bRemoved)
            map.insert(map.constEnd(), pRec->m_id, *pRec);
    }
}

QVector<QRect> CCanvasViewData::GetCabinetRects(bool bVisibleOnly) const
{
    const QReadLocker locker(&m_lock);
    QVector<QRect> rects;
    rects.reserve(m_mapCabinet.size());
    for (const SCanvasCabinetRecord* pRec : m_mapCabinet) {
        if (!pRec->m_bRemoved && (pRec->m_bVisible || !bVisibleOnly))
            rects.append(pRec->GetRect());
    }
    return rects;
}

// Works on cabinets selected themselves, not through their group. A single one outside any group
// is its own array; otherwise all must share group and size. On false, rect keeps its earlier
// value.
bool CCanvasViewData::GetSelectedArrayRect(QRect& rect) const
{
    const QReadLocker locker(&m_lock);
    const CabinetMap selection = CollectSelection(false);
    if (selection.isEmpty())
        return false;

    const SCanvasCabinetRecord& first = *selection.first();
    if (selection.size() == 1 && first.m_groupId.isNull()) {
        rect = first.GetRect();
        return true;
    }

    const auto isAlike = [&](const SCanvasCabinetRecord* pRec) {
        return pRec->m_groupId == first.m_groupId && pRec->GetRect().size() == first.GetRect().size();
    };
    // Also keeps a zero width or height from reaching the divisions below.
    if (first.GetRect().isEmpty() || !std::all_of(selection.begin(), selection.end(), isAlike))
        return false;

    // Compares the number of cells in the bounds with the number of cabinets. Four cabinets of 128
    // by 128 in a square have bounds of 256 by 256, so 2 * 2 = 4 and they pass; with one corner
    // missing the bounds are the same, but 4 differs from 3. The product is taken in 64 bits so
    // that it cannot overflow.
    const QRect rcBounds = GetBoundingRect(selection);
    if (rcBounds.width() % first.m_nWidth != 0 || rcBounds.height() % first.m_nHeight != 0 ||
        qint64{rcBounds.width() / first.m_nWidth} * (rcBounds.height() / first.m_nHeight) != selection.size())
        return false;
    rect = rcBounds;
    return true;
}

QRect CCanvasViewData::GetBoundingRect(const CabinetMap& map)
{
    // A null rectangle united with another gives the other, so the start value adds nothing to the
    // bounds. An empty map returns it as it is.
    QRect rcBounds;
    for (const SCanvasCabinetRecord* pRec : map)
        rcBounds |= pRec->GetRect();
    return rcBounds;
}
