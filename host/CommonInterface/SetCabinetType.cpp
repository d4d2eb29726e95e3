/*
 * Fills a list from the cabinet library once, at construction, and maps the selected row back to
 * its record by index. A caller may preselect a type, then runs the dialog and reads the choice.
 * The OK button follows the list's selection, whether the user or SetSelectParam changes it.
 */
#include "SetCabinetType.h"

#include "CabinetLibControl.h"
#include "HeaderView.h"
#include "TreeView.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

constexpr QSize kDialogSize(520, 400);
constexpr int kMargin = 16;
constexpr int kSpacing = 12;
constexpr int kNameWidth = 240;
constexpr int kSizeWidth = 120;

enum EnColumn
{
    COLUMN_NAME,
    COLUMN_SIZE,
    COLUMN_MODULES,
    COLUMN_COUNT,
};

QStandardItem* CreateExtentItem(int nAcross, int nDown)
{
    return new QStandardItem(QStringLiteral("%1 × %2").arg(nAcross).arg(nDown));
}

} // namespace

CSetCabinetType::CSetCabinetType(QWidget* parent)
    : QDialog(parent)
    , m_pList(new CTreeView(this))
{
    setWindowTitle(tr("Cabinet type"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    resize(kDialogSize);
    // The order matters: InitList builds its rows from this list, and InitLayout connects to the
    // selection model that setModel creates in InitList.
    g_pCabinetLibControl->GetCabinetParamList(m_listParam);
    InitList();
    InitLayout();
}

void CSetCabinetType::SetSelectParam(const SCabinetParam& param)
{
    // Cleared first, so that an unknown type leaves no row selected and OK disabled.
    m_pList->clearSelection();
    for (int nRow = 0; nRow < m_listParam.size(); ++nRow) {
        if (m_listParam.at(nRow).nType == param.nType) {
            m_pList->setCurrentIndex(m_pList->model()->index(nRow, COLUMN_NAME));
            m_pList->scrollTo(m_pList->currentIndex());
            return;
        }
    }
}

SCabinetParam CSetCabinetType::GetSelectParam() const
{
    // Row n shows entry n of m_listParam, because InitList appends in list order and the list does
    // not change afterwards.
    const QModelIndexList rows = m_pList->selectionModel()->selectedRows();
    return rows.isEmpty() ? SCabinetParam() : m_listParam.at(rows.first().row());
}

void CSetCabinetType::InitList()
{
    auto* pModel = new QStandardItemModel(0, COLUMN_COUNT, this);
    for (const SCabinetParam& param : qAsConst(m_listParam)) {
        pModel->appendRow({new QStandardItem(QString::fromStdString(param.strName)),
                           CreateExtentItem(param.nWidth, param.nHeight),
                           CreateExtentItem(param.nModuleCols, param.nModuleRows)});
    }

    auto* pHeader = new CHeaderView(m_pList);
    pHeader->SetHeaderList({tr("Name"), tr("Size (pixels)"), tr("Modules")});
    m_pList->setHeader(pHeader);
    // The columns have to exist before their widths can be set.
    m_pList->setModel(pModel);
    m_pList->setColumnWidth(COLUMN_NAME, kNameWidth);
    m_pList->setColumnWidth(COLUMN_SIZE, kSizeWidth);
}

void CSetCabinetType::InitLayout()
{
    auto* pButtons = new QDialogButtonBox(this);
    QPushButton* pOkButton = pButtons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    pButtons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    pOkButton->setDefault(true);
    // Starts disabled to match the empty selection; the selectionChanged handler below keeps it in
    // step.
    pOkButton->setEnabled(false);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Going through the button instead of accept() means that a double click does nothing while OK
    // is disabled.
    connect(m_pList, &QTreeView::doubleClicked, pOkButton, &QPushButton::click);
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, pOkButton] { pOkButton->setEnabled(m_pList->selectionModel()->hasSelection()); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->setSpacing(kSpacing);
    pLayout->addWidget(m_pList);
    pLayout->addWidget(pButtons);
}
