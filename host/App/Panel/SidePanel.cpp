/*
 * Stacks the pages in one column and shows those that fit the current view and property ids.
 * Refresh asks each page through IsShownFor, updates and shows the ones that agree, and hides the
 * others. When none agrees, a hint takes their place. The pages are created once and kept, so
 * hiding one loses none of its state.
 */
#include "SidePanel.h"

#include "AddCabinetPage.h"
#include "GamutPage.h"
#include "InputsPage.h"
#include "OSCMPage.h"
#include "RuntimeControl.h"
#include "SelectionPages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPanelWidth = 248;
constexpr QMargins kMargins{16, 12, 16, 12};
constexpr int kPageSpacing = 20;

/// In the order in which they stand on the panel.
QList<CPanelPage*> CreatePages(SPanelContext context, QWidget* parent)
{
    // The parent owns the pages and deletes them with itself, so the returned list holds plain
    // pointers that nobody has to free.
    QList<CPanelPage*> pages;
    pages.append(new CAddCabinetPage(context, parent));
    pages.append(new CSelectionPage(context, parent));
    pages.append(new CArrangePage(context, parent));
    pages.append(new CWiringPage(context, parent));
    pages.append(new CArraySizePage(context, parent));
    pages.append(new CGamutPage(context, parent));
    pages.append(new CInputsPage(context, parent));
    pages.append(new COSCMPage(context, parent));
    return pages;
}

} // namespace

CSidePanel::CSidePanel(SPanelContext context, QWidget* parent)
    : QWidget(parent)
    , m_listPages(CreatePages(context, this))
    , m_pEmptyHint(new QLabel(this))
{
    setObjectName("SidePanel");
    setAttribute(Qt::WA_StyledBackground);
    setFixedWidth(kPanelWidth);
    m_pEmptyHint->setObjectName("HintText");
    m_pEmptyHint->setWordWrap(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargins);
    pLayout->setSpacing(kPageSpacing);
    pLayout->addWidget(m_pEmptyHint);
    for (CPanelPage* pPage : qAsConst(m_listPages))
        pLayout->addWidget(pPage);
    // Takes up the spare height, so that the visible pages stay together at the top.
    pLayout->addStretch();
}

void CSidePanel::Refresh()
{
    const int nViewID = g_pRuntimeControl->GetCurrentView();
    const QList<int> propertyIDs = g_pRuntimeControl->GetPropertyIDs();

    bool bAnyShown = false;
    for (CPanelPage* pPage : qAsConst(m_listPages)) {
        const bool bShown = pPage->IsShownFor(nViewID, propertyIDs);
        // Refreshed before it is made visible, so a page does not appear with old values. Hidden
        // pages are skipped, as they are read again on the refresh that shows them.
        if (bShown)
            pPage->Refresh();
        pPage->setVisible(bShown);
        bAnyShown = bAnyShown || bShown;
    }
    m_pEmptyHint->setText(nViewID == CUi::VIEW_CANVAS
                              ? tr("Select cabinets, or start adding some, to see their properties.")
                              : tr("This view has no properties."));
    m_pEmptyHint->setVisible(!bAnyShown);
}
