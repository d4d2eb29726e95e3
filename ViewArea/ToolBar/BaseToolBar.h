#pragma once

#include <QMap>
#include <QWidget>

class CIconTextHorButton;
class CLayersSettingDlg;
class CSeparator;
class CToolButton;
class QHBoxLayout;
class QToolButton;
struct SUndoRedoInfo;

/// The frame of every view's toolbar: tool buttons and separators made from the ids that the subclass supplies, the
/// "Layers" button with its pop-up, and the arrow that shows or hides the host's property panel. A subclass's
/// constructor calls InitUi and then InitLayout, so that their virtual calls reach it.
class CBaseToolBar : public QWidget
{
    Q_OBJECT

public:
    /// A separator is this much shorter than its bar.
    static constexpr int kSeparatorInset = 8;

    explicit CBaseToolBar(QWidget* parent);

    /// Called after every change of view.
    virtual void SyncViewButtons() {}

protected:
    static constexpr int kButtonSize = 28;
    static constexpr int kIconSize = 18;

    virtual void RetranslateUi();
    virtual void InitCustomUi() {}
    virtual void AddCustomWidgets(QHBoxLayout* /*pLayout*/) {}
    virtual QList<int> GetButtonIDs() const { return {}; }
    virtual QList<int> GetSeparatorIDs() const { return {}; }
    virtual QString GetToolTip(int /*nID*/) const { return {}; }
    virtual QString GetIconPath(int /*nID*/) const { return {}; }

    void InitUi();
    void InitLayout();
    /// Adds the tool buttons and separators with these ids, in order.
    void AddTools(QHBoxLayout* pLayout, std::initializer_list<int> ids);
    /// Gives every tool button the usual size.
    void SetButtonSizes();
    void ShowUndoRedo(int nUndoID, int nRedoID, const SUndoRedoInfo& info);
    /// The tool button or separator with that id.
    QWidget* GetTool(int nID) const;
    /// Centres a pop-up under one of the bar's buttons.
    void PlaceBelow(QWidget* pPopup, const QWidget* pButton) const;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QMap<int, CToolButton*> m_mapButtons;
    QMap<int, CSeparator*> m_mapSeparators;
    QToolButton* m_pArrowBtn = nullptr;
    CIconTextHorButton* m_pLayersBtn = nullptr;
    CLayersSettingDlg* m_pLayersDlg = nullptr; ///< made on first use
    bool m_bPropertyExpanded = true;           ///< as of this bar's last show

private:
    void InitConnect();
    void ShowLayersDlg();
    void ToggleProperties();
    void ShowArrow(bool bExpanded);
    void SetOwnToolTips();
};
