/*
 * Holds what the canvas pages share. A page shows in the canvas view while at least one of its own
 * property ids is among the current ones. Changes reach the canvas through EditCanvas, and the
 * buttons made by AddChoiceButtons go the same way, each sending its index as the property's
 * value.
 */
#include "CanvasPage.h"

#include "CabinetControl.h"
#include "CanvasCommands.h"
#include "PureImageBtn.h"
#include "UiTypes.h"

#include <QGridLayout>

#include <algorithm>

namespace {

constexpr int kButtonsPerRow = 4;
constexpr QSize kButtonSize{48, 36};
constexpr QSize kIconSize{24, 24};

} // namespace

CCanvasPage::CCanvasPage(const QString& strTitle, QList<int> propertyIDs, SPanelContext context, QWidget* parent)
    : CPanelPage(strTitle, context, parent)
    , m_propertyIDs(std::move(propertyIDs))
{
}

bool CCanvasPage::IsShownFor(int nViewID, const QList<int>& propertyIDs) const
{
    return nViewID == CUi::VIEW_CANVAS &&
           std::any_of(m_propertyIDs.begin(), m_propertyIDs.end(), [&](int nID) { return propertyIDs.contains(nID); });
}

QMap<QUuid, SCabinetInfo> CCanvasPage::GetSelectedCabinets(bool bWithGroups)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetSelectedCabinets(cabinets, bWithGroups);
    return cabinets;
}

void CCanvasPage::EditCanvas(const std::function<void()>& edit) const
{
    SendToView(CUi::VIEW_CANVAS, PROPERTY_EDIT_BEGIN);
    edit();
    SendToView(CUi::VIEW_CANVAS, PROPERTY_EDIT_END);
}

void CCanvasPage::AddChoiceButtons(const QString& strIconName, const QStringList& tips, int nProperty)
{
    auto* pGrid = new QGridLayout;
    m_pLayout->addLayout(pGrid);
    for (int i = 0; i < tips.size(); ++i) {
        auto* pButton = new CPureImageBtn(this);
        pButton->AddIcon(QString(":/image/panel/%1%2.svg").arg(strIconName).arg(i));
        pButton->setIconSize(kIconSize);
        pButton->setFixedSize(kButtonSize);
        pButton->setToolTip(tips[i]);
        pButton->setAccessibleName(tips[i]);
        // The outer lambda copies the property and the index, as it outlives the loop. The inner
        // one may refer to them, because EditCanvas runs it before returning.
        connect(pButton, &QAbstractButton::clicked, this,
                [this, nProperty, i] { EditCanvas([&] { SendToView(CUi::VIEW_CANVAS, nProperty, i); }); });
        // Rows fill from the left: with four to a row, button 5 lands in row 1, column 1.
        pGrid->addWidget(pButton, i / kButtonsPerRow, i % kButtonsPerRow);
    }
}
