/*
 * Builds the main toolbar's widgets and connects them to their actions. The table kTools, indexed
 * by tool id, supplies tool tip, icon and menu code, and the base class creates the buttons from
 * it through the virtual getters. A click ends in DealButton, which either changes the operating
 * mode itself or emits the tool's menu code. The view buttons go through SwitchView instead. All
 * widgets are created and laid out once; which of them show is decided later by ShowTools.
 */
#include "CanvasToolBar.h"

#include "CanvasCommands.h"
#include "HealthPushButton.h"
#include "HealthToolBarArea.h"
#include "IconTextHorButton.h"
#include "PropertySettingDlg.h"
#include "RuntimeControl.h"
#include "SpecialPushButton.h"
#include "ToolBarData.h"
#include "ToolButton.h"
#include "ViewAreaSignalsManage.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <numeric>

namespace {

constexpr int kToolSpacing = 8;
constexpr int kViewButtonOverlap = -4;
constexpr QSize kViewButtonSize{70, 28};
constexpr QSize kHealthButtonSize{88, 28};
// For the two tools that DealButton handles itself, so this code is not emitted for them.
constexpr int kNoMenuCode = 0;

// The texts are only marked for translation here and looked up by tr() when used. The marked
// context has to match the class, and a change to a text, even to its trailing blanks, needs a new
// translation entry.
struct STool
{
    const char* pszToolTip; ///< ends in two blanks where a shortcut follows
    const char* pszIcon;
    int nMenuCode;
};

/// In the order of the tool ids.
constexpr STool kTools[] = {
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Undo"), ":/image/toolbar/undo.svg", MENU_UNDO},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Redo"), ":/image/toolbar/redo.svg", MENU_REDO},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Add cabinets"), ":/image/toolbar/addCabinet.svg", kNoMenuCode},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Edit topology"), ":/image/toolbar/edittopo.svg", kNoMenuCode},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Clear topology"), ":/image/toolbar/cleartopo.svg", MENU_CLEAR_TOPOLOGY},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Zoom out  "), ":/image/toolbar/zoomOut.svg", MENU_ZOOM_OUT},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Zoom in  "), ":/image/toolbar/zoomIn.svg", MENU_ZOOM_IN},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Zoom 1:1  "), ":/image/toolbar/zoom1_1.svg", MENU_ZOOM_ORIGINAL},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Zoom to fit  "), ":/image/toolbar/zoomtofit.svg", MENU_ZOOM_FIT},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Zoom to selection"), ":/image/toolbar/zoomtoselect.svg", MENU_ZOOM_SELECTION},
    {QT_TRANSLATE_NOOP("CCanvasToolBar", "Toggle navigator  "), ":/image/toolbar/navigation.svg",
     MENU_TOGGLE_NAVIGATOR},
};
// The table has 11 entries for the ids 0 to 10. The first separator has id 11, so IsTool rejects
// it. A new tool needs its enumerator and its table entry at the same place.
constexpr int kToolCount = static_cast<int>(std::size(kTools));

bool IsTool(int nID)
{
    return nID >= 0 && nID < kToolCount;
}

} // namespace

CCanvasToolBar::CCanvasToolBar(QWidget* parent)
    : CBaseToolBar(parent)
    , m_pToolBarData(CToolBarData::GetInstance())
{
    // The order matters: InitUi creates the widgets, InitLayout places them, and RetranslateUi
    // gives them their texts. InitConnect here is this class's own; the base class has already run
    // its private one inside InitUi.
    InitUi();
    InitLayout();
    CCanvasToolBar::RetranslateUi();
    InitConnect();
}

void CCanvasToolBar::InitCustomUi()
{
    InitViewButtons();

    m_pExitBtn = new CIconTextHorButton(this);
    m_pModeBtn = new CSpecialPushButton(this);
    m_pPropertyBtn = new CIconTextHorButton(this);
    // A first item for the button; RetranslateUi replaces it with the mode that the toolbar data
    // holds.
    ShowMode(VIEW_MODE_EDIT);
    m_pExitBtn->SetIcon(":/image/toolbar/exit.svg");
    m_pPropertyBtn->SetIcon(":/image/toolbar/property.svg");
    m_pLayersBtn->show();

    SetButtonSizes();
    // Checkable buttons flip on a click before DealButton runs. RefreshToolState later sets both
    // to the actual state.
    m_mapButtons[TOOL_EDIT_TOPOLOGY]->setCheckable(true);
    m_mapButtons[TOOL_NAVIGATOR]->setCheckable(true);

    m_pHealthArea = new CHealthToolBarArea(this);
    // An explicitly hidden child stays hidden when the bar is shown, so the health area does not
    // appear beside the tools.
    m_pHealthArea->hide();
}

void CCanvasToolBar::InitViewButtons()
{
    m_pCanvasBtn = new QPushButton(this);
    m_pOnlineBtn = new QPushButton(this);
    m_pHealthBtn = new CHealthPushButton(this);

    // A button group is exclusive by default: checking one view unchecks the others, and a click
    // on the checked one leaves it checked.
    auto* pGroup = new QButtonGroup(this);
    for (QPushButton* pButton : std::initializer_list<QPushButton*>{m_pCanvasBtn, m_pOnlineBtn, m_pHealthBtn}) {
        pButton->setObjectName("ToolbarPushButton");
        pButton->setFixedSize(pButton == m_pHealthBtn ? kHealthButtonSize : kViewButtonSize);
        pButton->setCheckable(true);
        pGroup->addButton(pButton);
    }
    m_pCanvasBtn->setChecked(true);
}

void CCanvasToolBar::AddCustomWidgets(QHBoxLayout* pLayout)
{
    pLayout->setSpacing(kToolSpacing);
    pLayout->addWidget(m_pCanvasBtn);
    // Negative, to bring the view buttons closer together than the spacing set above.
    pLayout->addSpacing(kViewButtonOverlap);
    pLayout->addWidget(m_pOnlineBtn);
    pLayout->addSpacing(kViewButtonOverlap);
    pLayout->addWidget(m_pHealthBtn);
    pLayout->addWidget(m_pExitBtn);
    AddTools(pLayout, {SEPARATOR_HISTORY, TOOL_UNDO, TOOL_REDO, SEPARATOR_ADD, TOOL_ADD_CABINET, SEPARATOR_TOPOLOGY,
                       TOOL_EDIT_TOPOLOGY, TOOL_CLEAR_TOPOLOGY, SEPARATOR_ZOOM, TOOL_ZOOM_OUT, TOOL_ZOOM_IN,
                       TOOL_ZOOM_ORIGINAL, TOOL_ZOOM_FIT, TOOL_ZOOM_SELECTION, TOOL_NAVIGATOR});
    pLayout->addWidget(m_pHealthArea);
    // Takes up the free width, so that the mode and property buttons sit at the right, next to the
    // base class's Layers and arrow.
    pLayout->addStretch();
    pLayout->addWidget(m_pModeBtn);
    pLayout->addWidget(m_pPropertyBtn);
}

void CCanvasToolBar::InitConnect()
{
    connect(m_pExitBtn, &QAbstractButton::clicked, this, &CCanvasToolBar::ExitAdding);
    connect(m_pPropertyBtn, &QAbstractButton::pressed, this, &CCanvasToolBar::ShowPropertyDlg);
    for (const int nID : CCanvasToolBar::GetButtonIDs())
        connect(m_mapButtons[nID], &QAbstractButton::clicked, this, [this, nID] { DealButton(nID); });

    // Captures are by value because the parameters are gone by the time of a click. Only clicked
    // is used, which setChecked does not emit, so SyncViewButtons can set the checks without
    // switching the view again.
    const auto connectView = [this](QPushButton* pButton, CUi::EnViewID viewID, EnRuntimePage page) {
        connect(pButton, &QAbstractButton::clicked, this, [this, viewID, page](bool bChecked) {
            if (bChecked)
                SwitchView(viewID, page);
        });
    };
    connectView(m_pCanvasBtn, CUi::VIEW_CANVAS, PAGE_CANVAS);
    connectView(m_pOnlineBtn, CUi::VIEW_ONLINE, PAGE_ONLINE);
    connectView(m_pHealthBtn, CUi::VIEW_HEALTH, PAGE_HEALTH);

    // With this bar as the context object, the connection ends when the bar is destroyed, even if
    // the signals manager lives on.
    connect(CViewAreaSignalsManage::GetInstance(), &CViewAreaSignalsManage::SignalHealthCount, this,
            [this](int nAlerts) {
                m_pHealthBtn->SetCount(nAlerts);
                m_pHealthBtn->SetBadgeVisible(nAlerts >= 1);
            });
}

void CCanvasToolBar::RetranslateUi()
{
    m_pCanvasBtn->setText(tr("Canvas"));
    m_pOnlineBtn->setText(tr("Online"));
    m_pHealthBtn->SetText(tr("Health"));
    m_pExitBtn->SetText(tr("Exit"));
    m_pPropertyBtn->SetText(tr("Properties"));
    m_pPropertyBtn->setToolTip(tr("Set the canvas properties"));
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it)
        it.value()->setStatusTip(GetStatusTip(it.key()));

    // Menu entries hold translated text, so the menu is built anew and the button's own text is
    // set again after it.
    InitModeMenu();
    ShowMode(m_pToolBarData->GetViewMode());
    CBaseToolBar::RetranslateUi();

    // Must follow the base call, which resets the tool tips of undo and redo to the plain names in
    // the table.
    m_pToolBarData->SetUndoRedoInfo(SUndoRedoInfo::Read());
    UpdateUndoRedo();
}

QList<int> CCanvasToolBar::GetButtonIDs() const
{
    QVector<int> ids(kToolCount);
    // The "+ 0" turns the enumerator into an int; std::iota increments its start value, and ++
    // does not exist for a plain enum.
    std::iota(ids.begin(), ids.end(), TOOL_UNDO + 0);
    return ids.toList();
}

QList<int> CCanvasToolBar::GetSeparatorIDs() const
{
    return {SEPARATOR_HISTORY, SEPARATOR_ADD, SEPARATOR_TOPOLOGY, SEPARATOR_ZOOM};
}

QString CCanvasToolBar::GetToolTip(int nID) const
{
    // "Zoom 1:1  " and Ctrl+0 become "Zoom 1:1  Ctrl+0", in the platform's own notation. A tool
    // without a shortcut adds an empty string.
    return IsTool(nID) ? tr(kTools[nID].pszToolTip) + GetShortcut(nID).toString(QKeySequence::NativeText) : QString();
}

QString CCanvasToolBar::GetIconPath(int nID) const
{
    return IsTool(nID) ? kTools[nID].pszIcon : QString();
}

QString CCanvasToolBar::GetStatusTip(int nID)
{
    switch (nID) {
    case TOOL_ADD_CABINET:
        return tr("Start placing new cabinets on the canvas");
    case TOOL_EDIT_TOPOLOGY:
        return tr("Start editing cabinet topology on the canvas");
    case TOOL_NAVIGATOR:
        return tr("Toggle visibility of canvas navigator");
    default:
        return {};
    }
}

/// Only shown in the tool tips; it is the host's menu that binds the keys.
QKeySequence CCanvasToolBar::GetShortcut(int nID)
{
    switch (nID) {
    case TOOL_ZOOM_OUT:
        return QKeySequence::ZoomOut;
    case TOOL_ZOOM_IN:
        return QKeySequence::ZoomIn;
    case TOOL_ZOOM_ORIGINAL:
        return {"Ctrl+0"};
    case TOOL_ZOOM_FIT:
        return {"Ctrl+F"};
    case TOOL_NAVIGATOR:
        return {"Ctrl+Shift+N"};
    default:
        return {};
    }
}

void CCanvasToolBar::DealButton(int nID)
{
    // The two special tools have to be tested before IsTool, which accepts them too. For topology,
    // isChecked already gives the state after the click: checked starts the editing, unchecked
    // returns to selecting.
    if (nID == TOOL_ADD_CABINET)
        StartAdding();
    else if (nID == TOOL_EDIT_TOPOLOGY)
        g_pRuntimeControl->SetOperateMode(m_mapButtons[nID]->isChecked() ? OPERATE_MODE_TOPOLOGY : OPERATE_MODE_SELECT);
    else if (IsTool(nID))
        emit DealMenuBarSignal(kTools[nID].nMenuCode);
}

void CCanvasToolBar::ShowPropertyDlg()
{
    if (!m_pPropertyDlg) {
        m_pPropertyDlg = new CPropertySettingDlg(this);
        connect(m_pPropertyBtn, &CIconTextHorButton::SignalHide, m_pPropertyDlg, &QWidget::hide);
    }
    // A press while the dialog is open closes it, so the button works as a switch.
    if (m_pPropertyDlg->isVisible()) {
        m_pPropertyDlg->hide();
        return;
    }
    PlaceBelow(m_pPropertyDlg, m_pPropertyBtn);
    m_pPropertyBtn->Release();
    m_pPropertyDlg->show();
}
