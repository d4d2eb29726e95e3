/*
 * Builds and runs the parts that toolbars have in common. InitUi creates the widgets from the
 * subclass's ids and InitLayout then places them, so the order of the two calls is fixed. Buttons
 * and separators live in two maps keyed by id, through which the later calls for size, tool tip
 * and undo state find them. Whether the property panel is expanded is held by the config control;
 * the bar reads it on each show and each click of the arrow, and passes it on through the signals
 * manager.
 */
#include "BaseToolBar.h"

#include "ConfigControl.h"
#include "IconTextHorButton.h"
#include "LayersSettingDlg.h"
#include "Separator.h"
#include "ToolBarData.h"
#include "ToolButton.h"
#include "ViewAreaSignalsManage.h"
#include "WidgetTools.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace {

constexpr int kBarHeight = 32;
constexpr QMargins kBarMargins{12, 0, 8, 0};
constexpr int kBarSpacing = 4;
constexpr QSize kArrowIconSize{10, 10};
constexpr int kLayersButtonWidth = 80;

} // namespace

CBaseToolBar::CBaseToolBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("BackArea");
    setFixedHeight(kBarHeight);
}

void CBaseToolBar::InitUi()
{
    m_pArrowBtn = new QToolButton(this);
    m_pArrowBtn->setObjectName("OnlyHoverHaveBG");
    m_pArrowBtn->setFixedSize(kButtonSize, kButtonSize);
    m_pArrowBtn->setIconSize(kArrowIconSize);
    ShowArrow(true);

    for (const int nID : GetButtonIDs()) {
        auto* pButton = new CToolButton(this);
        pButton->setToolTip(GetToolTip(nID));
        pButton->AddIcon(GetIconPath(nID), QIcon::Normal, QIcon::Off);
        m_mapButtons[nID] = pButton;
    }
    for (const int nID : GetSeparatorIDs()) {
        auto* pSeparator = new CSeparator(this, QFrame::VLine, SEPARATOR_GROOVE);
        // The constructor has fixed the height at 32, which makes this 32 - 8 = 24. A subclass
        // that wants another bar height has to set it before InitUi.
        pSeparator->setFixedHeight(height() - kSeparatorInset);
        m_mapSeparators[nID] = pSeparator;
    }

    m_pLayersBtn = new CIconTextHorButton(this);
    m_pLayersBtn->SetFixWidth(true);
    m_pLayersBtn->setFixedWidth(kLayersButtonWidth);
    m_pLayersBtn->SetIcon(":/image/toolbar/layers.svg");
    m_pLayersBtn->SetText(tr("Layers"));

    SetOwnToolTips();
    InitConnect();
    // Comes last because overrides use what was made above, both the entries of m_mapButtons and
    // the Layers button.
    InitCustomUi();
}

void CBaseToolBar::InitLayout()
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(kBarMargins);
    pLayout->setSpacing(kBarSpacing);
    // The subclass's widgets go in first, which keeps Layers and the arrow at the right end. The
    // subclass may also change the spacing here.
    AddCustomWidgets(pLayout);
    pLayout->addWidget(m_pLayersBtn);
    pLayout->addWidget(m_pArrowBtn);
}

void CBaseToolBar::InitConnect()
{
    connect(m_pLayersBtn, &QAbstractButton::pressed, this, &CBaseToolBar::ShowLayersDlg);
    connect(m_pArrowBtn, &QAbstractButton::clicked, this, &CBaseToolBar::ToggleProperties);
}

void CBaseToolBar::AddTools(QHBoxLayout* pLayout, std::initializer_list<int> ids)
{
    for (const int nID : ids)
        pLayout->addWidget(GetTool(nID));
}

void CBaseToolBar::SetButtonSizes()
{
    for (CToolButton* pButton : qAsConst(m_mapButtons)) {
        pButton->setFixedSize(kButtonSize, kButtonSize);
        pButton->setIconSize({kIconSize, kIconSize});
    }
}

void CBaseToolBar::ShowUndoRedo(int nUndoID, int nRedoID, const SUndoRedoInfo& info)
{
    // A bar that lacks either button is left as it is. The texts from info replace the tool tips
    // that GetToolTip supplied, so this has to run again after RetranslateUi.
    CToolButton* pUndo = m_mapButtons.value(nUndoID);
    CToolButton* pRedo = m_mapButtons.value(nRedoID);
    if (!pUndo || !pRedo)
        return;
    pUndo->setEnabled(info.bCanUndo);
    pRedo->setEnabled(info.bCanRedo);
    pUndo->setToolTip(info.strUndoText);
    pRedo->setToolTip(info.strRedoText);
}

QWidget* CBaseToolBar::GetTool(int nID) const
{
    // Buttons and separators share one range of ids, since a button would hide a separator with
    // the same id. An unknown id gives null.
    if (QWidget* pButton = m_mapButtons.value(nID))
        return pButton;
    return m_mapSeparators.value(nID);
}

void CBaseToolBar::PlaceBelow(QWidget* pPopup, const QWidget* pButton) const
{
    // pos() is relative to the button's parent, so the button must be a direct child of this bar.
    const QPoint origin = mapToGlobal(pButton->pos());
    int nX = origin.x() + pButton->width() / 2 - pPopup->width() / 2;
    // For a 300 wide pop-up under an 80 wide button at x = 1880, on a screen that ends at 1919,
    // centring gives 1880 + 40 - 150 = 1770, and the limit 1919 + 1 - 300 = 1620 wins.
    if (const QScreen* pScreen = QGuiApplication::screenAt(origin)) // the last buttons are close to the screen's edge
        nX = qMin(nX, pScreen->geometry().right() + 1 - pPopup->width());
    pPopup->move(nX, origin.y() + pButton->height());
}

void CBaseToolBar::RetranslateUi()
{
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it)
        it.value()->setToolTip(GetToolTip(it.key()));
    SetOwnToolTips();
}

void CBaseToolBar::paintEvent(QPaintEvent* /*event*/)
{
    // Qt does not draw a style sheet's background for a plain QWidget subclass by itself.
    PaintStyledBackground(this);
}

void CBaseToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const bool bExpanded = g_pConfigControl->IsPropertyExpanded();
    // The panel may have been toggled while this bar was hidden, so the signal goes out only if
    // the state differs from the one at the last show. The arrow is refreshed either way.
    if (bExpanded != m_bPropertyExpanded) {
        m_bPropertyExpanded = bExpanded;
        emit CViewAreaSignalsManage::GetInstance()->SignalExpandProperty(bExpanded);
    }
    ShowArrow(bExpanded);
}

void CBaseToolBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CBaseToolBar::ShowLayersDlg()
{
    if (!m_pLayersDlg) {
        // The connection is made together with the dialog, so that opening it again does not add a
        // second one.
        m_pLayersDlg = new CLayersSettingDlg(this);
        connect(m_pLayersBtn, &CIconTextHorButton::SignalHide, m_pLayersDlg, &QWidget::hide);
    }
    if (m_pLayersDlg->isVisible()) {
        m_pLayersDlg->hide();
        return;
    }
    PlaceBelow(m_pLayersDlg, m_pLayersBtn);
    m_pLayersBtn->Release();
    m_pLayersDlg->Refresh();
    m_pLayersDlg->show();
    m_pLayersDlg->setFocus(Qt::OtherFocusReason);
}

void CBaseToolBar::ToggleProperties()
{
    g_pConfigControl->SetPropertyExpanded(!g_pConfigControl->IsPropertyExpanded());
    const bool bExpanded = g_pConfigControl->IsPropertyExpanded();
    emit CViewAreaSignalsManage::GetInstance()->SignalExpandProperty(bExpanded);
    ShowArrow(bExpanded);
}

void CBaseToolBar::ShowArrow(bool bExpanded)
{
    m_pArrowBtn->setIcon(
        QIcon(bExpanded ? ":/image/toolbar/doubleArrowRight.svg" : ":/image/toolbar/doubleArrowLeft.svg"));
}

void CBaseToolBar::SetOwnToolTips()
{
    m_pLayersBtn->setToolTip(tr("Create, delete and manage layers"));
    m_pArrowBtn->setToolTip(tr("Hide/Show the properties"));
}
