/*
 * Starts colour management when the toolbar is shown, ends it on commit or discard, and passes the
 * chosen selection mode and colour on in between. The table kTools drives the buttons: an id leads
 * to its row, and DealButton's helpers hand the row's value to the runtime control, the shared
 * data and the signal hub. Update goes the other way and checks the buttons that match
 * CToolBarData. Video replaces the colour for as long as its button or the V key is held, and the
 * checked colour button remembers what to return to.
 */
#include "OSCMToolBar.h"

#include "CanvasViewData.h"
#include "IconTextHorButton.h"
#include "MessageBox.h"
#include "OSCMControl.h"
#include "RuntimeControl.h"
#include "SelectMode.h"
#include "ToolBarData.h"
#include "ToolButton.h"
#include "ViewAreaSignalsManage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kBarHeight = 44;
constexpr int kChoiceWidth = 36;
constexpr int kTitleHeight = 16;
constexpr QSize kVideoIconSize{20, 20};
constexpr char kChoiceStyle[] = "QToolButton{border-radius:0px; padding:4px; margin:0px;} "
                                "QToolButton:hover, QToolButton:checked{background:black}";

struct STool
{
    const char* pszToolTip = "";
    const char* pszIcon = ""; ///< under :/image/
    const char* pszKey = "";
    int nValue = 0; ///< an EnOSCMSelectMode or an EnOSCMColor
};

// clang-format off
/// In the order of EnToolID.
constexpr STool kTools[] = {
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Commit adjustments and finish"), "control/check/normal_online.svg"},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Discard adjustments and finish"), "control/close/close.svg"},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select horizontal and vertial seams"), "OSCM/moduleAllSeam/normal.svg", "F1", OSCM_SELECT_ALL_SEAM},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select horizontal seams only"), "OSCM/moduleHorSeam/normal.svg", "F2", OSCM_SELECT_HOR_SEAM},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select vertical seams only"), "OSCM/moduleVerSeam/normal.svg", "F3", OSCM_SELECT_VER_SEAM},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select seams on panel edges"), "OSCM/cabinetAllSeam/normal.svg", "F4", OSCM_SELECT_ALL_EDGE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select horizontal seams on panel edges"), "OSCM/cabinetHorSeam/normal.svg", "F5", OSCM_SELECT_HOR_EDGE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select vertical seams on panel edges"), "OSCM/cabinetVerSeam/normal.svg", "F6", OSCM_SELECT_VER_EDGE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select modules"), "OSCM/adjModule/normal.svg", "F7", OSCM_SELECT_MODULE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Select panels"), "OSCM/adjCabinet/normal.svg", "F8", OSCM_SELECT_PANEL},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to red"), "OSCM/red/normal.svg", "A", OSCM_COLOR_RED},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to green"), "OSCM/green/normal.svg", "S", OSCM_COLOR_GREEN},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to blue"), "OSCM/blue/normal.svg", "D", OSCM_COLOR_BLUE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to cyan"), "OSCM/cyan/normal.svg", "F", OSCM_COLOR_CYAN},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to magenta"), "OSCM/magenta/normal.svg", "G", OSCM_COLOR_MAGENTA},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to yellow"), "OSCM/yellow/normal.svg", "H", OSCM_COLOR_YELLOW},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Set panels to white"), "OSCM/white/normal.svg", "J", OSCM_COLOR_WHITE},
    {QT_TRANSLATE_NOOP("COSCMToolBar", "Show video"), "OSCM/video/normal.svg", "V", OSCM_COLOR_VIDEO},
};
// clang-format on

/// Empty for an id that is no button's.
STool GetToolRow(int nID)
{
    // Ids start at 1 and rows at 0: TOOL_ALL_SEAM is 3 and gets kTools[2], TOOL_VIDEO is 18 and
    // gets the last, kTools[17]. A new button needs its row at the same place, or the ids after it
    // read a neighbour's row.
    const bool bButton = nID >= COSCMToolBar::TOOL_COMMIT && nID <= COSCMToolBar::TOOL_VIDEO;
    return bButton ? kTools[nID - COSCMToolBar::TOOL_COMMIT] : STool();
}

// Scans the rows of an id range for a value. The range matters, since modes and colours share the
// nValue field and their numbers may coincide.
int FindButton(int nValue, int nFirstID, int nLastID, int nFallbackID)
{
    for (int nID = nFirstID; nID <= nLastID; ++nID) {
        if (GetToolRow(nID).nValue == nValue)
            return nID;
    }
    return nFallbackID;
}

void ApplySelectMode(int nMode)
{
    const int nPage = SelectsRects(nMode) ? PROPERTY_OSCM_MODULE : PROPERTY_OSCM_SEAM;
    g_pRuntimeControl->SetOSCMSelectMode(nMode);
    // COSCMView drops its selection and hover when the canvas store reports a new mode, so what
    // was picked in the old mode does not linger.
    CCanvasViewData::GetInstance()->SetOSCMSelectMode(nMode);
    g_pRuntimeControl->SetPropertyIDs({nPage});
    emit CViewAreaSignalsManage::GetInstance()->SignalShowProperty(nPage);
}

// Records the colour in the runtime control and CToolBarData before the panels get it, so that a
// later Update checks the same button again.
void ApplyColor(int nColor)
{
    g_pRuntimeControl->SetOSCMColor(nColor);
    CToolBarData::GetInstance()->SetOSCMColor(nColor);
    emit CViewAreaSignalsManage::GetInstance()->SignalOSCMSetColor(nColor);
    g_pOSCMControl->SetColor(nColor);
}

// Leaves the mode first, with the decision to commit or discard, then clears both changed flags
// and returns to the previous view. The flag in CToolBarData decides whether the commit button is
// enabled and whether Discard asks.
void EndMode(bool bCommit)
{
    g_pOSCMControl->SetOSCMMode(false, bCommit);
    CToolBarData::GetInstance()->SetOSCMChanged(false);
    g_pRuntimeControl->SetOSCMChanged(false);
    if (bCommit)
        g_pRuntimeControl->ShowMessage(COSCMToolBar::tr("Save done").toStdString());
    if (auto* pHub = CViewAreaSignalsManage::GetInstance())
        emit pHub->SignalSetView(g_pRuntimeControl->GetPreviousView());
}

} // namespace

COSCMToolBar::COSCMToolBar(QWidget* parent)
    : CBaseToolBar(parent)
{
    setFixedHeight(kBarHeight);
    // A click here leaves the keyboard with the view: the click that would fetch it back changes the selection.
    setFocusPolicy(Qt::NoFocus);
    // The base constructor could not reach this class's virtual overrides, so the building starts
    // here. InitConnect comes last because it needs the finished buttons.
    InitUi();
    InitLayout();
    InitConnect();
}

int COSCMToolBar::ButtonToSelectMode(int nID)
{
    return nID >= TOOL_ALL_SEAM && nID <= TOOL_PANEL ? GetToolRow(nID).nValue : OSCM_SELECT_ALL_SEAM;
}

int COSCMToolBar::SelectModeToButton(int nMode)
{
    return FindButton(nMode, TOOL_ALL_SEAM, TOOL_PANEL, TOOL_VER_SEAM);
}

// White is left out of the search because it is the fallback: a colour that no button from red to
// yellow has, video included, checks white.
int COSCMToolBar::ColorToButton(int nColor)
{
    return FindButton(nColor, TOOL_RED, TOOL_YELLOW, TOOL_WHITE);
}

QList<int> COSCMToolBar::GetButtonIDs() const
{
    QList<int> ids;
    for (int nID = TOOL_COMMIT; nID <= TOOL_VIDEO; ++nID)
        ids.append(nID);
    return ids;
}

QString COSCMToolBar::GetToolTip(int nID) const
{
    return tr(GetToolRow(nID).pszToolTip);
}

QString COSCMToolBar::GetIconPath(int nID) const
{
    const QString strIcon = GetToolRow(nID).pszIcon;
    return strIcon.isEmpty() ? QString() : ":/image/" + strIcon;
}

void COSCMToolBar::InitCustomUi()
{
    m_pTitleLabel = new QLabel(tr("On-screen color management"), this);
    m_pTitleLabel->setFixedHeight(kTitleHeight);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int nID = TOOL_ALL_SEAM; nID <= TOOL_VIDEO; ++nID)
        InitChoiceButton(nID);
    m_mapButtons[TOOL_VIDEO]->setIconSize(kVideoIconSize);
    GroupButtons(TOOL_ALL_SEAM, TOOL_PANEL);
    // Video stays out of the colour group. Checking it would otherwise uncheck the colour that
    // ApplyCheckedColor has to bring back.
    GroupButtons(TOOL_RED, TOOL_WHITE);
    m_mapButtons[TOOL_ALL_SEAM]->setChecked(true);
    m_mapButtons[TOOL_WHITE]->setChecked(true);
}

void COSCMToolBar::InitChoiceButton(int nID)
{
    CToolButton* pButton = m_mapButtons[nID];
    pButton->setText(GetToolRow(nID).pszKey);
    pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    pButton->setCheckable(true);
    pButton->setFixedSize(kChoiceWidth, kBarHeight);
    pButton->setStyleSheet(kChoiceStyle);
    // The first two are never shown, and V counts for as long as it is held.
    if (nID != TOOL_MODULE && nID != TOOL_PANEL && nID != TOOL_VIDEO)
        pButton->setShortcut(QKeySequence(GetToolRow(nID).pszKey));

    if (nID > TOOL_PANEL)
        return;
    // For TOOL_MODULE, OSCM/adjModule/normal.svg becomes OSCM/adjModule/select.svg. replace
    // changes each occurrence, so no folder on the path may contain the word normal.
    const QString strCheckedIcon = GetIconPath(nID).replace("normal", "select");
    pButton->AddIcon(strCheckedIcon, QIcon::Normal, QIcon::On);
    pButton->AddIcon(strCheckedIcon, QIcon::Active, QIcon::Off);
    pButton->AddIcon(strCheckedIcon, QIcon::Active, QIcon::On);
}

void COSCMToolBar::GroupButtons(int nFirstID, int nLastID)
{
    // QButtonGroup is exclusive by default: checking one button unchecks the rest, also from code,
    // and a click cannot uncheck the checked one.
    auto* pGroup = new QButtonGroup(this);
    for (int nID = nFirstID; nID <= nLastID; ++nID)
        pGroup->addButton(m_mapButtons[nID]);
}

void COSCMToolBar::AddCustomWidgets(QHBoxLayout* pLayout)
{
    AddTools(pLayout, {TOOL_COMMIT, TOOL_DISCARD});
    pLayout->addWidget(m_pTitleLabel);
    pLayout->addStretch();
    AddTools(pLayout, {TOOL_ALL_SEAM, TOOL_HOR_SEAM, TOOL_VER_SEAM, TOOL_ALL_EDGE, TOOL_HOR_EDGE, TOOL_VER_EDGE,
                       SEPARATOR_MODULE, TOOL_MODULE, TOOL_PANEL, SEPARATOR_COLOR, TOOL_RED, TOOL_GREEN, TOOL_BLUE,
                       TOOL_CYAN, TOOL_MAGENTA, TOOL_YELLOW, TOOL_WHITE, TOOL_VIDEO});
    // Hidden but still grouped, so a module or panel mode that comes from elsewhere finds a button
    // to check in Update.
    for (const int nID : {SEPARATOR_MODULE, TOOL_MODULE, TOOL_PANEL})
        GetTool(nID)->hide();
}

void COSCMToolBar::InitConnect()
{
    // Connected to clicked rather than toggled, so the setChecked calls in Update do not come back
    // as user choices.
    for (int nID = TOOL_COMMIT; nID <= TOOL_WHITE; ++nID)
        connect(m_mapButtons[nID], &QAbstractButton::clicked, this, [this, nID] { DealButton(nID); });
    connect(m_mapButtons[TOOL_VIDEO], &QAbstractButton::pressed, this, [this] { ShowVideo(true); });
    connect(m_mapButtons[TOOL_VIDEO], &QAbstractButton::released, this, [this] { ShowVideo(false); });
}

void COSCMToolBar::RetranslateUi()
{
    CBaseToolBar::RetranslateUi();
    m_pTitleLabel->setText(tr("On-screen color management"));
    m_pLayersBtn->SetText(tr("Layers"));
    m_pLayersBtn->setToolTip(tr("Manage layers"));
}

void COSCMToolBar::Update()
{
    if (g_pRuntimeControl->GetCurrentView() != CUi::VIEW_OSCM)
        return;
    const CToolBarData* pData = CToolBarData::GetInstance();
    m_mapButtons[TOOL_COMMIT]->setEnabled(pData->IsOSCMChanged());

    const int nModeButton = SelectModeToButton(pData->GetOSCMSelectMode());
    m_mapButtons[nModeButton]->setChecked(true);
    CCanvasViewData::GetInstance()->SetOSCMSelectMode(ButtonToSelectMode(nModeButton));

    const int nColor = pData->GetOSCMColor();
    m_mapButtons[ColorToButton(nColor)]->setChecked(true);
    m_mapButtons[TOOL_VIDEO]->setChecked(nColor == OSCM_COLOR_VIDEO);
}

void COSCMToolBar::ShowVideo(bool bOn)
{
    m_mapButtons[TOOL_VIDEO]->setChecked(bOn);
    // Goes straight to the control, so the recorded colour stays the one to return to.
    if (bOn)
        g_pOSCMControl->SetColor(OSCM_COLOR_VIDEO);
    else
        ApplyCheckedColor();
}

void COSCMToolBar::PropertyToTool(int /*nProperty*/, const QVariant& value)
{
    ShowVideo(value.toBool());
}

void COSCMToolBar::ApplyCheckedColor()
{
    // The colour group has at most one checked button, and DealButton ignores unchecked ones, so
    // no more than one colour is applied.
    for (int nID = TOOL_RED; nID <= TOOL_WHITE; ++nID)
        DealButton(nID);
}

// Commit and discard act on any click; the rest act only while checked. A checked id up to
// TOOL_PANEL, 10, is a mode; one above it is a colour, so TOOL_GREEN, 12, falls through to
// ApplyColor.
void COSCMToolBar::DealButton(int nID)
{
    if (nID == TOOL_COMMIT)
        Commit();
    else if (nID == TOOL_DISCARD)
        Discard();
    else if (m_mapButtons[nID]->isChecked() && nID <= TOOL_PANEL)
        ApplySelectMode(ButtonToSelectMode(nID));
    else if (m_mapButtons[nID]->isChecked())
        ApplyColor(GetToolRow(nID).nValue);
}

bool COSCMToolBar::Confirm(const QString& strQuestion)
{
    return CMessageBox::warning(nullptr, tr("Exit OSCM mode"), strQuestion,
                                CMessageBox::BUTTON_OK | CMessageBox::BUTTON_CANCEL,
                                CMessageBox::BUTTON_OK) == CMessageBox::BUTTON_OK;
}

void COSCMToolBar::Commit()
{
    if (Confirm(tr("Are you sure you want to commit On-screen color management mode changes? This action cannot be "
                   "undone.")))
        EndMode(true);
}

void COSCMToolBar::Discard()
{
    // With nothing changed there is nothing to lose, so the question is skipped.
    if (!CToolBarData::GetInstance()->IsOSCMChanged() ||
        Confirm(tr("Are you sure you want to discard On-screen color management mode changes? This action cannot be "
                   "undone.")))
        EndMode(false);
}

void COSCMToolBar::keyPressEvent(QKeyEvent* event)
{
    DealVideoKey(*event);
    CBaseToolBar::keyPressEvent(event);
}

void COSCMToolBar::keyReleaseEvent(QKeyEvent* event)
{
    DealVideoKey(*event);
    CBaseToolBar::keyReleaseEvent(event);
}

void COSCMToolBar::DealVideoKey(const QKeyEvent& event)
{
    // A held key repeats, which sends further press and release events; taking those would make
    // the panels flicker between video and colour.
    if (event.key() != Qt::Key_V || event.isAutoRepeat())
        return;
    m_bVideoKeyHeld = event.type() == QEvent::KeyPress;
    ShowVideo(m_bVideoKeyHeld);
}

// Clearing the flag in the same step that reads it restores the colour once, and losing focus
// without V held changes nothing.
void COSCMToolBar::focusOutEvent(QFocusEvent* event)
{
    // The key's release would go to another widget.
    if (std::exchange(m_bVideoKeyHeld, false))
        ShowVideo(false);
    CBaseToolBar::focusOutEvent(event);
}

void COSCMToolBar::showEvent(QShowEvent* event)
{
    g_pOSCMControl->SetOSCMMode(true, false);
    g_pOSCMControl->SetOSCMViewVisible(true);
    // Update checks the buttons without emitting clicked, so the colour has to be sent separately.
    // The order matters: ApplyCheckedColor reads the state that Update has just set.
    Update();
    ApplyCheckedColor();
    CBaseToolBar::showEvent(event);
    // NoFocus only bars clicks and Tab; an explicit setFocus still works and lets V reach
    // keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}
