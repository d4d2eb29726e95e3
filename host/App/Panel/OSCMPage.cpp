/*
 * Works the seam view from buttons and reads its state back. The arrows send key codes to the
 * view, the video button talks to the view's toolbar, and the mode buttons set the selection mode
 * in the runtime control. Refresh writes the label and the checked states, and a timer repeats it
 * from showEvent until hideEvent.
 */
#include "OSCMPage.h"

#include "Simulation.h"
#include "ViewArea.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPollIntervalMs = 100;
constexpr QSize kArrowSize{32, 28};

struct SArrow
{
    Qt::Key key;
    const char* pszIcon;
    const char* pszToolTip;
    int nRow;
    int nColumn;
};

// Laid out like the arrow keys of a keyboard: Up in row 0, column 1 stands right above Down in row
// 1, column 1.
constexpr SArrow kArrows[] = {
    {Qt::Key_Up, ":/image/panel/arrowUp.svg", QT_TRANSLATE_NOOP("COSCMPage", "Select the seam above"), 0, 1},
    {Qt::Key_Left, ":/image/panel/arrowLeft.svg", QT_TRANSLATE_NOOP("COSCMPage", "Select the seam to the left"), 1, 0},
    {Qt::Key_Down, ":/image/panel/arrowDown.svg", QT_TRANSLATE_NOOP("COSCMPage", "Select the seam below"), 1, 1},
    {Qt::Key_Right, ":/image/panel/arrowRight.svg", QT_TRANSLATE_NOOP("COSCMPage", "Select the seam to the right"), 1,
     2},
};

QPushButton* MakeButton(const QString& strText, QWidget* parent)
{
    auto* pButton = new QPushButton(strText, parent);
    pButton->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the view
    return pButton;
}

} // namespace

COSCMPage::COSCMPage(SPanelContext context, QWidget* parent)
    : CPanelPage(tr("Seams"), context, parent)
    , m_pSelectionLabel(new QLabel(this))
{
    m_pLayout->addWidget(m_pSelectionLabel);
    AddHint(tr("Hold 1, 2 or 3 and press Left or Right to adjust the selected seams. The arrow keys alone move the "
               "selection."));
    AddArrows();
    AddVideoButton();
    AddModeButtons();

    // Only set up here, as showEvent starts it. At this interval the label trails a change by
    // about a tenth of a second.
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &COSCMPage::Refresh);
}

void COSCMPage::AddArrows()
{
    auto* pGrid = new QGridLayout;
    pGrid->setAlignment(Qt::AlignHCenter);
    for (const SArrow& arrow : kArrows) {
        QPushButton* pButton = MakeButton({}, this);
        pButton->setIcon(QIcon(arrow.pszIcon));
        pButton->setToolTip(tr(arrow.pszToolTip));
        pButton->setFixedSize(kArrowSize);
        // Capturing the arrow by reference holds only because it names an element of the static
        // table. A loop over copies would leave the handler with a dangling reference.
        connect(pButton, &QAbstractButton::clicked, this,
                [this, &arrow] { SendToView(CUi::VIEW_OSCM, PROPERTY_OSCM_SEAM, static_cast<int>(arrow.key)); });
        pGrid->addWidget(pButton, arrow.nRow, arrow.nColumn);
    }
    m_pLayout->addLayout(pGrid);
}

void COSCMPage::AddVideoButton()
{
    // Both connections below take a copy of this lambda, since the local one ends with the method.
    const auto showVideo = [this](bool bOn) {
        QMetaObject::invokeMethod(m_context.viewArea.GetToolBar(TOOLBAR_OSCM), "PropertyToTool",
                                  Q_ARG(int, PROPERTY_OSCM_SEAM), Q_ARG(QVariant, bOn));
    };
    QPushButton* pButton = MakeButton(tr("Hold to show video"), this);
    // Pressed and released are used in place of clicked, which would come only after the button is
    // let go.
    connect(pButton, &QAbstractButton::pressed, this, [showVideo] { showVideo(true); });
    connect(pButton, &QAbstractButton::released, this, [showVideo] { showVideo(false); });
    m_pLayout->addWidget(pButton);
}

void COSCMPage::AddModeButtons()
{
    // The map is walked in key order, so the buttons stand in the order of their mode values, not
    // in the order written here.
    m_mapModeButtons = {{OSCM_SELECT_MODULE, MakeButton(tr("Select modules"), this)},
                        {OSCM_SELECT_PANEL, MakeButton(tr("Select panels"), this)}};
    auto* pRow = new QHBoxLayout;
    for (auto it = m_mapModeButtons.cbegin(); it != m_mapModeButtons.cend(); ++it) {
        it.value()->setCheckable(true);
        // Clicking the active mode again unchecks it and falls back to all seams. The buttons are
        // not exclusive by themselves: after a switch, the other one loses its check at the next
        // Refresh.
        connect(it.value(), &QAbstractButton::clicked, this, [nMode = it.key()](bool bChecked) {
            g_pRuntimeControl->SetOSCMSelectMode(bChecked ? nMode : OSCM_SELECT_ALL_SEAM);
        });
        pRow->addWidget(it.value());
    }
    m_pLayout->addLayout(pRow);
}

bool COSCMPage::IsShownFor(int nViewID, const QList<int>& /*propertyIDs*/) const
{
    return nViewID == CUi::VIEW_OSCM;
}

void COSCMPage::Refresh()
{
    m_pSelectionLabel->setText(DescribeSelection());
    // The runtime control decides what is checked, so a mode set elsewhere shows up here too.
    // setChecked emits no clicked, so nothing is written back.
    for (auto it = m_mapModeButtons.cbegin(); it != m_mapModeButtons.cend(); ++it)
        it.value()->setChecked(it.key() == g_pRuntimeControl->GetOSCMSelectMode());
}

QString COSCMPage::DescribeSelection() const
{
    const CSimOSCMControl& control = m_context.simulation.OSCM();
    const CSimOSCMControl::Adjustment steps = control.GetFirstSelectedAdjustment();
    return tr("Selected seams: %1\nValues 1, 2, 3 of the first: %2, %3, %4")
        .arg(control.GetSelectedSeamCount())
        .arg(steps[0])
        .arg(steps[1])
        .arg(steps[2]);
}

void COSCMPage::showEvent(QShowEvent* event)
{
    CPanelPage::showEvent(event);
    m_pollTimer.start();
}

void COSCMPage::hideEvent(QHideEvent* event)
{
    m_pollTimer.stop();
    CPanelPage::hideEvent(event);
}
