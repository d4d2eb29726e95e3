/*
 * Implements the canvas pages for the selected cabinets: count and lock, arranging, wiring and
 * array size. Arranging and wiring consist of choice buttons alone, where a tip's place in the
 * list is the value sent. The array size page measures the selection into its boxes, and measures
 * again after each change so that they show what the canvas made of it.
 */
#include "SelectionPages.h"

#include "CanvasCommands.h"
#include "Simulation.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace {

/// Columns by rows; invalid unless the cabinets are unlocked and alike, and leave no place empty.
QSize MeasureArray(const QMap<QUuid, SCabinetInfo>& cabinets)
{
    // Distinct x positions count as columns and distinct y positions as rows. Six cabinets on 3 x
    // and 2 y positions make 3 by 2; with one of them gone, 3 * 2 is not 5 and the size is
    // invalid. Positions must match exactly, so a cabinet slightly out of line adds a column or
    // row of its own.
    QSet<int> columns;
    QSet<int> rows;
    for (const SCabinetInfo& cabinet : cabinets) {
        if (cabinet.bLocked || cabinet.nType != cabinets.first().nType || cabinet.nPort != cabinets.first().nPort)
            return {};
        columns.insert(cabinet.nX);
        rows.insert(cabinet.nY);
    }
    // The check for an empty selection is needed, as 0 * 0 == 0 would pass for a whole array.
    const bool bWhole = !cabinets.isEmpty() && columns.size() * rows.size() == cabinets.size();
    return bWhole ? QSize(columns.size(), rows.size()) : QSize();
}

} // namespace

CSelectionPage::CSelectionPage(SPanelContext context, QWidget* parent)
    : CCanvasPage(tr("Selection"), {PROPERTY_CABINET, PROPERTY_GROUP}, context, parent)
    , m_pCount(new QLabel(this))
    , m_pLocked(new QCheckBox(tr("Locked"), this))
{
    m_pLocked->setObjectName("SelectionLocked");
    m_pLayout->addWidget(m_pCount);
    m_pLayout->addWidget(m_pLocked);
    connect(m_pLocked, &QCheckBox::clicked, this, [this](bool bLocked) {
        EditCanvas([&] {
            m_context.simulation.Cabinets().SetSelectionLocked(bLocked);
            g_pRuntimeControl->AddOperateRecord(OPERATE_LOCK);
        });
    });
}

void CSelectionPage::Refresh()
{
    const QMap<QUuid, SCabinetInfo> cabinets = GetSelectedCabinets(true);
    m_pCount->setText(cabinets.size() == 1 ? tr("1 cabinet") : tr("%1 cabinets").arg(cabinets.size()));
    // One locked cabinet is enough to check the box, and a click then asks for the whole selection
    // to be unlocked.
    m_pLocked->setChecked(
        std::any_of(cabinets.begin(), cabinets.end(), [](const SCabinetInfo& cabinet) { return cabinet.bLocked; }));
}

CArrangePage::CArrangePage(SPanelContext context, QWidget* parent)
    : CCanvasPage(tr("Arrange"), {PROPERTY_CABINET_ARRANGE, PROPERTY_GROUP_ARRANGE}, context, parent)
{
    // The index is the command: "Align top" is the fifth tip, so it sends 4 and shows icon 4.
    // Reordering the tips would change what the buttons do. At four to a row, the horizontal
    // choices fill the first row and the vertical ones the second.
    AddChoiceButtons("arrange",
                     {tr("Align left"), tr("Center horizontally"), tr("Align right"), tr("Distribute horizontally"),
                      tr("Align top"), tr("Center vertically"), tr("Align bottom"), tr("Distribute vertically")},
                     PROPERTY_ARRANGE);
}

CWiringPage::CWiringPage(SPanelContext context, QWidget* parent)
    : CCanvasPage(tr("Wiring"), {PROPERTY_CABINET_WIRING, PROPERTY_GROUP, PROPERTY_ADD_ARRAY}, context, parent)
{
    // Again the index is sent: 0 to 3 run by columns, 4 to 7 by rows.
    AddChoiceButtons("wiring",
                     {tr("Columns from the top left"), tr("Columns from the bottom left"),
                      tr("Columns from the top right"), tr("Columns from the bottom right"),
                      tr("Rows from the top left"), tr("Rows from the bottom left"), tr("Rows from the top right"),
                      tr("Rows from the bottom right")},
                     PROPERTY_WIRING);
}

CArraySizePage::CArraySizePage(SPanelContext context, QWidget* parent)
    : CCanvasPage(tr("Array size"), {PROPERTY_CABINET, PROPERTY_ADD_ARRAY}, context, parent)
    , m_pColumns(new QSpinBox(this))
    , m_pRows(new QSpinBox(this))
{
    m_pColumns->setObjectName("ArrayColumns");
    m_pRows->setObjectName("ArrayRows");
    auto* pForm = new QFormLayout;
    m_pLayout->addLayout(pForm);
    pForm->addRow(tr("Columns"), m_pColumns);
    pForm->addRow(tr("Rows"), m_pRows);

    for (QSpinBox* pBox : {m_pColumns, m_pRows}) {
        pBox->setRange(1, kMaxCabinetsPerPort);
        pBox->setKeyboardTracking(false);
        pBox->setEnabled(false);
        // Connected after setRange, which lifts the initial 0 to 1 and would otherwise run Apply
        // during construction.
        connect(pBox, qOverload<int>(&QSpinBox::valueChanged), this, &CArraySizePage::Apply);
    }
}

void CArraySizePage::Refresh()
{
    // Setting a box that already agrees would wipe what is being typed into it.
    const QSize size = MeasureArray(GetSelectedCabinets(false));
    for (const auto& [pBox, nValue] : {std::pair(m_pColumns, size.width()), std::pair(m_pRows, size.height())}) {
        // Keeps setValue from running Apply, which itself calls Refresh. An invalid size is -1 by
        // -1, which the boxes clamp to 1 while they are disabled.
        const QSignalBlocker blocker(pBox);
        if (pBox->value() != nValue)
            pBox->setValue(nValue);
        pBox->setEnabled(size.isValid());
    }
}

/// The canvas lays the array out at the adding pitch, and records the change itself.
void CArraySizePage::Apply()
{
    // Rows go in the width and columns in the height, the reverse of MeasureArray: 4 columns by 2
    // rows are sent as QSize(2, 4).
    const QSize rowsByColumns(m_pRows->value(), m_pColumns->value());
    EditCanvas([&] {
        const QMap<QUuid, SCabinetInfo> before = GetSelectedCabinets(false);
        if (before.isEmpty())
            return;
        // The adding size is lent to the canvas for this one call, so that the array is laid out
        // at the size of its own cabinets, and then put back for the next cabinet the user adds.
        // The canvas must have handled the property before SendToView returns, or it would see the
        // restored size.
        const QSize addSize = g_pRuntimeControl->GetAddCabinetSize();
        g_pRuntimeControl->SetAddCabinetSize({before.first().nWidth, before.first().nHeight});
        SendToView(CUi::VIEW_CANVAS, PROPERTY_ARRAY_SIZE, rowsByColumns);
        g_pRuntimeControl->SetAddCabinetSize(addSize);
    });
    Refresh(); // a refused size goes back
}
