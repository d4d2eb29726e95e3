#pragma once

#include "ToolBarPopup.h"

#include <QModelIndex>

class CLayerTreeWidget;
class CSeparator;
class QCheckBox;
class QToolButton;

/// The layers pop-up: the layer tree under the "All" eye and the buttons that add and delete a layer. It reads the
/// controls whenever it is shown; every action reaches them at once and is one undo step.
class CLayersSettingDlg final : public CToolBarPopup
{
    Q_OBJECT

public:
    explicit CLayersSettingDlg(QWidget* parent);

    void Refresh();
    /// The height, the buttons and the "All" box follow the control's layers.
    void RefreshState();

protected:
    bool event(QEvent* event) override;

private:
    void InitUi();
    void InitLayout();
    void RetranslateUi() override;
    void InitConnect();

    void DealShowAll();
    void AddLayer();
    void DeleteLayer();
    bool ConfirmDeletion();
    void UpdateLayerOrder();
    QModelIndexList GetRows() const;

    QLabel* m_pTitleLabel = nullptr;
    CSeparator* m_pSeparator = nullptr;
    QLabel* m_pToolLabel = nullptr;
    QCheckBox* m_pAllBox = nullptr;
    QToolButton* m_pAddBtn = nullptr;
    QToolButton* m_pDeleteBtn = nullptr;
    QWidget* m_pBackArea = nullptr;
    CLayerTreeWidget* m_pLayerTree = nullptr;
};
