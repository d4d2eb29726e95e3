#pragma once

#include "OperateType.h"
#include "ToolBarPopup.h"

#include <QMap>

class CColorDialog;
class CDropDownCombox;
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QToolButton;

/// The canvas properties pop-up: size and frame rate, background image, grid, and whether cabinets can be edited. It
/// reads the controls whenever it is shown. Every edit reaches them at once and is one undo step; only a custom size
/// waits for its OK button.
class CPropertySettingDlg final : public CToolBarPopup
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxImageBytes = 8 * 1024 * 1024;

    explicit CPropertySettingDlg(QWidget* parent);
    ~CPropertySettingDlg() override;

protected:
    bool event(QEvent* event) override;

private:
    static constexpr int kPresetHeight = 492;
    static constexpr int kCustomHeight = 652;
    static constexpr int kMaxHeight = 692;
    static constexpr int kMinCanvasSide = 720;

    // PropertySettingDlgLayout.cpp
    void InitUi();
    void InitSizeUi();
    void InitBackgroundUi();
    void InitGridUi();
    void InitLayout();
    void InitSizeAreaLayout();
    void RetranslateUi() override;

    // PropertySettingDlgSize.cpp
    void RefreshSize();
    void RebuildPresetMenu(const std::vector<int>& presets, int nCurrent);
    void SelectPreset(int nPreset, bool bRefreshOnly);
    void DealSizeEdit();
    void ApplyCustomSize();
    void ShowSizeButtons(bool bShow);
    void ShowPixelCounts();
    qint64 GetPixelCount() const;
    qint64 GetPixelBudget() const;

    // PropertySettingDlg.cpp
    void InitConnect();
    void Refresh();
    void RefreshBackground();
    bool ApplyBackground(EnOperateType part, const QWidget* pField = nullptr);
    void BrowseImage();
    /// Why the file cannot be the background; empty when it can.
    static QString FindImageProblem(const QString& strPath);
    void SetImage(const QString& strPath);
    void ShowAs(Qt::WindowType type);
    void RefreshGrid();
    bool ApplyGrid(bool bColor);
    void ShowGridColor(const QColor& color);
    void ShowColorDialog();
    void DealColorHide();
    void OpenGridColorEdit();
    void CloseGridColorEdit(bool bRecord);
    static QColor ReadGridColor();
    void RefreshCabinetEdit();

    CColorDialog* m_pColorDialog = nullptr; ///< made on first use
    bool m_bUpdating = false;
    bool m_bBrowsing = false;
    QString m_strImagePath; ///< as last chosen here, which need not be the control's
    QColor m_colorGrid;
    QColor m_colorGridShown;       ///< in the controls before the colour dialog applied its first colour
    bool m_bColorEditOpen = false; ///< the dialog has applied a colour that is not yet recorded

    QLabel* m_pTitleLabel = nullptr;
    QWidget* m_pBackArea = nullptr;

    QLabel* m_pSizeTitle = nullptr;
    CDropDownCombox* m_pPresetCombox = nullptr;
    QMap<int, QAction*> m_mapPresetAction; ///< by index in the menu
    QToolButton* m_pOkBtn = nullptr;
    QToolButton* m_pCancelBtn = nullptr;
    QWidget* m_pSizeArea = nullptr;
    QLabel* m_pWidthLabel = nullptr;
    QLabel* m_pHeightLabel = nullptr;
    QLabel* m_pFrameRateLabel = nullptr;
    QSpinBox* m_pWidthSpin = nullptr;
    QSpinBox* m_pHeightSpin = nullptr;
    QDoubleSpinBox* m_pFrameRateSpin = nullptr;
    QLabel* m_pPixelLabel = nullptr;
    QLabel* m_pMaxPixelLabel = nullptr;
    QLabel* m_pSeparator1 = nullptr;

    QLabel* m_pBackgroundTitle = nullptr;
    QCheckBox* m_pShowCheck = nullptr;
    QLabel* m_pFileLabel = nullptr;
    QPushButton* m_pBrowseBtn = nullptr;
    QPushButton* m_pClearBtn = nullptr;
    QLabel* m_pScaleLabel = nullptr;
    QDoubleSpinBox* m_pScaleSpin = nullptr;
    QLabel* m_pScaleUnitLabel = nullptr;
    QLabel* m_pXLabel = nullptr;
    QLabel* m_pYLabel = nullptr;
    QSpinBox* m_pXSpin = nullptr;
    QSpinBox* m_pYSpin = nullptr;
    QLabel* m_pSeparator2 = nullptr;

    QLabel* m_pGridTitle = nullptr;
    QLabel* m_pColorLabel = nullptr;
    QLabel* m_pSpacingLabel = nullptr;
    QPushButton* m_pColorBtn = nullptr;
    QSpinBox* m_pSpacingSpin = nullptr;
    QLabel* m_pSeparator3 = nullptr;

    QCheckBox* m_pCabinetEditCheck = nullptr;
};
