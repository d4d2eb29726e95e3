/*
 * Builds the controls of the canvas properties pop-up, arranges them and gives them their texts.
 * InitUi creates the controls without placing them, InitLayout then nests rows and columns around
 * them, and RetranslateUi sets the texts, so the three run in that order. The helpers let a layout
 * be written as a braced list in which a number is a gap in pixels. As the layouts have no spacing
 * of their own, the constants decide where things stand.
 */
#include "PropertySettingDlg.h"

#include "DropDownCombox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <variant>

namespace {

constexpr QSize kLineSize(248, 16);
constexpr QSize kFieldSize(72, 24);
constexpr QSize kFieldLabelSize(72, 16);
constexpr QSize kSideLabelSize(70, 16);
constexpr QSize kPixelLabelSize(140, 16);
// A field of 72, the gap of 12 and this label of 164 add up to 248, the width of a full line.
constexpr QSize kUnitLabelSize(164, 16);
constexpr QSize kPresetSize(198, 24);
constexpr QSize kSeparatorSize(248, 2);

constexpr QMargins kBodyMargins(16, 12, 16, 24);
constexpr QMargins kSizeAreaMargins(0, 10, 0, 0);
constexpr int kTightGap = 2;
constexpr int kGap = 12;
constexpr int kSectionGap = 16;

// The lines that join width and height to the pixel count, and the frame rate to the budget.
constexpr int kGapBeforeLine = 6;
constexpr int kGapAfterLine = 4;
// The column beside the bracket is 108 high: twice a label of 16, a gap of 2, a field of 24 and a
// gap of 12. With 26 above and 25 below, the arms lie at 26 and 82, and the spine of 56, centred
// in 108, reaches from 26 to 82. A change to those heights or gaps has to be carried over to these
// numbers.
constexpr int kGapAboveBracket = 26;
constexpr int kGapBelowBracket = 25;
constexpr QSize kBracketArmSize(16, 1);
constexpr QSize kBracketSpineSize(1, 56);
constexpr QSize kBracketTipSize(6, 1);
constexpr QSize kBudgetLineSize(22, 1);

// The first limits of the width and height fields, until RefreshSize sets those of the canvas
// control.
constexpr QSize kMaxCanvasSize(32768, 16384);
constexpr double kMinFrameRate = 23.5;
constexpr double kMaxFrameRate = 250.0;
constexpr double kScaleStep = 0.1;
constexpr double kMaxScale = 10.0;
constexpr int kMinGridSpacing = 8;
constexpr int kMaxGridSpacing = 1920;

// Marks the place in a list that takes up the spare room; a type of its own keeps it apart from
// the int that means a gap.
struct SStretch
{
};
constexpr SStretch kStretch;

/// An int is a fixed space of that many pixels.
using BoxItem = std::variant<QWidget*, QLayout*, int, SStretch>;

// The caller must hand the result to another layout or to setLayout, since until then nothing owns
// it.
QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<BoxItem> items, QMargins margins)
{
    auto* pBox = new QBoxLayout(direction);
    pBox->setContentsMargins(margins);
    // Qt would otherwise add the style's spacing on top of the gaps in the list.
    pBox->setSpacing(0);
    for (const BoxItem& item : items) {
        if (const auto* ppWidget = std::get_if<QWidget*>(&item))
            pBox->addWidget(*ppWidget);
        else if (const auto* ppLayout = std::get_if<QLayout*>(&item))
            pBox->addLayout(*ppLayout);
        else if (const auto* pSpace = std::get_if<int>(&item))
            pBox->addSpacing(*pSpace);
        else
            pBox->addStretch();
    }
    return pBox;
}

QLayout* Row(std::initializer_list<BoxItem> items)
{
    return Box(QBoxLayout::LeftToRight, items, {});
}

QLayout* Column(std::initializer_list<BoxItem> items, QMargins margins = {})
{
    return Box(QBoxLayout::TopToBottom, items, margins);
}

// The closing stretch takes the spare width, so a pair of labels lines up with the pair of fields
// below it.
QLayout* Pair(QWidget* pLeft, QWidget* pRight)
{
    return Row({pLeft, kGap, pRight, kStretch});
}

template <class TWidget>
TWidget* Create(QWidget* parent, QSize size, const QString& strName = {})
{
    auto* pWidget = new TWidget(parent);
    pWidget->setObjectName(strName);
    pWidget->setFixedSize(size);
    return pWidget;
}

// The label must exist first: it supplies the parent and gets the spin box as its buddy. Both
// limits must have the same type, or TValue cannot be deduced.
template <class TSpinBox, class TValue>
TSpinBox* CreateSpinBox(QLabel* pLabel, TValue min, TValue max)
{
    auto* pSpinBox = Create<TSpinBox>(pLabel->parentWidget(), kFieldSize);
    pSpinBox->setRange(min, max);
    pLabel->setBuddy(pSpinBox);
    return pSpinBox;
}

QPushButton* CreateButton(QWidget* parent)
{
    auto* pButton = Create<QPushButton>(parent, kFieldSize);
    pButton->setAutoDefault(false); // or Enter in a spin box would press it
    return pButton;
}

QToolButton* CreateIconButton(QWidget* parent, const QString& strIconPath)
{
    auto* pButton = new QToolButton(parent);
    pButton->setIcon(QIcon(strIconPath));
    return pButton;
}

QLabel* CreateHeading(QWidget* parent)
{
    return Create<QLabel>(parent, kLineSize, "LabelTitle_12px");
}

QLabel* CreateSeparator(QWidget* parent)
{
    return Create<QLabel>(parent, kSeparatorSize, "SeperatorLine");
}

QWidget* CreateConnectLine(QWidget* parent, QSize size)
{
    auto* pLine = Create<QFrame>(parent, size, "ConnectLine");
    pLine->setFrameStyle(size.width() > size.height() ? QFrame::HLine : QFrame::VLine);
    return pLine;
}

QWidget* CreateArea(QWidget* parent)
{
    auto* pArea = new QWidget(parent);
    pArea->setObjectName("BackArea");
    return pArea;
}

} // namespace

void CPropertySettingDlg::InitUi()
{
    m_pTitleLabel = CreateStrip();
    m_pBackArea = CreateArea(this);
    InitSizeUi();
    InitBackgroundUi();
    InitGridUi();
    m_pCabinetEditCheck = Create<QCheckBox>(this, kLineSize);
}

void CPropertySettingDlg::InitSizeUi()
{
    m_pSizeTitle = CreateHeading(this);
    m_pPresetCombox = Create<CDropDownCombox>(this, kPresetSize);
    m_pPresetCombox->setText(tr("Custom"));
    // The menu starts empty; RebuildPresetMenu fills it.
    m_pPresetCombox->SetMenu(new QMenu(this), 0, true, false, true);
    m_pOkBtn = CreateIconButton(this, ":/image/toolbar/ok.svg");
    m_pCancelBtn = CreateIconButton(this, ":/image/toolbar/cancel.svg");

    m_pSizeArea = CreateArea(this);
    m_pWidthLabel = Create<QLabel>(this, kSideLabelSize);
    m_pHeightLabel = Create<QLabel>(this, kSideLabelSize);
    m_pFrameRateLabel = Create<QLabel>(this, kLineSize);
    m_pWidthSpin = CreateSpinBox<QSpinBox>(m_pWidthLabel, kMinCanvasSide, kMaxCanvasSize.width());
    m_pHeightSpin = CreateSpinBox<QSpinBox>(m_pHeightLabel, kMinCanvasSide, kMaxCanvasSize.height());
    m_pFrameRateSpin = CreateSpinBox<QDoubleSpinBox>(m_pFrameRateLabel, kMinFrameRate, kMaxFrameRate);
    m_pPixelLabel = Create<QLabel>(this, kPixelLabelSize);
    m_pMaxPixelLabel = Create<QLabel>(this, kPixelLabelSize);
    m_pSeparator1 = CreateSeparator(this);
}

void CPropertySettingDlg::InitBackgroundUi()
{
    m_pBackgroundTitle = CreateHeading(this);
    m_pShowCheck = Create<QCheckBox>(this, kLineSize);
    m_pFileLabel = Create<QLabel>(this, kLineSize);
    m_pBrowseBtn = CreateButton(this);
    m_pClearBtn = CreateButton(this);
    m_pScaleLabel = Create<QLabel>(this, kLineSize);
    m_pScaleSpin = CreateSpinBox<QDoubleSpinBox>(m_pScaleLabel, kScaleStep, kMaxScale);
    // One decimal matches the step of 0.1; QDoubleSpinBox would otherwise show two.
    m_pScaleSpin->setDecimals(1);
    m_pScaleSpin->setSingleStep(kScaleStep);
    m_pScaleUnitLabel = Create<QLabel>(this, kUnitLabelSize);
    m_pXLabel = Create<QLabel>(this, kFieldLabelSize);
    m_pYLabel = Create<QLabel>(this, kFieldLabelSize);
    m_pXSpin = CreateSpinBox<QSpinBox>(m_pXLabel, 0, kMaxCanvasSize.width());
    m_pYSpin = CreateSpinBox<QSpinBox>(m_pYLabel, 0, kMaxCanvasSize.height());
    m_pSeparator2 = CreateSeparator(this);
}

void CPropertySettingDlg::InitGridUi()
{
    m_pGridTitle = CreateHeading(this);
    m_pColorLabel = Create<QLabel>(this, kFieldLabelSize);
    m_pSpacingLabel = Create<QLabel>(this, kFieldLabelSize);
    m_pColorBtn = CreateButton(this);
    m_pColorLabel->setBuddy(m_pColorBtn);
    m_pSpacingSpin = CreateSpinBox<QSpinBox>(m_pSpacingLabel, kMinGridSpacing, kMaxGridSpacing);
    m_pSeparator3 = CreateSeparator(this);
}

// Setting the layout moves the widgets from the dialog into m_pBackArea. Must run only once, as Qt
// refuses a widget a second layout.
void CPropertySettingDlg::InitLayout()
{
    // The size controls become one block inside m_pSizeArea, so hiding that area for a preset
    // takes them all out of the column and the rest moves up.
    InitSizeAreaLayout();
    QLayout* pPresetRow = Row({m_pPresetCombox, kTightGap, m_pOkBtn, m_pCancelBtn, kStretch});
    // clang-format off
    m_pBackArea->setLayout(Column({
        m_pSizeTitle, kTightGap, pPresetRow, m_pSizeArea, kSectionGap,
        m_pSeparator1, kGap,
        m_pBackgroundTitle, kGap, m_pShowCheck, kGap,
        m_pFileLabel, kTightGap, Pair(m_pBrowseBtn, m_pClearBtn), kGap,
        m_pScaleLabel, Pair(m_pScaleSpin, m_pScaleUnitLabel), kGap,
        Pair(m_pXLabel, m_pYLabel), kTightGap, Pair(m_pXSpin, m_pYSpin), kSectionGap,
        m_pSeparator2, kGap,
        m_pGridTitle, kGap,
        Pair(m_pColorLabel, m_pSpacingLabel), kTightGap, Pair(m_pColorBtn, m_pSpacingSpin), kSectionGap,
        m_pSeparator3, kGap,
        m_pCabinetEditCheck, kStretch}, kBodyMargins));
    // clang-format on
    Stack({m_pTitleLabel, m_pBackArea});
}

void CPropertySettingDlg::InitSizeAreaLayout()
{
    const auto line = [this](QSize size) { return CreateConnectLine(this, size); };
    QLayout* pSides =
        Column({m_pWidthLabel, kTightGap, m_pWidthSpin, kGap, m_pHeightLabel, kTightGap, m_pHeightSpin, kGap});
    QLayout* pArms =
        Column({kGapAboveBracket, line(kBracketArmSize), kStretch, line(kBracketArmSize), kGapBelowBracket});
    // The row centres the spine and the tip vertically, so the tip leaves the spine at its middle
    // and points at the pixel count, which is centred as well.
    QLayout* pBracket = Row({pArms, line(kBracketSpineSize), line(kBracketTipSize)});
    // The pixel count starts 72 + 6 + 16 + 1 + 6 + 4 = 105 pixels from the left and the budget
    // below it 72 + 6 + 22 + 4 = 104, so the two nearly line up.
    QLayout* pCountRow = Row({pSides, kGapBeforeLine, pBracket, kGapAfterLine, m_pPixelLabel, kStretch});
    QLayout* pBudgetRow =
        Row({m_pFrameRateSpin, kGapBeforeLine, line(kBudgetLineSize), kGapAfterLine, m_pMaxPixelLabel, kStretch});
    m_pSizeArea->setLayout(Column({pCountRow, m_pFrameRateLabel, kTightGap, pBudgetRow, kStretch}, kSizeAreaMargins));
}

// Runs again whenever the language changes, so it has to stay repeatable, and it needs the widgets
// from InitUi.
void CPropertySettingDlg::RetranslateUi()
{
    m_pTitleLabel->setText(tr("CANVAS PROPERTIES"));
    m_pSizeTitle->setText(tr("Size"));
    m_pWidthLabel->setText(tr("Width"));
    m_pHeightLabel->setText(tr("Height"));
    m_pFrameRateLabel->setText(tr("Frame rate"));
    m_pBackgroundTitle->setText(tr("Background"));
    m_pShowCheck->setText(tr("Show"));
    m_pFileLabel->setText(tr("File"));
    m_pBrowseBtn->setText(tr("Browse..."));
    m_pClearBtn->setText(tr("Clear"));
    m_pScaleLabel->setText(tr("Scale"));
    m_pScaleUnitLabel->setText(tr("Per image pixel"));
    m_pXLabel->setText(tr("X"));
    m_pYLabel->setText(tr("Y"));
    m_pGridTitle->setText(tr("Grid"));
    m_pColorLabel->setText(tr("Color"));
    m_pSpacingLabel->setText(tr("Spacing"));
    m_pCabinetEditCheck->setText(tr("Cabinets edit enabled"));
    // The two counts mix translated words with numbers in the locale's format, so they are put
    // together anew.
    ShowPixelCounts();
}
