/*
 * Builds the menu bar from two constant tables and keeps the resulting actions in maps by id. A
 * triggered entry leaves as a signal with its id; only Quit and the preferences act directly.
 * Refresh carries state the other way, reading the controls to set which entries are checked and
 * enabled. The commands are picked by ranges of ids, so the order of the ids matters as well as
 * that of the tables.
 */
#include "HostMenus.h"

#include "CanvasCommands.h"
#include "Simulation.h"

#include <QActionGroup>
#include <QMenuBar>

namespace {

// A row of a menu table. The handlers keep references to these rows, so the tables must have
// static storage.
struct SEntry
{
    int nID;
    const char* pszText;
    const char* pszShortcuts;
    bool bStartsGroup = false;
};

// Not with Ctrl: colour management uses Ctrl and the digits, often together.
constexpr SEntry kViews[] = {
    {CUi::VIEW_CANVAS, QT_TRANSLATE_NOOP("CHostMenus", "&Canvas"), "Alt+1"},
    {CUi::VIEW_ONLINE, QT_TRANSLATE_NOOP("CHostMenus", "&Online"), "Alt+2"},
    {CUi::VIEW_HEALTH, QT_TRANSLATE_NOOP("CHostMenus", "&Health"), "Alt+3"},
    {CUi::VIEW_INPUTS, QT_TRANSLATE_NOOP("CHostMenus", "&Inputs"), "Alt+4"},
    {CUi::VIEW_OSCM, QT_TRANSLATE_NOOP("CHostMenus", "On-screen color &management"), "Alt+5"},
    {CUi::VIEW_DYNAMIC, QT_TRANSLATE_NOOP("CHostMenus", "Dynamic color &gamut"), "Alt+6"},
};

// The canvas handles the Delete key itself, so that entry only names it.
constexpr SEntry kCommands[] = {
    {MENU_UNDO, QT_TRANSLATE_NOOP("CHostMenus", "&Undo"), "Ctrl+Z"},
    {MENU_REDO, QT_TRANSLATE_NOOP("CHostMenus", "&Redo"), "Ctrl+Y; Ctrl+Shift+Z"},
    {MENU_COPY, QT_TRANSLATE_NOOP("CHostMenus", "&Copy"), "Ctrl+C", true},
    {MENU_PASTE, QT_TRANSLATE_NOOP("CHostMenus", "&Paste"), "Ctrl+V"},
    {MENU_EDIT_TOPOLOGY, QT_TRANSLATE_NOOP("CHostMenus", "Edit &topology"), "Ctrl+T", true},
    {MENU_CLEAR_TOPOLOGY, QT_TRANSLATE_NOOP("CHostMenus", "C&lear topology"), ""},
    {MENU_SELECT_ALL, QT_TRANSLATE_NOOP("CHostMenus", "Select &all"), "Ctrl+A", true},
    {MENU_GROUP, QT_TRANSLATE_NOOP("CHostMenus", "&Group"), "Ctrl+G"},
    {MENU_UNGROUP, QT_TRANSLATE_NOOP("CHostMenus", "U&ngroup"), "Ctrl+Shift+G"},
    {MENU_DELETE, QT_TRANSLATE_NOOP("CHostMenus", "&Delete\tDel"), "", true},
    {MENU_ZOOM_OUT, QT_TRANSLATE_NOOP("CHostMenus", "Zoom &out"), "Ctrl+-"},
    {MENU_ZOOM_IN, QT_TRANSLATE_NOOP("CHostMenus", "Zoom &in"), "Ctrl++; Ctrl+="},
    {MENU_ZOOM_ORIGINAL, QT_TRANSLATE_NOOP("CHostMenus", "Zoom &1:1"), "Ctrl+0"},
    {MENU_ZOOM_FIT, QT_TRANSLATE_NOOP("CHostMenus", "Zoom to &fit"), "Ctrl+F"},
    {MENU_ZOOM_SELECTION, QT_TRANSLATE_NOOP("CHostMenus", "Zoom to &selection"), ""},
    {MENU_TOGGLE_NAVIGATOR, QT_TRANSLATE_NOOP("CHostMenus", "Toggle &navigator"), "Ctrl+Shift+N", true},
    {MENU_VIEW_EDIT, QT_TRANSLATE_NOOP("CHostMenus", "&Edit"), "", true},
    {MENU_VIEW_REAR_EDIT, QT_TRANSLATE_NOOP("CHostMenus", "&Rear edit"), ""},
    {MENU_VIEW_HEAT_MAP, QT_TRANSLATE_NOOP("CHostMenus", "&Heat map"), ""},
    {MENU_VIEW_VIDEO_ONLY, QT_TRANSLATE_NOOP("CHostMenus", "&Video only"), ""},
    {MENU_VIEW_VIDEO_CABINETS, QT_TRANSLATE_NOOP("CHostMenus", "Video &and cabinets"), ""},
    {MENU_VIEW_VIDEO_ON_CABINETS, QT_TRANSLATE_NOOP("CHostMenus", "Video on &cabinets only"), ""},
};

// Adds one entry, after a separator if it starts a group. Text behind a tab, as in "&Delete\tDel",
// shows in the shortcut column without binding the key.
QAction* AddEntry(QMenu* pMenu, const SEntry& entry)
{
    if (entry.bStartsGroup)
        pMenu->addSeparator();
    QAction* pAction = pMenu->addAction(CHostMenus::tr(entry.pszText));
    // The list is split at the semicolons: "Ctrl+Y; Ctrl+Shift+Z" gives two shortcuts, of which
    // the menu shows the first.
    if (*entry.pszShortcuts != '\0')
        pAction->setShortcuts(QKeySequence::listFromString(entry.pszShortcuts));
    return pAction;
}

/// Makes the actions with ids from nFirst to nLast a choice of one.
void MakeExclusive(const QMap<int, QAction*>& actions, int nFirst, int nLast, QObject* pOwner)
{
    auto* pGroup = new QActionGroup(pOwner);
    // Every id in the range needs an entry in the map, because a gap would yield a null action
    // here.
    for (int nID = nFirst; nID <= nLast; ++nID)
        pGroup->addAction(actions[nID])->setCheckable(true);
}

// Checks the entry with this id and, through its exclusive group, unchecks the others. An id
// without an entry changes nothing. It raises toggled but not triggered, so a refresh does not
// send ViewChosen or CommandChosen back to the window.
void Check(const QMap<int, QAction*>& actions, int nID)
{
    if (QAction* pAction = actions.value(nID))
        pAction->setChecked(true);
}

} // namespace

CHostMenus::CHostMenus(QMenuBar* pMenuBar, CSimulation& simulation)
    : QObject(pMenuBar)
    , m_simulation(simulation)
{
    pMenuBar->addMenu(tr("&File"))->addAction(tr("&Quit"), pMenuBar->window(), &QWidget::close, QKeySequence("Ctrl+Q"));
    // Both ends of a range belong to it. Undo to Delete go here and zoom out to the last view mode
    // under Canvas; a command whose id lies in neither range would appear in no menu.
    AddCommands(pMenuBar->addMenu(tr("&Edit")), MENU_UNDO, MENU_DELETE);
    AddViews(pMenuBar->addMenu(tr("&View")));
    AddCommands(pMenuBar->addMenu(tr("&Canvas")), MENU_ZOOM_OUT, MENU_VIEW_VIDEO_ON_CABINETS);
    AddPreferences(pMenuBar->addMenu(tr("&Preferences")));

    // The groups come last, since they look up the actions that the calls above put into the maps.
    MakeExclusive(m_mapViews, CUi::VIEW_CANVAS, CUi::VIEW_DYNAMIC, this);
    MakeExclusive(m_mapCommands, MENU_VIEW_EDIT, MENU_VIEW_VIDEO_ON_CABINETS, this);
}

// Brings the view and command entries in line with the controls. The preferences are not among
// them: their switches are read once, when the menu is built.
void CHostMenus::Refresh()
{
    Check(m_mapViews, g_pRuntimeControl->GetCurrentView());
    // The view mode is used as an offset, so the ids from MENU_VIEW_EDIT on must follow the order
    // of the modes: mode 0 checks "Edit", mode 1 the entry after it.
    Check(m_mapCommands, MENU_VIEW_EDIT + g_pRuntimeControl->GetViewMode());

    // Like the toolbar, which hides its view buttons meanwhile: adding has to be finished first.
    const bool bAdding = g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD;
    for (QAction* pAction : qAsConst(m_mapViews))
        pAction->setEnabled(!bAdding);
    for (auto it = m_mapCommands.cbegin(); it != m_mapCommands.cend(); ++it)
        it.value()->setEnabled(IsAvailable(it.key()));
}

// Decides by elimination, so the order of the tests counts: first the view, then the commands with
// a condition of their own, then whole ranges of ids.
bool CHostMenus::IsAvailable(int nCommand) const
{
    // Undo and redo also serve the colour gamut view, whose toolbar has them too.
    const int nView = g_pRuntimeControl->GetCurrentView();
    const bool bHistory = nCommand == MENU_UNDO || nCommand == MENU_REDO;
    if (nView != CUi::VIEW_CANVAS && !(bHistory && nView == CUi::VIEW_DYNAMIC))
        return false;
    // Undo and redo are settled here, before the tests of operate and view mode, so they depend on
    // the history alone even while adding.
    if (nCommand == MENU_UNDO)
        return g_pRuntimeControl->CanUndo();
    if (nCommand == MENU_REDO)
        return g_pRuntimeControl->CanRedo();
    // Only a refusal ends here; when pasting is possible, the command must still pass the test for
    // the Edit menu below.
    if (nCommand == MENU_PASTE && !m_simulation.Runtime().CanPaste())
        return false;

    const bool bAdding = g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD;
    // The rest of the Edit menu needs edit mode with no adding in progress.
    if (nCommand <= MENU_DELETE)
        return !bAdding && g_pRuntimeControl->GetViewMode() == VIEW_MODE_EDIT;
    // What remains is zoom and navigator, which stay available while adding, and the view modes,
    // which do not.
    return nCommand < MENU_VIEW_EDIT || !bAdding;
}

void CHostMenus::AddViews(QMenu* pMenu)
{
    for (const SEntry& entry : kViews) {
        m_mapViews[entry.nID] = AddEntry(pMenu, entry);
        // The signal triggered comes only from the user's choice or shortcut, which keeps Refresh
        // from switching views.
        connect(m_mapViews[entry.nID], &QAction::triggered, this, [this, &entry] { emit ViewChosen(entry.nID); });
    }
}

void CHostMenus::AddCommands(QMenu* pMenu, int nFirst, int nLast)
{
    for (const SEntry& entry : kCommands) {
        // The table's order, not that of the ids, decides the order within the menu.
        if (entry.nID < nFirst || entry.nID > nLast)
            continue;
        m_mapCommands[entry.nID] = AddEntry(pMenu, entry);
        connect(m_mapCommands[entry.nID], &QAction::triggered, this, [this, &entry] { emit CommandChosen(entry.nID); });
    }
}

void CHostMenus::AddPreferences(QMenu* pMenu)
{
    CSimPreferenceControl& preferences = m_simulation.Preferences();
    // The state is set before the connection is made, so showing the stored value does not write
    // it back. The handlers refer to the preference control, which must therefore outlive this
    // object.
    const auto addSwitch = [this, pMenu](const QString& strText, bool bOn, auto apply) {
        QAction* pAction = pMenu->addAction(strText);
        pAction->setCheckable(true);
        pAction->setChecked(bOn);
        connect(pAction, &QAction::toggled, this, apply);
    };
    addSwitch(tr("Temperatures in &Fahrenheit"), preferences.IsFahrenheit(),
              [&preferences](bool bOn) { preferences.SetFahrenheit(bOn); });
    addSwitch(tr("Show &string positions"), preferences.IsShowTopologyIndex(),
              [&preferences](bool bOn) { preferences.SetShowTopologyIndex(bOn); });
    addSwitch(
        tr("Box selects what it &touches"), preferences.GetBoxSelectMode() == BOX_SELECT_TOUCHED,
        [&preferences](bool bOn) { preferences.SetBoxSelectMode(bOn ? BOX_SELECT_TOUCHED : BOX_SELECT_CONTAINED); });
}
