/*
 * Builds a tool bar from one table indexed by tool ID and sends each click through DealButton(),
 * which picks the receiver by single IDs and ranges of them: the undo history, the view by signal,
 * or the test pattern control. The rows of the table and the order of the IDs must therefore
 * change together. Escape and the zoom keys end in the same calls as the buttons. RefreshControl()
 * reads the checked states back from the controls, among other times whenever the bar is shown.
 */
#include "DynamicToolBar.h"

#include "ConfigControl.h"
#include "DynamicKeys.h"
#include "History.h"
#include "IconTextHorButton.h"
#include "PrcOtherControl.h"
#include "RuntimeControl.h"
#include "ToolBarData.h"
#include "ToolButton.h"
#include "ViewAreaSignalsManage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

struct STool
{
    const char* pszIcon;
    const char* pszToolTip;
    int nValue = 0; ///< the EnDynamicAction of a view button, the EnTestPatternColor of a colour button
};

/// By EnToolID.
constexpr STool kTools[] = {
    {"toolbar/exit", QT_TRANSLATE_NOOP("CDynamicToolBar", "Exit dynamic color gamut")},
    {"toolbar/undo", nullptr},
    {"toolbar/redo", nullptr},
    {"toolbar/zoomOut", QT_TRANSLATE_NOOP("CDynamicToolBar", "Zoom out"), DYNAMIC_ZOOM_OUT},
    {"toolbar/zoomIn", QT_TRANSLATE_NOOP("CDynamicToolBar", "Zoom in"), DYNAMIC_ZOOM_IN},
    {"toolbar/zoomtofit", QT_TRANSLATE_NOOP("CDynamicToolBar", "Zoom to fit"), DYNAMIC_ZOOM_FIT},
    {"toolbar/dyna", QT_TRANSLATE_NOOP("CDynamicToolBar", "Show standard gamuts"), DYNAMIC_STANDARD_GAMUT},
    {"OSCM/red/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to red"), TEST_PATTERN_RED},
    {"OSCM/green/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to green"), TEST_PATTERN_GREEN},
    {"OSCM/blue/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to blue"), TEST_PATTERN_BLUE},
    {"OSCM/cyan/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to cyan"), TEST_PATTERN_CYAN},
    // Existing translations are keyed by this spelling.
    {"OSCM/magenta/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to megenta"), TEST_PATTERN_MAGENTA},
    {"OSCM/yellow/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to yellow"), TEST_PATTERN_YELLOW},
    {"OSCM/white/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Set output to white"), TEST_PATTERN_WHITE},
    {"OSCM/video/normal", QT_TRANSLATE_NOOP("CDynamicToolBar", "Show video")},
};

bool IsTool(int nID)
{
    // IDs outside the table get an empty tip and icon path instead of a read past its end.
    return nID >= 0 && nID < static_cast<int>(std::size(kTools));
}

void SendToView(int nAction)
{
    emit CViewAreaSignalsManage::GetInstance()->SignalDynamicView(nAction);
}

} // namespace

CDynamicToolBar::CDynamicToolBar(QWidget* parent)
    : CBaseToolBar(parent)
    , m_pToolBarData(CToolBarData::GetInstance())
{
    // A click on the bar gives it the focus, and with it the keys that keyPressEvent() handles.
    setFocusPolicy(Qt::ClickFocus);
    InitUi();
    InitLayout();
    // Last, since the buttons that it connects must exist by then.
    InitConnect();
}

void CDynamicToolBar::DealButton(int nID)
{
    if (nID == TOOL_EXIT) {
        LeaveDynamicView();
    } else if (nID == TOOL_UNDO) {
        UndoOperation();
    } else if (nID == TOOL_REDO) {
        RedoOperation();
    } else if (nID >= TOOL_ZOOM_OUT && nID <= TOOL_STANDARD_GAMUT) {
        // The range covers zoom out, zoom in, fit and the standard gamuts, whose rows carry an
        // EnDynamicAction.
        SendToView(kTools[nID].nValue);
    } else if (nID >= TOOL_RED && nID <= TOOL_WHITE) {
        g_pPrcOtherControl->SetTestPatternColor(kTools[nID].nValue); // first, or the wall flashes the last colour
        g_pPrcOtherControl->SetTestPattern(true);
    } else if (nID == TOOL_VIDEO) {
        g_pPrcOtherControl->SetTestPattern(false);
    }
}

void CDynamicToolBar::UpdateUndoRedo()
{
    ShowUndoRedo(TOOL_UNDO, TOOL_REDO, m_pToolBarData->GetUndoRedoInfo());
}

void CDynamicToolBar::RefreshControl()
{
    // setChecked() does not emit clicked(), so nothing here goes back to the controls through
    // DealButton().
    m_mapButtons[TOOL_STANDARD_GAMUT]->setChecked(g_pConfigControl->IsShowStandardGamut());
    if (!g_pPrcOtherControl->IsTestPattern()) {
        m_mapButtons[TOOL_VIDEO]->setChecked(true);
        return;
    }
    const int nColor = g_pPrcOtherControl->GetTestPatternColor();
    // A colour that has no button here leaves the checked button as it was.
    for (int nID = TOOL_RED; nID <= TOOL_WHITE; ++nID) {
        if (kTools[nID].nValue == nColor)
            m_mapButtons[nID]->setChecked(true);
    }
}

void CDynamicToolBar::RetranslateUi()
{
    SetExitTexts();
    CBaseToolBar::RetranslateUi();
    // The table has no tips for these two: their texts change at run time and come from the
    // runtime control.
    m_mapButtons[TOOL_UNDO]->setToolTip(g_pRuntimeControl->GetUndoText());
    m_mapButtons[TOOL_REDO]->setToolTip(g_pRuntimeControl->GetRedoText());
}

void CDynamicToolBar::InitCustomUi()
{
    m_pLayersBtn->hide();
    m_pExitButton = new CIconTextHorButton(this);
    m_pExitButton->SetIcon(GetIconPath(TOOL_EXIT));
    SetExitTexts();

    // Outside the group below, so it toggles on its own, while checking one of the eight outputs
    // unchecks the others.
    m_mapButtons[TOOL_STANDARD_GAMUT]->setCheckable(true);
    auto* pOutputGroup = new QButtonGroup(this);
    for (int nID = TOOL_RED; nID <= TOOL_VIDEO; ++nID) {
        m_mapButtons[nID]->setCheckable(true);
        pOutputGroup->addButton(m_mapButtons[nID]);
    }
    SetButtonSizes();
}

void CDynamicToolBar::AddCustomWidgets(QHBoxLayout* pLayout)
{
    pLayout->addWidget(m_pExitButton);
    AddTools(pLayout, {TOOL_UNDO, TOOL_REDO, SEPARATOR_HISTORY, TOOL_ZOOM_OUT, TOOL_ZOOM_IN, TOOL_ZOOM_FIT,
                       TOOL_STANDARD_GAMUT});
    // The stretch pushes the output buttons to the far end of the bar.
    pLayout->addStretch();
    AddTools(pLayout, {TOOL_RED, TOOL_GREEN, TOOL_BLUE, TOOL_CYAN, TOOL_MAGENTA, TOOL_YELLOW, TOOL_WHITE,
                       SEPARATOR_VIDEO, TOOL_VIDEO});
}

QList<int> CDynamicToolBar::GetButtonIDs() const
{
    QList<int> ids;
    // Exit is left out: it has a button of its own, created and connected separately.
    for (int nID = TOOL_UNDO; nID <= TOOL_VIDEO; ++nID)
        ids.append(nID);
    return ids;
}

QList<int> CDynamicToolBar::GetSeparatorIDs() const
{
    return {SEPARATOR_HISTORY, SEPARATOR_VIDEO};
}

QString CDynamicToolBar::GetToolTip(int nID) const
{
    // tr() looks the text up in the context of this class, the one that the table marks its tips
    // with.
    return IsTool(nID) && kTools[nID].pszToolTip ? tr(kTools[nID].pszToolTip) : QString();
}

QString CDynamicToolBar::GetIconPath(int nID) const
{
    // TOOL_ZOOM_OUT, for example, gives :/image/toolbar/zoomOut.svg.
    return IsTool(nID) ? QStringLiteral(":/image/%1.svg").arg(kTools[nID].pszIcon) : QString();
}

void CDynamicToolBar::keyPressEvent(QKeyEvent* event)
{
    CBaseToolBar::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        DealButton(TOOL_EXIT);
    else if (const auto action = GetDynamicAction(*event))
        SendToView(*action);
}

void CDynamicToolBar::showEvent(QShowEvent* event)
{
    CBaseToolBar::showEvent(event);
    RefreshControl();
    UpdateUndoRedo();
}

void CDynamicToolBar::InitConnect()
{
    connect(m_pExitButton, &QAbstractButton::clicked, this, [this] { DealButton(TOOL_EXIT); });
    // The ID is captured by value, as the iterator has moved on by the time of a click.
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it)
        connect(it.value(), &QAbstractButton::clicked, this, [this, nID = it.key()] { DealButton(nID); });
}

void CDynamicToolBar::SetExitTexts()
{
    m_pExitButton->SetText(tr("Exit"));
    m_pExitButton->setToolTip(GetToolTip(TOOL_EXIT));
}
