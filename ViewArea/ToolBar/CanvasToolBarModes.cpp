/*
 * Offers the canvas view modes in a menu on the mode button and applies the chosen one. The table
 * kViewModes, indexed by mode, serves both the menu entries and the button's current item. A
 * choice runs through SetMode, which stores it, refreshes the tools and closes pages that do not
 * fit.
 */
#include "CanvasToolBar.h"

#include "PropertyPages.h"
#include "SpecialPushButton.h"

#include <QMenu>

namespace {

constexpr int kModeMenuWidth = 250;

struct SViewMode
{
    const char* pszText;
    const char* pszIcon;
};

/// In the order of EnCanvasViewMode.
constexpr SViewMode kViewModes[] = {
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Edit"), ":/image/toolbar/editview.svg"},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Rear edit"), ":/image/toolbar/rearedit.svg"},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Heat map"), ":/image/toolbar/heatmap.svg"},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Video only"), ":/image/toolbar/videoonly.svg"},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Video and cabinets"), ":/image/toolbar/videocabinets.svg"},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Video on cabinets only"), ":/image/toolbar/videoonlycabinets.svg"},
};

bool ShowsEditingPages()
{
    const QList<int> ids = g_pRuntimeControl->GetPropertyIDs();
    return ids.contains(PROPERTY_CABINET) || ids.contains(PROPERTY_GROUP) || ids.contains(PROPERTY_ADD_CABINET);
}

} // namespace

void CCanvasToolBar::InitModeMenu()
{
    // RetranslateUi calls this for each change of language. The menus are children of the bar, so
    // old ones would pile up until the bar itself goes.
    delete m_pModeBtn->menu();

    auto* pMenu = new QMenu(this);
    pMenu->setMinimumWidth(kModeMenuWidth);
    const auto addMode = [this, pMenu](EnCanvasViewMode mode) {
        const SViewMode& entry = kViewModes[mode];
        return pMenu->addAction(QIcon(entry.pszIcon), tr(entry.pszText), this, [this, mode] { SetMode(mode); });
    };
    addMode(VIEW_MODE_EDIT);
    addMode(VIEW_MODE_REAR_EDIT)->setVisible(false);
    pMenu->addSeparator();
    addMode(VIEW_MODE_HEAT_MAP);
    m_pModeBtn->setMenu(pMenu);
}

void CCanvasToolBar::ShowMode(int nMode)
{
    // Guards the table index. The range includes modes that the menu does not offer.
    if (nMode >= VIEW_MODE_EDIT && nMode <= VIEW_MODE_VIDEO_ON_CABINETS)
        m_pModeBtn->SetItem(nMode, kViewModes[nMode].pszIcon, tr(kViewModes[nMode].pszText));
}

void CCanvasToolBar::SetMode(int nMode)
{
    g_pRuntimeControl->SetViewMode(nMode);
    // Also calls ShowMode, with the mode from the store, so the call with nMode has to come after
    // it.
    RefreshToolState();
    ShowMode(nMode); // the store has the new mode only after the worker's next pass
    if (nMode == VIEW_MODE_HEAT_MAP && ShowsEditingPages())
        ShowPropertyPages({});
}
