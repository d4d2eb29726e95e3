/*
 * Loads the canvas's size, frame rate and preset into the dialog and writes the user's choice back
 * through g_pCanvasControl. A preset is applied at once by SelectPreset, while typed values wait
 * behind the OK button until ApplyCustomSize takes them. Both ways compare the state before and
 * after, so that a real change becomes one undo step.
 */
#include "PropertySettingDlg.h"

#include "CanvasControl.h"
#include "DropDownCombox.h"
#include "History.h"
#include "WidgetTools.h"

#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <tuple>

namespace {

/// The canvas's size, frame rate and preset.
std::tuple<QSize, double, int> ReadSize()
{
    return {g_pCanvasControl->GetCanvasRect().size(), g_pCanvasControl->GetFrameRate(),
            g_pCanvasControl->GetSizePreset()};
}

/// A choice that leaves all as it was would make an undo step that seems to do nothing.
void RecordSizeChange(const std::tuple<QSize, double, int>& before)
{
    if (ReadSize() != before)
        RecordOperation(OPERATE_CANVAS_SIZE);
}

void ApplySize(QSize size, double dFrameRate)
{
    const auto before = ReadSize();
    g_pCanvasControl->SetFrameRate(dFrameRate);
    g_pCanvasControl->SetCanvasSize(size);
    RecordSizeChange(before);
}

} // namespace

void CPropertySettingDlg::RefreshSize()
{
    const SCanvasSizeInfo info = g_pCanvasControl->GetCanvasSizeInfo();
    const int nPreset = g_pCanvasControl->GetSizePreset();
    RebuildPresetMenu(info.presets, nPreset);
    SelectPreset(nPreset, true);
    // SelectPreset has just shown the buttons for a custom size; with nothing edited yet, they are
    // hidden again.
    ShowSizeButtons(false);

    // Filling the fields must not count as an edit, so their signals are held back to the end of
    // the function and ShowPixelCounts is called directly.
    const QSignalBlocker widthBlocker(m_pWidthSpin);
    const QSignalBlocker heightBlocker(m_pHeightSpin);
    const QSignalBlocker frameRateBlocker(m_pFrameRateSpin);
    const QRect canvas = g_pCanvasControl->GetCanvasRect();
    // The range comes first, because setValue clips to it: with an old maximum of 1000, a canvas
    // 2000 wide would show as 1000.
    m_pWidthSpin->setRange(kMinCanvasSide, info.nMaxWidth);
    m_pWidthSpin->setValue(canvas.width());
    m_pHeightSpin->setRange(kMinCanvasSide, info.nMaxHeight);
    m_pHeightSpin->setValue(canvas.height());
    m_pFrameRateSpin->setValue(g_pCanvasControl->GetFrameRate());
    ShowPixelCounts();
}

void CPropertySettingDlg::RebuildPresetMenu(const std::vector<int>& presets, int nCurrent)
{
    QMenu* pMenu = m_pPresetCombox->menu();
    for (QAction* pAction : qAsConst(m_mapPresetAction)) {
        // The deletion below waits for the event loop, so the action has to leave the menu now.
        pMenu->removeAction(pAction);
        pAction->deleteLater(); // choosing Custom leads here from within its action's signal
    }
    m_mapPresetAction.clear();

    for (const int nPreset : presets) {
        const int nIndex = m_mapPresetAction.size();
        auto* pAction = new QAction(g_pCanvasControl->GetSizePresetName(nPreset), this);
        m_mapPresetAction.insert(nIndex, pAction);
        pMenu->addAction(pAction);
        connect(pAction, &QAction::triggered, this, [this, nPreset] { SelectPreset(nPreset, false); });
        if (nPreset == nCurrent)
            m_pPresetCombox->SetCurrentIndex(nIndex, true);
    }
}

void CPropertySettingDlg::SelectPreset(int nPreset, bool bRefreshOnly)
{
    const bool bCustom = nPreset == kCustomSizePreset;
    ShowSizeButtons(bCustom);
    m_pOkBtn->setEnabled(false);
    m_pSizeArea->setVisible(bCustom);
    setFixedHeight(bCustom ? kCustomHeight : kPresetHeight);
    if (bRefreshOnly)
        return;

    const auto before = ReadSize();
    g_pCanvasControl->SetSizePreset(nPreset);
    if (!bCustom) {
        g_pCanvasControl->SetFrameRate(g_pCanvasControl->GetPresetFrameRate(nPreset));
        g_pCanvasControl->SetCanvasSize(g_pCanvasControl->GetPresetSize(nPreset));
    }
    RecordSizeChange(before);
    // The fields may still hold older values, as choosing a preset does not touch them.
    // RefreshSize loads the current ones and calls back with bRefreshOnly set, which ends the
    // recursion.
    if (bCustom)
        RefreshSize();
}

void CPropertySettingDlg::DealSizeEdit()
{
    ShowSizeButtons(true);
    // A count equal to the budget is allowed, which agrees with the test in ShowPixelCounts.
    m_pOkBtn->setEnabled(GetPixelCount() <= GetPixelBudget());
    ShowPixelCounts();
}

void CPropertySettingDlg::ApplyCustomSize()
{
    ShowSizeButtons(false);
    ApplySize({m_pWidthSpin->value(), m_pHeightSpin->value()}, m_pFrameRateSpin->value());
}

void CPropertySettingDlg::ShowSizeButtons(bool bShow)
{
    m_pOkBtn->setVisible(bShow);
    m_pCancelBtn->setVisible(bShow);
}

void CPropertySettingDlg::ShowPixelCounts()
{
    const qint64 nCount = GetPixelCount();
    const qint64 nBudget = GetPixelBudget();
    m_pMaxPixelLabel->setText(QLocale().toString(nBudget) + tr(" Pixels max"));
    m_pPixelLabel->setText(QLocale().toString(nCount) + tr(" Pixels"));
    m_pPixelLabel->setObjectName(nCount > nBudget ? "RedText" : "");
    // Qt does not apply a style sheet anew just because an object name has changed.
    Repolish(m_pPixelLabel);
}

qint64 CPropertySettingDlg::GetPixelCount() const
{
    // Widened before the product: 65536 times 32768 is 2^31, one more than a 32-bit int can hold.
    return qint64{m_pWidthSpin->value()} * m_pHeightSpin->value();
}

// Goes by the frame rate in the field, applied or not, so the budget follows an edit at once.
qint64 CPropertySettingDlg::GetPixelBudget() const
{
    return g_pCanvasControl->GetMaxPixelCount(m_pFrameRateSpin->value());
}
