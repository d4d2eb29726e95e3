/*
 * Compares what the controls hold with the canvas store, the scene's items, the sensor map's
 * pixels and the undo history, and describes the first mismatch. FindBrokenInvariant copies the
 * control's cabinets and groups once and hands the copies to the checks, which return an empty
 * string when they find nothing wrong. The checks of items, groups and arrows take each one shown
 * out of what is expected, so that a repeated item and a missing one both come to light. The view
 * has to have settled first, since an edit still open counts as a breach.
 */
#include "Invariants.h"

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasView.h"
#include "CanvasViewData.h"
#include "ConnectLineItem.h"
#include "HealthGraphicsItem.h"
#include "HealthGraphicsView.h"
#include "HealthLegend.h"
#include "ToolTipGraphicsItem.h"

#include <QBackingStore>
#include <QTest>

#include <algorithm>

namespace {

using CabinetInfoMap = QMap<QUuid, SCabinetInfo>;
using GroupInfoMap = QMap<QUuid, SGroupInfo>;
using Link = std::pair<QUuid, QUuid>;

// IsBusy is asked last, so its general text appears only when none of the three named flags is
// set.
QString FindBusyFlag(const CCanvasViewData& store)
{
    if (store.IsSending())
        return "the sending flag is set";
    if (store.IsDragging())
        return "the dragging flag is set";
    if (store.IsPropertyEditing())
        return "the editing flag is set";
    return store.IsBusy() ? "an edit of the store has not ended" : QString();
}

QString FindOverfullPort(const CabinetInfoMap& cabinets)
{
    QMap<int, int> counts;
    for (const SCabinetInfo& cabinet : cabinets) {
        // A port's count starts at zero on first use, and the cabinet that takes it past the limit
        // ends the search. Exactly kMaxCabinetsPerPort on a port is still allowed.
        if (++counts[cabinet.nPort] > kMaxCabinetsPerPort)
            return QString("port %1 is overfull").arg(cabinet.nPort);
    }
    return {};
}

// The control's rectangle as the canvas has it. The store's records and the scene's items are both
// compared with this one, so the control's own coordinates must go through the store's mirroring
// first.
QRect GetSceneRect(const CCanvasViewData& store, const SCabinetInfo& cabinet)
{
    return store.MirrorInRearEdit({cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight});
}

QString CompareStore(const CCanvasViewData& store, const CabinetInfoMap& cabinets, const QList<QUuid>& groupIds)
{
    QMap<QUuid, SCanvasCabinetRecord> records;
    GroupMap groups;
    store.GetCabinetInfoMap(records);
    store.GetGroupMap(groups);
    // This has to come before the loop: operator[] below would insert a default record for an
    // unknown id, and the difference would be reported as a wrong record instead of a missing one.
    // A QMap lists its keys in ascending order, so the lists of cabinet ids can be compared
    // directly.
    if (records.keys() != cabinets.keys() || groups.keys() != groupIds)
        return "the store holds other cabinets or groups than the control";

    for (const SCabinetInfo& cabinet : cabinets) {
        const SCanvasCabinetRecord& rec = records[cabinet.id];
        if (rec.GetRect() != GetSceneRect(store, cabinet) ||
            std::tie(rec.m_nPort, rec.m_nTopologyIndex, rec.m_groupId, rec.m_layerId, rec.m_nType, rec.m_bSelected,
                     rec.m_bLocked) != std::tie(cabinet.nPort, cabinet.nTopologyIndex, cabinet.groupId, cabinet.layerId,
                                                cabinet.nType, cabinet.bSelected, cabinet.bLocked))
            return "the store's record differs: " + cabinet.id.toString();
    }
    return {};
}

// Returns the end of a sentence that CompareItems begins with the cabinet's id, or an empty string
// when the item agrees.
QString CompareItem(CCabinetItem& item, const QRect& rect, const SCabinetInfo& cabinet, const QList<QUuid>& groupIds)
{
    // A member of a group item has a position relative to that group, so the scene position is the
    // one to compare.
    if (QRect(item.scenePos().toPoint(), item.rect().size().toSize()) != rect)
        return "is misplaced";
    const SLayerRecord layer = g_pCanvasControl->GetLayer(cabinet.layerId);
    if (layer.id.isNull())
        return "is on a layer that does not exist";
    if (item.isVisible() != layer.bVisible)
        return layer.bVisible ? "is hidden on a visible layer" : "shows on a hidden layer";

    // A cabinet whose group id names no group of the control must have no group item as its
    // parent: both sides then come to a null id and agree.
    auto* pGroup = dynamic_cast<CCabinetGroupItem*>(item.parentItem());
    if ((pGroup ? pGroup->GetInfo()->m_id : QUuid()) !=
        (groupIds.contains(cabinet.groupId) ? cabinet.groupId : QUuid()))
        return "is in the wrong group";
    // Qt counts the members of a selected group as selected, and no hidden item.
    if (item.isVisible() && !(pGroup && pGroup->isSelected()) && item.isSelected() != cabinet.bSelected)
        return "is selected where the control's cabinet is not, or the reverse";
    return {};
}

// The map is taken by value because it serves as the list of cabinets still to be found. Each item
// takes its cabinet out: a second item for the same cabinet no longer finds it, and whatever is
// left at the end has no item.
QString CompareItems(const CCanvasViewData& store, const QGraphicsScene& scene, CabinetInfoMap cabinets,
                     const QList<QUuid>& groupIds)
{
    // This mode shows no cabinets, so with nothing expected any cabinet item is a breach.
    if (g_pRuntimeControl->GetViewMode() == VIEW_MODE_VIDEO_ONLY)
        cabinets.clear();
    for (QGraphicsItem* pItem : scene.items()) {
        auto* pCabinetItem = dynamic_cast<CCabinetItem*>(pItem);
        if (!pCabinetItem)
            continue;
        if (!pCabinetItem->GetInfo() || !cabinets.contains(pCabinetItem->GetInfo()->m_id))
            return "an item shows no cabinet of the control, or one that another item shows";
        const SCabinetInfo cabinet = cabinets.take(pCabinetItem->GetInfo()->m_id);
        const QString strBreach = CompareItem(*pCabinetItem, GetSceneRect(store, cabinet), cabinet, groupIds);
        if (!strBreach.isEmpty())
            return QString("the item of %1 %2").arg(cabinet.id.toString(), strBreach);
    }
    return cabinets.isEmpty() ? QString() : "no item shows " + cabinets.firstKey().toString();
}

// Like CompareItem, returns the end of a sentence that the caller begins.
QString CompareGroupItem(const CCabinetGroupItem& item, const SGroupInfo& group)
{
    const SCanvasGroupRecord& shown = item.GetShownInfo();
    if (shown.m_strName.toStdString() != group.strName || shown.m_bLocked != group.bLocked)
        return "shows another name or lock";
    // Qt deselects an item when it is hidden, so a hidden group item says nothing about the
    // control's selection.
    if (item.isVisible() && item.isSelected() != group.bSelected)
        return "is selected where the control's group is not, or the reverse";
    return {};
}

// Works as CompareItems does: the copied map shrinks with each item found, and must end empty.
QString CompareGroupItems(const QGraphicsScene& scene, GroupInfoMap groups)
{
    if (g_pRuntimeControl->GetViewMode() == VIEW_MODE_VIDEO_ONLY)
        groups.clear();
    for (QGraphicsItem* pItem : scene.items()) {
        const auto* pGroupItem = dynamic_cast<CCabinetGroupItem*>(pItem);
        if (!pGroupItem)
            continue;
        if (!pGroupItem->GetInfo() || !groups.contains(pGroupItem->GetInfo()->m_id))
            return "an item shows no group of the control, or one that another item shows";
        const SGroupInfo group = groups.take(pGroupItem->GetInfo()->m_id);
        const QString strBreach = CompareGroupItem(*pGroupItem, group);
        if (!strBreach.isEmpty())
            return QString("the item of group %1 %2").arg(group.id.toString(), strBreach);
    }
    return groups.isEmpty() ? QString() : "no item shows group " + groups.firstKey().toString();
}

/// An arrow from each string position to the next, up to the number of positions taken on the port. Of two cabinets
/// with one position, the one with the greater id holds it.
QSet<Link> GetExpectedLinks(const CabinetInfoMap& cabinets)
{
    QMap<int, QMap<int, QUuid>> strings;
    for (const SCabinetInfo& cabinet : cabinets) {
        // The map runs in id order and insert replaces, which is how the greater id wins. A
        // negative index means that the cabinet has no place in a string.
        if (cabinet.nTopologyIndex >= 0)
            strings[cabinet.nPort].insert(cabinet.nTopologyIndex, cabinet.id);
    }
    QSet<Link> links;
    for (const QMap<int, QUuid>& string : qAsConst(strings)) {
        // The size bounds the positions tried, not the highest index. Positions 0, 1 and 3 make a
        // size of 3: 0 links to 1, 1 finds no 2, and 3 is never reached, so one arrow is expected.
        for (int i = 0; i + 1 < string.size(); ++i) {
            if (string.contains(i) && string.contains(i + 1))
                links.insert({string.value(i), string.value(i + 1)});
        }
    }
    return links;
}

// Both ends must be set, which CompareArrows checks before it calls. The line is in the arrow's
// own coordinates and the centres are in the scene's, so they agree only while the arrow item
// itself stays at the scene's origin.
QString CompareArrow(const CConnectLineItem& line)
{
    const CCabinetItem* pStart = line.GetStartItem();
    const CCabinetItem* pEnd = line.GetEndItem();
    const QLineF drawn = line.line();
    if (drawn.p1() != pStart->sceneBoundingRect().center())
        return "does not start at its cabinet";
    // An arrow without length, which ends where it starts, passes as well.
    if (drawn.p2() != pEnd->sceneBoundingRect().center() && drawn.p2() != drawn.p1())
        return "does not end at its cabinet";
    if (line.isVisible() != (pStart->isVisible() && pEnd->isVisible()))
        return "shows where a cabinet of it is hidden, or the reverse";
    return {};
}

QString CompareArrows(const QGraphicsScene& scene, const CabinetInfoMap& cabinets)
{
    const int nViewMode = g_pRuntimeControl->GetViewMode();
    QSet<Link> expected;
    // Arrows belong to the two edit modes; in another mode the set stays empty and an arrow in use
    // is a breach.
    if (nViewMode == VIEW_MODE_EDIT || nViewMode == VIEW_MODE_REAR_EDIT)
        expected = GetExpectedLinks(cabinets);
    for (QGraphicsItem* pItem : scene.items()) {
        const auto* pLine = dynamic_cast<CConnectLineItem*>(pItem);
        if (!pLine)
            continue;
        if (!pLine->GetStartItem() && !pLine->GetEndItem() && !pLine->isVisible())
            continue; // kept for a later link
        if (!pLine->GetStartItem() || !pLine->GetEndItem() || !pLine->GetStartItem()->GetInfo() ||
            !pLine->GetEndItem()->GetInfo())
            return "an arrow lacks a cabinet";
        const Link link{pLine->GetStartItem()->GetInfo()->m_id, pLine->GetEndItem()->GetInfo()->m_id};
        // remove() fails both for a link that was never expected and for one that an earlier arrow
        // has already taken.
        if (!expected.remove(link))
            return QString("the arrow from %1 to %2 links no next position, or another arrow does")
                .arg(link.first.toString(), link.second.toString());
        const QString strBreach = CompareArrow(*pLine);
        if (!strBreach.isEmpty())
            return QString("the arrow from %1 %2").arg(link.first.toString(), strBreach);
    }
    return expected.isEmpty() ? QString() : "no arrow leaves " + expected.begin()->first.toString();
}

/// Every edit is one record: a record that changed nothing would make an undo that seems to do nothing, and an edit
/// that no record covers would be lost by the next undo.
QString FindHistoryBreach(CSimulation& simulation)
{
    // The list covers the whole life of the history, so an empty record made long before is still
    // reported here. It is tested first and hides an unrecorded edit.
    const QList<int> empty = simulation.Runtime().GetEmptyRecords();
    if (!empty.isEmpty())
        return QString("a record of kind %1 changed nothing").arg(empty.first());
    const QStringList unrecorded = simulation.Runtime().FindUnrecordedParts();
    return unrecorded.isEmpty() ? QString()
                                : "an edit was left out of the undo history; it changed the " + unrecorded.join(", ");
}

/// The mark that a rebuild gives each cabinet of a string: the head, the tail or neither.
QMap<QUuid, int> GetExpectedMarks(const CabinetInfoMap& cabinets)
{
    QMap<int, QMap<int, QUuid>> strings;
    for (const SCabinetInfo& cabinet : cabinets) {
        if (cabinet.nTopologyIndex >= 0)
            strings[cabinet.nPort].insert(cabinet.nTopologyIndex, cabinet.id);
    }
    QMap<QUuid, int> marks;
    for (const QMap<int, QUuid>& string : qAsConst(strings)) {
        // A lone cabinet is the head whatever its position, even 4. It needs its own case, as the
        // loop below does not run for a size of 1.
        if (string.size() == 1)
            marks.insert(string.first(), STRING_HEAD);
        for (int i = 0; i + 1 < string.size(); ++i) {
            if (!string.contains(i) || !string.contains(i + 1))
                continue;
            // With positions 0, 1 and 2, the pass for 0 marks the head and the pass for 1 marks 2
            // as the tail, while 1 stays unmarked. With 0, 1 and 3, the pass for 1 finds no 2 and
            // is skipped, so the string has a head but no tail.
            if (i == 0)
                marks.insert(string.value(i), STRING_HEAD);
            if (i + 2 == string.size())
                marks.insert(string.value(i + 1), STRING_TAIL);
        }
    }
    return marks;
}

// A cabinet without an expected mark has to show STRING_INNER. Outside the edit modes that goes
// for every cabinet item, since no marks are expected there.
QString CompareStringMarks(const QGraphicsScene& scene, const CabinetInfoMap& cabinets)
{
    const int nViewMode = g_pRuntimeControl->GetViewMode();
    QMap<QUuid, int> expected;
    if (nViewMode == VIEW_MODE_EDIT || nViewMode == VIEW_MODE_REAR_EDIT)
        expected = GetExpectedMarks(cabinets);
    for (QGraphicsItem* pItem : scene.items()) {
        const auto* pCabinetItem = dynamic_cast<CCabinetItem*>(pItem);
        if (pCabinetItem && pCabinetItem->GetInfo() &&
            pCabinetItem->GetStringPos() != expected.value(pCabinetItem->GetInfo()->m_id, STRING_INNER))
            return "the string mark of " + pCabinetItem->GetInfo()->m_id.toString() + " is not the one of its position";
    }
    return {};
}

/// How long the map may take to paint what it has been told.
constexpr int kRepaintWaitMs = 500;

/// In viewport pixels: the caption and the legend lie above it.
constexpr int kMapOverlayBottom = 34;
/// A cell smaller than that on the screen is all outline.
constexpr int kMinSampledCell = 4;

/// Where the map shows a cell's fill: inside its outline, and not under the caption, the legend or the tip.
bool IsSampled(const CHealthGraphicsView& map, const CHealthGraphicsItem& item, QPoint pos)
{
    const QRect cell = map.mapFromScene(item.sceneBoundingRect()).boundingRect();
    // Two pixels go from each side to keep clear of the outline: a cell 10 pixels wide leaves the
    // middle 6.
    const int nMargin = kMinSampledCell / 2;
    if (!cell.adjusted(nMargin, nMargin, -nMargin, -nMargin).contains(pos) || pos.y() < kMapOverlayBottom ||
        !map.viewport()->rect().contains(pos))
        return false;
    // The tip keeps its size on the screen, and its edge pixels may lie a little outside what a hit test finds.
    constexpr int kTipMargin = 2;
    for (QGraphicsItem* pItem : map.scene()->items()) {
        if (!pItem->isVisible() || !dynamic_cast<CToolTipGraphicsItem*>(pItem->toGraphicsObject()))
            continue;
        // The position is mapped to the viewport but the size is taken as it is, because the tip
        // does not scale with the view.
        const QRect tip(map.mapFromScene(pItem->scenePos()), pItem->boundingRect().size().toSize());
        if (tip.adjusted(-kTipMargin, -kTipMargin, kTipMargin, kTipMargin).contains(pos))
            return false;
    }
    // A cell drawn over this one draws its outline along its right and bottom edges, a pixel beyond what a hit test of
    // it finds; the items come topmost first.
    const QRect around(pos - QPoint(nMargin, nMargin), QSize(2 * nMargin + 1, 2 * nMargin + 1));
    for (const QGraphicsItem* pOther : map.items(around)) {
        // What comes after the item itself lies beneath it and cannot cover it. Of the items
        // above, only other cells matter here, as the tip has been dealt with.
        if (pOther == &item)
            break;
        if (dynamic_cast<const CHealthGraphicsItem*>(pOther))
            return false;
    }
    return true;
}

/// The shown map has a cabinet for each of the control's, and shows each in the colour of its state.
QString CompareHealthMapNow(CWallFixture& wall, const CabinetInfoMap& cabinets)
{
    const auto* pMap = wall.Find<CHealthGraphicsView>();
    // With no map on show there is nothing to compare, and that is no breach.
    if (!pMap || !pMap->isVisible())
        return {};
    QSet<QUuid> ids;
    for (QGraphicsItem* pItem : pMap->scene()->items()) {
        if (const auto* pCell = dynamic_cast<CHealthGraphicsItem*>(pItem))
            ids.insert(pCell->GetId());
    }
    if (ids != QSet<QUuid>(cabinets.keyBegin(), cabinets.keyEnd()))
        return "the sensor map shows other cabinets than the control";

    const QWidget& area = wall.Area();
    // Reads the pixels last painted into the window instead of rendering the map anew, since a
    // fresh rendering would hide a missing repaint. The cast needs a backing store that paints
    // into a QImage, and widget positions serve as pixel positions, which needs a device pixel
    // ratio of 1.
    const QImage screen = static_cast<QImage*>(area.backingStore()->paintDevice())
                              ->copy(QRect(pMap->viewport()->mapTo(&area, QPoint()), pMap->viewport()->size()));
    for (QGraphicsItem* pItem : pMap->scene()->items()) {
        const auto* pCell = dynamic_cast<CHealthGraphicsItem*>(pItem);
        if (!pCell)
            continue;
        const QPoint pos = pMap->mapFromScene(pCell->sceneBoundingRect().center());
        // Cells may overlap, so the topmost cell at this centre is the one judged, by its own
        // state. If something other than a cell is on top, the position is skipped.
        const auto* pTop = dynamic_cast<CHealthGraphicsItem*>(pMap->itemAt(pos));
        if (!pTop || !IsSampled(*pMap, *pTop, pos))
            continue;
        // A state without a brush has no colour to compare with, so its cell is passed over.
        const QBrush* pFill = FindStateBrush(pTop->GetState());
        if (pFill && screen.pixelColor(pos) != pFill->color())
            return QString("the sensor map shows %1 in %2, not in the colour of its state %3")
                .arg(pTop->GetId().toString(), screen.pixelColor(pos).name())
                .arg(pTop->GetState());
    }
    return {};
}

/// A tip hidden or moved, or new readings, reach the screen with the next paint, which may still be pending; a map
/// that stays wrong once the paints are through is what counts.
QString CompareHealthMap(CWallFixture& wall, const CabinetInfoMap& cabinets)
{
    QString strBreach;
    // The result can be dropped because strBreach holds that of the last try. The wait runs the
    // event loop between tries, which lets pending paints through, and ends at the first try
    // without a breach; only a lasting one costs the full time. The cabinets stay those copied
    // before the wait.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            strBreach = CompareHealthMapNow(wall, cabinets);
            return strBreach.isEmpty();
        },
        kRepaintWaitMs));
    return strBreach;
}

} // namespace

// Asks for the history alone, so a caller can poll it without the cost of comparing the scene and
// the map.
bool IsHistoryComplete(CWallFixture& wall)
{
    return FindHistoryBreach(wall.Sim()).isEmpty();
}

QString FindBrokenInvariant(CWallFixture& wall)
{
    const CCanvasViewData& store = *CCanvasViewData::GetInstance();
    CabinetInfoMap cabinets;
    GroupInfoMap groups;
    g_pCabinetControl->GetCabinetMap(cabinets);
    g_pCabinetControl->GetGroupMap(groups);

    // The canvas view has to exist, as the result of Find is dereferenced unchecked.
    const QGraphicsScene& scene = *wall.Find<CCanvasView>()->scene();
    // All nine checks run, in this order, even when an early one fails; the order decides which
    // breach is reported. The store comes before the items, so a wrong record is named rather than
    // the items that follow from it. The map's check may run the event loop, so it comes after the
    // comparisons with the canvas, which need the scene to match the copies taken above.
    const QString breaches[] = {FindBusyFlag(store),
                                FindOverfullPort(cabinets),
                                CompareStore(store, cabinets, groups.keys()),
                                CompareItems(store, scene, cabinets, groups.keys()),
                                CompareGroupItems(scene, groups),
                                CompareArrows(scene, cabinets),
                                CompareStringMarks(scene, cabinets),
                                CompareHealthMap(wall, cabinets),
                                FindHistoryBreach(wall.Sim())};
    const auto it = std::find_if_not(std::begin(breaches), std::end(breaches), std::mem_fn(&QString::isEmpty));
    return it == std::end(breaches) ? QString() : *it;
}
