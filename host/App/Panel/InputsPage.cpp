/*
 * Lists the input signals and edits the rectangle of the current signal's layer in four spin
 * boxes. Refresh copies the layer into the boxes with their signals blocked, while a user's change
 * runs SendRect, which passes the whole rectangle to the inputs view. The id of the layer shown
 * last decides whether a focused box may be overwritten.
 */
#include "InputsPage.h"

#include "SignalList.h"
#include "Simulation.h"
#include "ViewArea.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int kMaxCoordinate = 65535;

struct SField
{
    const char* pszLabel;
    int nMinimum;
};

// The order is shared with the values in Refresh and the rectangle in SendRect, so all three must
// change together. Width and height start at 1, so an empty rectangle cannot be entered.
constexpr SField kFields[] = {
    {QT_TRANSLATE_NOOP("CInputsPage", "X"), 0},
    {QT_TRANSLATE_NOOP("CInputsPage", "Y"), 0},
    {QT_TRANSLATE_NOOP("CInputsPage", "Width"), 1},
    {QT_TRANSLATE_NOOP("CInputsPage", "Height"), 1},
};

} // namespace

CInputsPage::CInputsPage(SPanelContext context, QWidget* parent)
    : CPanelPage(tr("Input signals"), context, parent)
    , m_pSignalList(new CSignalList(this))
    , m_pCurrentLabel(new QLabel(this))
{
    m_pLayout->addWidget(m_pSignalList);
    AddHint(tr("Drag a signal onto the canvas to place it. Right-click a placed signal to layer, lock or delete it."));
    m_pCurrentLabel->setObjectName("LabelTitle_12px");
    m_pCurrentLabel->setTextFormat(Qt::PlainText);
    m_pLayout->addSpacing(m_pLayout->spacing());
    m_pLayout->addWidget(m_pCurrentLabel);
    AddRectFields();
}

void CInputsPage::AddRectFields()
{
    auto* pForm = new QFormLayout;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QSpinBox(this);
        m_fields[i]->setRange(kFields[i].nMinimum, kMaxCoordinate);
        // The value is reported once typing is finished. Otherwise entering 1920 would send 1, 19,
        // 192 and 1920 in turn.
        m_fields[i]->setKeyboardTracking(false);
        connect(m_fields[i], qOverload<int>(&QSpinBox::valueChanged), this, &CInputsPage::SendRect);
        pForm->addRow(tr(kFields[i].pszLabel), m_fields[i]);
    }
    m_pLayout->addLayout(pForm);
}

bool CInputsPage::IsShownFor(int nViewID, const QList<int>& /*propertyIDs*/) const
{
    return nViewID == CUi::VIEW_INPUTS;
}

void CInputsPage::Refresh()
{
    const CSimInputSignalControl& control = m_context.simulation.InputSignals();
    m_pSignalList->Refresh(control);

    const SSignalMask current = g_pRuntimeControl->GetCurrentSignal();
    const SInputSignalLayer layer = control.GetSignalLayer(control.GetSignalLayerId(current));
    // A null layer id stands for a signal that has not been placed.
    const bool bPlaced = !layer.id.isNull();
    m_pCurrentLabel->setText(bPlaced ? control.GetSignalName(current) : tr("No signal selected"));

    const int values[] = {layer.nX, layer.nY, layer.nWidth, layer.nHeight};
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Without the blocker, the first setValue would run SendRect and send a mix of new and old
        // values to the view.
        const QSignalBlocker blocker(m_fields[i]);
        m_fields[i]->setEnabled(bPlaced && !layer.bLocked);
        // The control lags behind the field that is being edited.
        if (!m_fields[i]->hasFocus() || layer.id != m_shownLayerId)
            m_fields[i]->setValue(values[i]);
        if (!bPlaced)
            m_fields[i]->clear();
    }
    // Stored after the loop, since every field has to be compared with the layer shown before.
    m_shownLayerId = layer.id;
}

void CInputsPage::SendRect() const
{
    const QRectF rect(m_fields[0]->value(), m_fields[1]->value(), m_fields[2]->value(), m_fields[3]->value());
    QMetaObject::invokeMethod(m_context.viewArea.GetReciver(CUi::VIEW_INPUTS), "SetSignalLayerRect",
                              Q_ARG(QVariant, QVariant::fromValue(g_pRuntimeControl->GetCurrentSignal())),
                              Q_ARG(QVariant, rect));
}
