#pragma once

#include "BaseToolBar.h"
#include "UiTypes.h"

#include <QKeySequence>

class CHealthPushButton;
class CHealthToolBarArea;
class CPropertySettingDlg;
class CSpecialPushButton;
class CToolBarData;
class QPushButton;

/// The main toolbar, above the canvas, online and health views. It switches between those three, offers the canvas's
/// tools as the menu codes that the canvas executes, and carries the health categories. It keeps no state of its own:
/// what it shows comes from the runtime control and CToolBarData.
class CCanvasToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    enum EnToolID
    {
        TOOL_UNDO,
        TOOL_REDO,
        TOOL_ADD_CABINET,
        TOOL_EDIT_TOPOLOGY,
        TOOL_CLEAR_TOPOLOGY,
        TOOL_ZOOM_OUT,
        TOOL_ZOOM_IN,
        TOOL_ZOOM_ORIGINAL,
        TOOL_ZOOM_FIT,
        TOOL_ZOOM_SELECTION,
        TOOL_NAVIGATOR,
        SEPARATOR_HISTORY,
        SEPARATOR_ADD,
        SEPARATOR_TOPOLOGY,
        SEPARATOR_ZOOM,
    };

    explicit CCanvasToolBar(QWidget* parent);

    void SyncViewButtons() override;

signals:
    void SetView(CUi::EnViewID viewID);
    void ShowCanvasTip(CUi::EnCanvasTip tip);
    void DealMenuBarSignal(int nAction);

public slots:
    void UpdateUndoRedo();
    void UpdateCanvasToolState();
    void UpdateHealthArea();

protected:
    void RetranslateUi() override;
    void InitCustomUi() override;
    void AddCustomWidgets(QHBoxLayout* pLayout) override;
    QList<int> GetButtonIDs() const override;
    QList<int> GetSeparatorIDs() const override;
    QString GetToolTip(int nID) const override;
    QString GetIconPath(int nID) const override;

    void keyPressEvent(QKeyEvent* event) override;

private:
    // CanvasToolBar.cpp
    void InitViewButtons();
    void InitConnect();
    void DealButton(int nID);
    void ShowPropertyDlg();
    static QString GetStatusTip(int nID);
    static QKeySequence GetShortcut(int nID);

    // CanvasToolBarState.cpp
    void SwitchView(CUi::EnViewID viewID, EnRuntimePage page);
    void RefreshToolState();
    void ShowTools(bool bOnCanvas, bool bAdding);
    void EnableTools();

    // CanvasToolBarAdding.cpp
    void StartAdding();
    void ExitAdding();
    void EscapeAdding();

    // CanvasToolBarModes.cpp
    void InitModeMenu();
    void ShowMode(int nMode);
    void SetMode(int nMode);

    CToolBarData* m_pToolBarData;
    QPushButton* m_pCanvasBtn = nullptr;
    QPushButton* m_pOnlineBtn = nullptr;
    CHealthPushButton* m_pHealthBtn = nullptr;
    CIconTextHorButton* m_pExitBtn = nullptr;
    CSpecialPushButton* m_pModeBtn = nullptr;
    CIconTextHorButton* m_pPropertyBtn = nullptr;
    CPropertySettingDlg* m_pPropertyDlg = nullptr; ///< made on first use
    CHealthToolBarArea* m_pHealthArea = nullptr;
};
