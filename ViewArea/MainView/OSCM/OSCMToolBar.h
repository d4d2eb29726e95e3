#pragma once

#include "BaseToolBar.h"

#include <QVariant>

class QLabel;

/// The toolbar of the colour management view. Showing it starts the mode, and its first two buttons end it. The others
/// choose what the view selects and what the panels show; they mirror the runtime control through CToolBarData.
class COSCMToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    enum EnToolID
    {
        TOOL_COMMIT = 1,
        TOOL_DISCARD,
        TOOL_ALL_SEAM,
        TOOL_HOR_SEAM,
        TOOL_VER_SEAM,
        TOOL_ALL_EDGE,
        TOOL_HOR_EDGE,
        TOOL_VER_EDGE,
        TOOL_MODULE,
        TOOL_PANEL,
        TOOL_RED,
        TOOL_GREEN,
        TOOL_BLUE,
        TOOL_CYAN,
        TOOL_MAGENTA,
        TOOL_YELLOW,
        TOOL_WHITE,
        TOOL_VIDEO,
        SEPARATOR_MODULE,
        SEPARATOR_COLOR,
    };

    explicit COSCMToolBar(QWidget* parent);

public slots:
    /// Mirrors the state that CToolBarData holds.
    void Update();
    /// The panels show the video, or the checked colour again.
    void ShowVideo(bool bOn);
    /// For the host: shows the video while the value is true.
    void PropertyToTool(int nProperty, const QVariant& value = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void RetranslateUi() override;
    void InitCustomUi() override;
    void AddCustomWidgets(QHBoxLayout* pLayout) override;
    QList<int> GetButtonIDs() const override;
    QList<int> GetSeparatorIDs() const override { return {SEPARATOR_MODULE, SEPARATOR_COLOR}; }
    QString GetToolTip(int nID) const override;
    QString GetIconPath(int nID) const override;

private:
    static int ButtonToSelectMode(int nID);
    static int SelectModeToButton(int nMode);
    static int ColorToButton(int nColor);

    void InitChoiceButton(int nID);
    void GroupButtons(int nFirstID, int nLastID);
    void InitConnect();
    void DealButton(int nID);
    void ApplyCheckedColor();
    void DealVideoKey(const QKeyEvent& event);

    // These run a dialog, which the toolbar need not outlive.
    static bool Confirm(const QString& strQuestion);
    static void Commit();
    static void Discard();

    QLabel* m_pTitleLabel = nullptr;
    bool m_bVideoKeyHeld = false;
};
