/*
 * Fills two combo boxes and a check box from the controls, and writes the user's choices back to
 * them. Refresh is the way in; ChooseType, ChoosePort and the check box's handler are the way out.
 * The handlers hang on activated and clicked, which Qt emits for user actions alone, so a refresh
 * that sets the same widgets writes nothing back.
 */
#include "AddCabinetPage.h"

#include "Simulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace {

using Choices = QList<QPair<QString, int>>;

/// An unchanged list is left alone, as it may be open.
void ShowChoices(QComboBox* pBox, const Choices& choices, int nCurrent)
{
    // Texts are compared along with values, so an entry that was merely renamed also rebuilds the
    // list.
    Choices shown;
    for (int i = 0; i < pBox->count(); ++i)
        shown.append({pBox->itemText(i), pBox->itemData(i).toInt()});
    if (shown != choices) {
        pBox->clear();
        for (const auto& [strText, nValue] : choices)
            pBox->addItem(strText, nValue);
    }
    // Runs for an unchanged list too, as the current value may have moved. A value that no row
    // holds gives -1, which leaves the box blank.
    pBox->setCurrentIndex(pBox->findData(nCurrent));
}

} // namespace

CAddCabinetPage::CAddCabinetPage(SPanelContext context, QWidget* parent)
    : CCanvasPage(tr("Add cabinets"), {PROPERTY_ADD_CABINET}, context, parent)
    , m_pType(new QComboBox(this))
    , m_pPort(new QComboBox(this))
    , m_pAsGroup(new QCheckBox(tr("Add arrays as a group"), this))
{
    m_pType->setObjectName("AddType");
    m_pPort->setObjectName("AddPort");
    m_pAsGroup->setObjectName("AddAsGroup");

    auto* pForm = new QFormLayout;
    m_pLayout->addLayout(pForm);
    pForm->addRow(tr("Type"), m_pType);
    pForm->addRow(tr("Port"), m_pPort);
    m_pLayout->addWidget(m_pAsGroup);
    AddHint(tr("Drag the edges of a selected array to resize it."));

    connect(m_pType, qOverload<int>(&QComboBox::activated), this, &CAddCabinetPage::ChooseType);
    connect(m_pPort, qOverload<int>(&QComboBox::activated), this, &CAddCabinetPage::ChoosePort);
    connect(m_pAsGroup, &QCheckBox::clicked, this,
            [this](bool bOn) { m_context.simulation.Runtime().SetAddArrayAsGroup(bOn); });
}

void CAddCabinetPage::Refresh()
{
    QList<SCabinetParam> library;
    g_pCabinetLibControl->GetCabinetParamList(library);
    Choices types;
    for (const SCabinetParam& param : qAsConst(library))
        types.append({QString::fromStdString(param.strName), param.nType});
    ShowChoices(m_pType, types, g_pRuntimeControl->GetAddCabinetParam().nType);

    Choices ports;
    // Ports count from zero in the data and from one on screen: port 0 reads "Port 1".
    for (const int nPort : m_context.simulation.OutputPorts().GetPorts())
        ports.append({tr("Port %1").arg(nPort + 1), nPort});
    ShowChoices(m_pPort, ports, g_pRuntimeControl->GetCurrentOutputPort());

    m_pAsGroup->setChecked(g_pRuntimeControl->IsAddArrayAsGroup());
}

void CAddCabinetPage::ChooseType()
{
    // The type goes first, because the parameters are read back after it and their width and
    // height then become the adding size.
    g_pRuntimeControl->SetAddCabinetType(m_pType->currentData().toInt());
    const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
    g_pRuntimeControl->SetAddCabinetSize({param.nWidth, param.nHeight});
}

void CAddCabinetPage::ChoosePort()
{
    const int nPort = m_pPort->currentData().toInt();
    m_context.simulation.Runtime().SetCurrentOutputPort(nPort);
    g_pOutputPortControl->SetAddCabinetPort(nPort, true);
}
