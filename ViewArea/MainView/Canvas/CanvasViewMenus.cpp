/*
 * Builds and runs the two context menus of the canvas, one for the bare canvas and one for the
 * selected cabinets and groups. Entries are written as rows of SMenuEntry, and AddEntry turns each
 * into a QAction that passes its action and value to ActionSlots. Whether an entry is enabled or
 * checked is settled while the menu is built. A switch reads its setting again when it is chosen.
 * RunMenu then shows the finished menu at the mouse cursor and returns once it has closed.
 */
#include "CanvasView.h"

#include "CanvasCommands.h"
#include "CanvasControl.h"
#include "LiteralText.h"
#include "PreferenceControl.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// A lower bound in pixels; a longer translated text can still make the menu wider.
constexpr int kCanvasMenuWidth = 200;
constexpr int kCabinetMenuWidth = 210;

/// The menu may go with its parent while it runs.
void RunMenu(const QPointer<QMenu>& pMenu, int nMinWidth)
{
    pMenu->setMinimumWidth(nMinWidth);
    pMenu->exec(QCursor::pos());
    // exec() runs an event loop of its own, in which the parent can be destroyed and take the menu
    // with it. The QPointer is null then and the delete does nothing, where a plain pointer would
    // be deleted twice.
    delete pMenu;
}

} // namespace

/// A default entry is a separator.
struct CCanvasView::SMenuEntry
{
    QString strText{};
    // AddEntry tells a separator by this alone, so a text without an action would not be shown.
    std::optional<EnCanvasAction> action{};
    bool bEnabled = true;
    const char* pszIcon = nullptr;
    // Goes to ActionSlots unchanged, such as the id of a group; it is ignored when isOn is set.
    QVariant value{};
    std::function<bool()> isOn{}; ///< makes it a switch, whose value is the opposite of the setting when it is chosen
};

// Returns the action so that a caller can adjust it further, as FillCabinetMenu does to hide an
// entry.
QAction* CCanvasView::AddEntry(QMenu* pMenu, const SMenuEntry& entry)
{
    if (!entry.action)
        return pMenu->addSeparator();

    // The name is the bare file name: "paste" becomes :/image/toolbar/paste.svg. Without a name
    // the entry gets a null icon.
    const QIcon icon = entry.pszIcon ? QIcon(QString(":/image/toolbar/%1.svg").arg(entry.pszIcon)) : QIcon();
    QAction* pAction = pMenu->addAction(icon, entry.strText);
    pAction->setEnabled(entry.bEnabled);
    if (entry.isOn) {
        pAction->setCheckable(true);
        pAction->setChecked(entry.isOn());
    }
    // The lambda copies the fields it needs, because the entry is usually a temporary that is gone
    // by the time the menu runs.
    connect(pAction, &QAction::triggered, this, [this, action = *entry.action, value = entry.value, isOn = entry.isOn] {
        // With the grid shown, isOn() gives true and the action gets false. The setting is asked
        // rather than the QAction, whose check mark Qt has already flipped by now.
        ActionSlots(action, isOn ? QVariant(!isOn()) : value);
    });
    return pAction;
}

void CCanvasView::AddEntries(QMenu* pMenu, std::initializer_list<SMenuEntry> entries)
{
    for (const SMenuEntry& entry : entries)
        AddEntry(pMenu, entry);
}

void CCanvasView::ShowCanvasMenu()
{
    const bool bEdit = m_pData->GetViewMode() == VIEW_MODE_EDIT;
    // Outside edit mode a switch is greyed, but its check mark still shows the setting.
    const auto toggle = [bEdit](const QString& strText, EnCanvasAction action, std::function<bool()> isOn) {
        return SMenuEntry{strText, action, bEdit, nullptr, {}, std::move(isOn)};
    };

    const std::initializer_list<SMenuEntry> entries{
        {tr("Paste"), ACTION_PASTE, bEdit && m_pData->GetClipboard().m_bValid, "paste"},
        {},
        {tr("Zoom to fit"), ACTION_ZOOM_FIT, true, "zoomtofit"},
        {tr("Zoom to 1:1"), ACTION_ZOOM_ORIGINAL, true, "zoom1_1"},
        {tr("Toggle navigator"), ACTION_TOGGLE_NAVIGATOR, true, "navigation"},
        {},
        toggle(tr("Show group names"), ACTION_SHOW_GROUP_NAME, [] { return g_pCanvasControl->IsShowGroupName(); }),
        toggle(tr("Show grid"), ACTION_SHOW_GRID, [] { return g_pPreferenceControl->IsShowGrid(); }),
        toggle(tr("Snap to grid"), ACTION_SNAP_GRID, [] { return g_pPreferenceControl->IsSnapToGrid(); }),
        toggle(tr("Snap to cabinets"), ACTION_SNAP_CABINET, [] { return g_pPreferenceControl->IsSnapToCabinet(); }),
        {},
        toggle(tr("Cabinets edit enabled"), ACTION_CABINET_EDIT,
               [this] { return m_pData->GetInfoFlags().m_bCabinetEditEnabled; }),
    };
    auto* pMenu = new QMenu(this);
    AddEntries(pMenu, entries);
    RunMenu(pMenu, kCanvasMenuWidth);
}

void CCanvasView::ShowCabinetMenu()
{
    auto* pMenu = new QMenu(this);
    FillCabinetMenu(pMenu);
    RunMenu(pMenu, kCabinetMenuWidth);
}

// The edit scope ends when this returns, before ShowCabinetMenu runs the menu. The entries
// therefore hold only ids and other values, no pointers to records.
void CCanvasView::FillCabinetMenu(QMenu* pMenu)
{
    const CEditScope edit(m_pData);
    const CabinetMap cabinets = GetSelectedCabinets(false);
    const bool bEdit = m_pData->GetViewMode() == VIEW_MODE_EDIT;
    const bool bCabinets = bEdit && !cabinets.isEmpty();
    const bool bGroups = bEdit && !GetSelectedGroups().isEmpty();
    // The first cabinet decides for the whole selection. bCabinets is tested before it, since
    // first() must not be called on an empty map.
    const bool bLoose = bCabinets && cabinets.first()->m_groupId.isNull();
    const auto isOfFirstType = [&](const auto* pRec) { return pRec->m_nType == cabinets.first()->m_nType; };
    const bool bOneType = bCabinets && std::all_of(cabinets.begin(), cabinets.end(), isOfFirstType);

    // The rows are split over several calls because the two submenus have to be added in between
    // to appear at their places.
    AddEntries(pMenu, {{tr("Copy"), ACTION_COPY, bEdit, "copy"},
                       {tr("Paste"), ACTION_PASTE, bEdit && m_pData->GetClipboard().m_bValid, "paste"},
                       {},
                       {tr("Group", "建组"), ACTION_GROUP, bLoose && !bGroups, "group"},
                       {tr("Ungroup"), ACTION_UNGROUP, bGroups, "unGroup"}});
    AddGroupMenu(pMenu, bLoose);
    AddEntries(pMenu, {{tr("Remove from group"), ACTION_REMOVE_FROM_GROUP, bCabinets && !bLoose},
                       {},
                       {tr("Select string"), ACTION_SELECT_STRING, bEdit},
                       {tr("Clear topology"), ACTION_CLEAR_TOPOLOGY, bEdit, "cleartopo"},
                       {tr("Select cabinets with same type"), ACTION_SELECT_SAME_TYPE, bOneType}});
    AddEntry(pMenu, {tr("Send to back"), ACTION_SEND_TO_BACK, bEdit})->setVisible(false);
    AddLayerMenu(pMenu, bCabinets);
    AddEntries(pMenu, {{},
                       {tr("Change type..."), ACTION_CHANGE_TYPE, bEdit},
                       {},
                       {tr("Zoom to selection"), ACTION_ZOOM_SELECTION, true, "zoomtoselect"},
                       {},
                       {tr("Delete"), ACTION_DELETE, bEdit, "cancel"}});
}

void CCanvasView::AddGroupMenu(QMenu* pMenu, bool bEnabled)
{
    GroupMap groups;
    m_pData->GetGroupMap(groups);
    QMenu* pSubMenu = pMenu->addMenu(tr("Add to group"));
    // Without groups the submenu would open empty, so it is greyed as well.
    pSubMenu->setEnabled(bEnabled && !groups.isEmpty());
    for (const SCanvasGroupRecord* pGroup : qAsConst(groups))
        AddEntry(pSubMenu, {LiteralText(pGroup->m_strName), ACTION_ADD_TO_GROUP, true, nullptr, pGroup->m_id});
}

void CCanvasView::AddLayerMenu(QMenu* pMenu, bool bEnabled)
{
    QList<SLayerRecord> layers;
    g_pCanvasControl->GetLayerList(layers);
    QMenu* pSubMenu = pMenu->addMenu(tr("Move to layer"));
    // Needs no test for an empty list, as the entry for a new layer is there in any case.
    pSubMenu->setEnabled(bEnabled);
    for (const SLayerRecord& layer : qAsConst(layers))
        AddEntry(pSubMenu,
                 {LiteralText(QString::fromStdString(layer.strName)), ACTION_MOVE_TO_LAYER, true, nullptr, layer.id});
    // Uses the same action as the layers above, with 0 in the place of a layer id, and is greyed
    // once the list holds kMaxLayers layers.
    AddEntry(pSubMenu, {tr("Move to new layer"), ACTION_MOVE_TO_LAYER, layers.size() < kMaxLayers, nullptr, 0});
}
