#pragma once

#include "BaseToolBar.h"

class CToolBarData;

/// The toolbar of the colour gamut view: exit, undo and redo, zoom, the standard gamuts and the processor's test
/// pattern.
class CDynamicToolBar : public CBaseToolBar
{
    Q_OBJECT

public:
    enum EnToolID
    {
        TOOL_EXIT,
        TOOL_UNDO,
        TOOL_REDO,
        TOOL_ZOOM_OUT,
        TOOL_ZOOM_IN,
        TOOL_ZOOM_FIT,
        TOOL_STANDARD_GAMUT,
        TOOL_RED,
        TOOL_GREEN,
        TOOL_BLUE,
        TOOL_CYAN,
        TOOL_MAGENTA,
        TOOL_YELLOW,
        TOOL_WHITE,
        TOOL_VIDEO,
        SEPARATOR_HISTORY,
        SEPARATOR_VIDEO,
    };

    explicit CDynamicToolBar(QWidget* parent);

    void DealButton(int nID);

public slots:
    void UpdateUndoRedo();
    /// The checked buttons follow the test pattern and the standard gamut setting.
    void RefreshControl();

protected:
    void RetranslateUi() override;
    void InitCustomUi() override;
    void AddCustomWidgets(QHBoxLayout* pLayout) override;
    QList<int> GetButtonIDs() const override;
    QList<int> GetSeparatorIDs() const override;
    QString GetToolTip(int nID) const override;
    QString GetIconPath(int nID) const override;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitConnect();
    void SetExitTexts();

    CToolBarData* const m_pToolBarData;
    CIconTextHorButton* m_pExitButton = nullptr;
};
