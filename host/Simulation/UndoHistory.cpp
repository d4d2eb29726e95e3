/*
 * Keeps the history as a row of project snapshots and an index to the present one. Record cuts off
 * the redo steps and appends a snapshot; Undo and Redo move the index and rebuild the project with
 * Restore. Snapshots share the cabinets that did not change, so a step stores copies only of the
 * others. Selection is no part of a step: comparisons ignore it, and Restore takes it from the
 * live project.
 */
#include "UndoHistory.h"

#include "OperateType.h"
#include "RecordEquality.h"

namespace {

struct SOperationText
{
    int nOperateType;
    const char* pszText;
};

// The macro only marks the texts for translation; GetText translates them when asked. The context
// must stay the class name, because tr looks there. An operation without an entry is shown as
// "Edit".
constexpr SOperationText kOperationTexts[] = {
    {OPERATE_ADD_CABINET, QT_TRANSLATE_NOOP("CUndoHistory", "Add cabinets")},
    {OPERATE_MOVE_CABINET, QT_TRANSLATE_NOOP("CUndoHistory", "Move cabinets")},
    {OPERATE_DELETE, QT_TRANSLATE_NOOP("CUndoHistory", "Delete")},
    {OPERATE_CONNECT, QT_TRANSLATE_NOOP("CUndoHistory", "Connect cabinets")},
    {OPERATE_DISCONNECT, QT_TRANSLATE_NOOP("CUndoHistory", "Disconnect cabinets")},
    {OPERATE_ADD_TO_GROUP, QT_TRANSLATE_NOOP("CUndoHistory", "Change group members")},
    {OPERATE_SEND_TO_BACK, QT_TRANSLATE_NOOP("CUndoHistory", "Send to back")},
    {OPERATE_MOVE_TO_LAYER, QT_TRANSLATE_NOOP("CUndoHistory", "Move to layer")},
    {OPERATE_CHANGE_TYPE, QT_TRANSLATE_NOOP("CUndoHistory", "Change cabinet type")},
    {OPERATE_LOCK, QT_TRANSLATE_NOOP("CUndoHistory", "Lock or unlock cabinets")},
    {OPERATE_ARRANGE, QT_TRANSLATE_NOOP("CUndoHistory", "Arrange")},
    {OPERATE_GROUP, QT_TRANSLATE_NOOP("CUndoHistory", "Group")},
    {OPERATE_UNGROUP, QT_TRANSLATE_NOOP("CUndoHistory", "Ungroup")},
    {OPERATE_SHOW_GROUP_NAME, QT_TRANSLATE_NOOP("CUndoHistory", "Show or hide group names")},
    {OPERATE_ADD_LAYER, QT_TRANSLATE_NOOP("CUndoHistory", "Add layer")},
    {OPERATE_DELETE_LAYER, QT_TRANSLATE_NOOP("CUndoHistory", "Delete layer")},
    {OPERATE_RENAME_LAYER, QT_TRANSLATE_NOOP("CUndoHistory", "Rename layer")},
    {OPERATE_SHOW_ALL_LAYER, QT_TRANSLATE_NOOP("CUndoHistory", "Show or hide all layers")},
    {OPERATE_LAYER_ORDER, QT_TRANSLATE_NOOP("CUndoHistory", "Reorder layers")},
    {OPERATE_PASTE, QT_TRANSLATE_NOOP("CUndoHistory", "Paste")},
    {OPERATE_CANVAS_SIZE, QT_TRANSLATE_NOOP("CUndoHistory", "Change canvas size")},
    {OPERATE_BACKGROUND_SHOW, QT_TRANSLATE_NOOP("CUndoHistory", "Show or hide background")},
    {OPERATE_BACKGROUND_IMAGE, QT_TRANSLATE_NOOP("CUndoHistory", "Choose background image")},
    {OPERATE_BACKGROUND_CLEAR, QT_TRANSLATE_NOOP("CUndoHistory", "Clear background image")},
    {OPERATE_BACKGROUND_SCALE, QT_TRANSLATE_NOOP("CUndoHistory", "Scale background")},
    {OPERATE_BACKGROUND_OFFSET, QT_TRANSLATE_NOOP("CUndoHistory", "Move background")},
    {OPERATE_GRID_COLOR, QT_TRANSLATE_NOOP("CUndoHistory", "Change grid color")},
    {OPERATE_GRID_SPACING, QT_TRANSLATE_NOOP("CUndoHistory", "Change grid spacing")},
    {OPERATE_CABINET_EDIT, QT_TRANSLATE_NOOP("CUndoHistory", "Switch cabinet editing")},
    {OPERATE_INPUT_GAMUT_R, QT_TRANSLATE_NOOP("CUndoHistory", "Move input red")},
    {OPERATE_INPUT_GAMUT_G, QT_TRANSLATE_NOOP("CUndoHistory", "Move input green")},
    {OPERATE_INPUT_GAMUT_B, QT_TRANSLATE_NOOP("CUndoHistory", "Move input blue")},
    {OPERATE_INPUT_GAMUT_W, QT_TRANSLATE_NOOP("CUndoHistory", "Move input white point")},
    {OPERATE_CABINET_GAMUT_R, QT_TRANSLATE_NOOP("CUndoHistory", "Move red target")},
    {OPERATE_CABINET_GAMUT_G, QT_TRANSLATE_NOOP("CUndoHistory", "Move green target")},
    {OPERATE_CABINET_GAMUT_B, QT_TRANSLATE_NOOP("CUndoHistory", "Move blue target")},
};

} // namespace

CUndoHistory::CUndoHistory()
    : m_snapshots(1)
{
}

void CUndoHistory::Reset(const SProject& project)
{
    m_snapshots.clear();
    // The baseline is no operation, and GetOperations skips it by starting at index 1. The list of
    // empty records survives a reset.
    m_snapshots.push_back({0, project, Capture(project.cabinets, {})});
    m_nCurrent = 0;
}

void CUndoHistory::Record(int nOperateType, const SProject& project)
{
    // Drops the steps that could be redone: with snapshots 0 to 3 and the index at 1, snapshots 0
    // and 1 stay and the new one becomes number 2.
    m_snapshots.resize(m_nCurrent + 1);
    m_snapshots.push_back({nOperateType, project, Capture(project.cabinets, m_snapshots.back().cabinets)});
    // A record that changed nothing still becomes a step; its kind is only noted in addition.
    if (FindDifferences(m_snapshots[m_snapshots.size() - 2], m_snapshots.back()).isEmpty())
        m_emptyRecords.append(nOperateType);
    // The baseline takes a place too, so kMaxSteps steps need kMaxSteps + 1 snapshots. Beyond that
    // the oldest goes and the next one becomes the baseline. This shifts the indexes, so
    // m_nCurrent is set afterwards.
    if (m_snapshots.size() > kMaxSteps + 1)
        m_snapshots.pop_front();
    m_nCurrent = m_snapshots.size() - 1;
}

bool CUndoHistory::Undo(SProject& project)
{
    if (!CanUndo())
        return false;
    --m_nCurrent;
    // The whole project is replaced, so an edit that was never recorded is lost here.
    Restore(project);
    return true;
}

bool CUndoHistory::Redo(SProject& project)
{
    if (!CanRedo())
        return false;
    ++m_nCurrent;
    Restore(project);
    return true;
}

QString CUndoHistory::GetUndoText() const
{
    // The present snapshot names the operation that led to it, and the one after it names the
    // redo. After adding and then moving cabinets, one undo leaves "Add cabinets" to undo and
    // "Move cabinets" to redo.
    return CanUndo() ? GetText(m_snapshots[m_nCurrent].nOperateType) : QString();
}

QString CUndoHistory::GetRedoText() const
{
    return CanRedo() ? GetText(m_snapshots[m_nCurrent + 1].nOperateType) : QString();
}

QList<int> CUndoHistory::GetOperations() const
{
    QList<int> operations;
    for (std::size_t i = 1; i <= m_nCurrent; ++i)
        operations.append(m_snapshots[i].nOperateType);
    return operations;
}

QStringList CUndoHistory::FindUnrecorded(const SProject& project) const
{
    const SSnapshot& current = m_snapshots[m_nCurrent];
    // Captured against the present snapshot so that unchanged cabinets share its pointers, which
    // the comparison depends on.
    return FindDifferences(current, {0, project, Capture(project.cabinets, current.cabinets)});
}

/// An unchanged cabinet shares the one of the step before.
QStringList CUndoHistory::FindDifferences(const SSnapshot& a, const SSnapshot& b)
{
    // Takes copies, because the stored settings keep the groups' selection and it must be cleared
    // before comparing.
    const auto sameGroups = [](QMap<QUuid, SGroupInfo> x, QMap<QUuid, SGroupInfo> y) {
        for (auto* pGroups : {&x, &y}) {
            for (SGroupInfo& group : *pGroups)
                group.bSelected = false;
        }
        // Equal keys also mean equal length, which std::equal needs here, as it gets no end for
        // the second range.
        return x.keys() == y.keys() &&
               std::equal(x.cbegin(), x.cend(), y.cbegin(), [](const auto& g, const auto& h) { return IsSame(g, h); });
    };
    const auto sameLayers = [](const QMap<QUuid, SLayerRecord>& x, const QMap<QUuid, SLayerRecord>& y) {
        return x.keys() == y.keys() &&
               std::equal(x.cbegin(), x.cend(), y.cbegin(), [](const auto& l, const auto& m) { return IsSame(l, m); });
    };
    const auto sameTypes = [](const QMap<int, SCabinetParam>& x, const QMap<int, SCabinetParam>& y) {
        return x.keys() == y.keys() && std::equal(x.cbegin(), x.cend(), y.cbegin(), [](const auto& p, const auto& q) {
                   // Only the size and the colour space of a type count; a difference in its other
                   // fields is not reported.
                   return std::tie(p.nWidth, p.nHeight) == std::tie(q.nWidth, q.nHeight) &&
                          IsSame(p.colorSpace, q.colorSpace);
               });
    };
    const SProjectSettings& s = a.settings;
    const SProjectSettings& t = b.settings;
    const std::pair<bool, const char*> parts[] = {
        {a.cabinets == b.cabinets, "cabinets"},
        {sameGroups(s.groups, t.groups), "groups"},
        {sameLayers(s.layers, t.layers), "layers"},
        {sameTypes(s.types, t.types), "cabinet types"},
        {IsSame(s.inputColorSpace, t.inputColorSpace), "input colour space"},
        {s.canvasSize == t.canvasSize && s.dFrameRate == t.dFrameRate && s.nSizePreset == t.nSizePreset, "canvas size"},
        {IsSame(s.background, t.background) && s.backgroundImage == t.backgroundImage, "background"},
        {IsSame(s.grid, t.grid), "grid"},
        {s.bCabinetEdit == t.bCabinetEdit, "cabinet editing"},
        {s.bShowGroupName == t.bShowGroupName, "group names"},
    };
    QStringList differences;
    for (const auto& [bSame, pszPart] : parts) {
        if (!bSame)
            differences.append(pszPart);
    }
    return differences;
}

QString CUndoHistory::GetText(int nOperateType)
{
    for (const SOperationText& entry : kOperationTexts) {
        if (entry.nOperateType == nOperateType)
            return tr(entry.pszText);
    }
    return tr("Edit");
}

CUndoHistory::Cabinets CUndoHistory::Capture(const CCabinetTable& table, const Cabinets& previous)
{
    Cabinets cabinets;
    cabinets.reserve(table.GetAll().size());
    auto itPrevious = previous.begin();
    for (SCabinetInfo cabinet : table.GetAll()) {
        // Cleared before the comparison; otherwise selecting a cabinet would count as an edit.
        cabinet.bSelected = false;
        // Walks both lists once, side by side, which relies on ascending ids in both. With ids 1,
        // 3, 5 before and 3, 4 now, it passes 1 and finds 3; for 4 it stops at 5, finds no match
        // and makes a copy.
        while (itPrevious != previous.end() && (*itPrevious)->id < cabinet.id)
            ++itPrevious;
        const bool bUnchanged = itPrevious != previous.end() && IsSame(**itPrevious, cabinet);
        cabinets.push_back(bUnchanged ? *itPrevious : std::make_shared<const SCabinetInfo>(cabinet));
    }
    return cabinets;
}

void CUndoHistory::Restore(SProject& project) const
{
    const SSnapshot& snapshot = m_snapshots[m_nCurrent];
    SProject restored{snapshot.settings, {}};
    // Groups keep the selection they have now, not the one from the time of the snapshot.
    for (SGroupInfo& group : restored.groups)
        group.bSelected = project.groups.value(group.id).bSelected;
    for (const auto& pCabinet : snapshot.cabinets) {
        SCabinetInfo cabinet = *pCabinet;
        // A cabinet that the step brings back is not in the live selection, so it returns
        // unselected.
        cabinet.bSelected = project.cabinets.GetSelected().contains(cabinet.id);
        restored.cabinets.Put(cabinet);
    }
    // Assigned last, because the loops above still read the selection from the old project.
    project = std::move(restored);
}
