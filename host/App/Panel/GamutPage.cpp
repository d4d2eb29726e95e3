/*
 * Offers the cabinet types in a combo box and hands the chosen one to the runtime control as the
 * only selected type. Refresh rebuilds the box from both controls; this emits no activated signal,
 * so it does not change the selection.
 */
#include "GamutPage.h"

#include "CabinetControl.h"
#include "RuntimeControl.h"

#include <QComboBox>
#include <QVBoxLayout>

CGamutPage::CGamutPage(SPanelContext context, QWidget* parent)
    : CPanelPage(tr("Cabinet type"), context, parent)
    , m_pTypeBox(new QComboBox(this))
{
    m_pTypeBox->setFocusPolicy(Qt::TabFocus); // a click leaves the keys with the diagram
    m_pLayout->addWidget(m_pTypeBox);
    AddHint(tr("The vivid triangle is what this type can show. Drag a square to set its target for that primary."));
    AddHint(tr("The circles are the primaries and the white point of the input."));

    connect(m_pTypeBox, qOverload<int>(&QComboBox::activated), this,
            [this] { g_pRuntimeControl->SetSelectedCabinetTypes({m_pTypeBox->currentData().toUInt()}); });
}

bool CGamutPage::IsShownFor(int nViewID, const QList<int>& /*propertyIDs*/) const
{
    return nViewID == CUi::VIEW_DYNAMIC;
}

void CGamutPage::Refresh()
{
    QList<SCabinetParam> params;
    g_pCabinetControl->GetCabinetParamList(params);
    QList<uint> selected;
    g_pRuntimeControl->GetSelectedCabinetTypes(selected);

    m_pTypeBox->clear();
    for (const SCabinetParam& param : qAsConst(params))
        m_pTypeBox->addItem(QString::fromStdString(param.strName), static_cast<uint>(param.nType));
    // Only the first selected type can be shown. With none selected, value(0) yields 0, and a type
    // that is not listed leaves the box without a current entry.
    m_pTypeBox->setCurrentIndex(m_pTypeBox->findData(selected.value(0)));
    m_pTypeBox->setEnabled(!params.isEmpty());
}
