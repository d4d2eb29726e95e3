#include "PropertySettingDlg.h"

#include "CanvasControl.h"
#include "ColorDialog.h"
#include "History.h"
#include "MessageBox.h"
#include "WidgetTools.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <tuple>

namespace {

/// A small file can unpack to gigabytes.
constexpr qint64 kMaxImagePixels = qint64{16384} * 8192;
constexpr double kUnscaled = 1.0;

constexpr char kImageFilter[] = "Image File(*.png *.jpg *.gif)";
constexpr char kColorButtonStyle[] =
    "QPushButton{background-color:rgba(%1, %2, %3, %4);border-radius:4px;border:2px groove rgb(180,180,180);"
    "border-style:outset;}QPushButton:hover{border-radius:4px;border:2px groove white;border-style:outset;}";

template <class TSpinBox, class TValue>
void ShowBackgroundValue(TSpinBox* pSpinBox, TValue value, bool bEnabled)
{
    const QSignalBlocker blocker(pSpinBox);
    pSpinBox->template findChild<QLineEdit*>()->setCursorPosition(-1); // drops the text's selection
    pSpinBox->setEnabled(bEnabled);
    pSpinBox->setValue(value);
}

/// Taken in as if the box were left; a number typed for a project that has been closed is dropped.
void KeepTypedNumberOpen(QAbstractSpinBox* pSpinBox)
{
    SetOpenEdit(pSpinBox, [pBox = QPointer<QAbstractSpinBox>(pSpinBox)](bool bRecord) {
        if (!pBox)
            return;
        if (bRecord) {
            pBox->interpretText();
            return;
        }
        const QSignalBlocker blocker(pBox);
        pBox->setProperty("value", pBox->property("value")); // shows the value again
    });
}

} // namespace

CPropertySettingDlg::CPropertySettingDlg(QWidget* parent)
    : CToolBarPopup(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(kPresetHeight);
    setMaximumHeight(kMaxHeight);
    InitUi();
    InitLayout();
    InitConnect();
    RetranslateUi();
}

/// The dialog's own teardown takes the focus from a spin box, which then announces a typed number to this
/// half-destroyed pop-up; the number has been recorded already if it was open.
CPropertySettingDlg::~CPropertySettingDlg()
{
    for (const QObject* pSpinBox : findChildren<QAbstractSpinBox*>())
        disconnect(pSpinBox, nullptr, this, nullptr);
}

bool CPropertySettingDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_bBrowsing)
        Refresh();
    else if (event->type() == QEvent::Hide && m_pColorDialog)
        m_pColorDialog->hide();
    return CToolBarPopup::event(event);
}

void CPropertySettingDlg::InitConnect()
{
    const auto clicked = &QAbstractButton::clicked;
    const auto intChanged = qOverload<int>(&QSpinBox::valueChanged);
    const auto doubleChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    const auto editBackground = [this](EnOperateType type, const QWidget* pField) {
        return [this, type, pField] {
            if (m_bUpdating)
                return; // the fields are only following the controls
            if (ApplyBackground(type, pField))
                RecordOperation(type);
        };
    };

    // These record every value that they announce, so a typed number counts only once it is complete: on Enter, on
    // leaving the box, or before anything else changes the controls.
    for (auto* pSpinBox : std::initializer_list<QAbstractSpinBox*>{m_pScaleSpin, m_pXSpin, m_pYSpin, m_pSpacingSpin}) {
        pSpinBox->setKeyboardTracking(false);
        connect(pSpinBox->findChild<QLineEdit*>(), &QLineEdit::textEdited, pSpinBox,
                [pSpinBox] { KeepTypedNumberOpen(pSpinBox); });
    }

    connect(m_pOkBtn, clicked, this, &CPropertySettingDlg::ApplyCustomSize);
    connect(m_pCancelBtn, clicked, this, &CPropertySettingDlg::RefreshSize);
    connect(m_pWidthSpin, intChanged, this, &CPropertySettingDlg::DealSizeEdit);
    connect(m_pHeightSpin, intChanged, this, &CPropertySettingDlg::DealSizeEdit);
    connect(m_pFrameRateSpin, doubleChanged, this, &CPropertySettingDlg::DealSizeEdit);

    connect(m_pShowCheck, clicked, this, editBackground(OPERATE_BACKGROUND_SHOW, m_pShowCheck));
    connect(m_pBrowseBtn, clicked, this, &CPropertySettingDlg::BrowseImage);
    connect(m_pClearBtn, clicked, this, [this] { SetImage({}); });
    connect(m_pScaleSpin, doubleChanged, this, editBackground(OPERATE_BACKGROUND_SCALE, m_pScaleSpin));
    connect(m_pXSpin, intChanged, this, editBackground(OPERATE_BACKGROUND_OFFSET, m_pXSpin));
    connect(m_pYSpin, intChanged, this, editBackground(OPERATE_BACKGROUND_OFFSET, m_pYSpin));

    connect(m_pColorBtn, clicked, this, &CPropertySettingDlg::ShowColorDialog);
    connect(m_pSpacingSpin, intChanged, this, [this] {
        if (m_bUpdating)
            return;
        if (ApplyGrid(false))
            RecordOperation(OPERATE_GRID_SPACING);
    });
    connect(m_pCabinetEditCheck, clicked, this, [](bool bChecked) {
        if (g_pCanvasControl->IsCabinetEditEnabled() == bChecked)
            return; // the host set it meanwhile, before the box heard of it
        g_pCanvasControl->SetCabinetEditEnabled(bChecked);
        RecordOperation(OPERATE_CABINET_EDIT);
    });
}

void CPropertySettingDlg::Refresh()
{
    const QScopedValueRollback updating(m_bUpdating, true);
    RefreshSize();
    RefreshBackground();
    RefreshGrid();
    RefreshCabinetEdit();
}

void CPropertySettingDlg::RefreshBackground()
{
    SCanvasBackground background;
    g_pCanvasControl->GetBackgroundInfo(background);
    const bool bHasImage = !g_pCanvasControl->GetBackgroundImage().isNull();

    // The canvas draws a picture of no scale at its own size; the box would show its top for it.
    const double dDrawnScale = std::isnan(background.dScale) ? kUnscaled : background.dScale;
    ShowBackgroundValue(m_pScaleSpin, dDrawnScale, bHasImage);
    ShowBackgroundValue(m_pXSpin, background.nX, bHasImage);
    ShowBackgroundValue(m_pYSpin, background.nY, bHasImage);
    m_pClearBtn->setEnabled(bHasImage);
    m_pShowCheck->setEnabled(bHasImage);
    m_pShowCheck->setChecked(background.bShow);
}

/// Only the part that the edit of that kind, in that field, changes: an undo or the host may have changed the others
/// since the fields were filled, and the record would take them back too. False when the controls held that already: a
/// field that was behind them can be set to what they hold, and a record would then change nothing.
bool CPropertySettingDlg::ApplyBackground(EnOperateType part, const QWidget* pField)
{
    if (m_bUpdating)
        return false;
    SCanvasBackground background;
    g_pCanvasControl->GetBackgroundInfo(background);
    const SCanvasBackground before = background;
    const bool bFileChanged = part == OPERATE_BACKGROUND_IMAGE || part == OPERATE_BACKGROUND_CLEAR;
    if (bFileChanged) {
        background.bHasFile = !m_strImagePath.isEmpty();
        background.strPath = m_strImagePath.toStdString();
    } else if (part == OPERATE_BACKGROUND_SHOW) {
        background.bShow = m_pShowCheck->isChecked();
    } else if (part == OPERATE_BACKGROUND_SCALE) {
        background.dScale = m_pScaleSpin->value();
    } else if (pField == m_pXSpin) {
        background.nX = m_pXSpin->value();
    } else {
        background.nY = m_pYSpin->value();
    }
    const auto fields = [](const SCanvasBackground& b) {
        return std::tie(b.bShow, b.bHasFile, b.strPath, b.dScale, b.nX, b.nY);
    };
    // A file chosen again is read again; a clear of what an undo or the host cleared already changes nothing.
    const bool bClearedAlready = part == OPERATE_BACKGROUND_CLEAR && !before.bHasFile && before.strPath.empty();
    if ((!bFileChanged && fields(background) == fields(before)) || bClearedAlready)
        return false;
    g_pCanvasControl->SetBackgroundInfo(background, bFileChanged);
    return true;
}

void CPropertySettingDlg::BrowseImage()
{
    const QScopedValueRollback browsing(m_bBrowsing, true);
    ShowAs(Qt::Dialog); // a pop-up would close as soon as the file dialog opens
    const QString strPath = QFileDialog::getOpenFileName(this, tr("Select an image..."), {}, kImageFilter);
    if (!strPath.isEmpty()) {
        const QString strProblem = FindImageProblem(strPath);
        if (strProblem.isEmpty())
            SetImage(strPath);
        else
            CMessageBox::information(this, tr("Background image"), strProblem);
    }
    ShowAs(Qt::Popup);
}

QString CPropertySettingDlg::FindImageProblem(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file cannot be opened.");
    if (file.size() > kMaxImageBytes)
        return tr("Image size exceeds 8 MB.");
    QImageReader reader(strPath);
    if (const QSize size = reader.size(); qint64{size.width()} * size.height() > kMaxImagePixels)
        return tr("The image has too many pixels.");
    if (reader.read().isNull())
        return tr("The file is not an image.");
    return {};
}

void CPropertySettingDlg::SetImage(const QString& strPath)
{
    m_strImagePath = strPath;
    const EnOperateType type = strPath.isEmpty() ? OPERATE_BACKGROUND_CLEAR : OPERATE_BACKGROUND_IMAGE;
    const bool bChanged = ApplyBackground(type);
    RefreshBackground();
    if (bChanged)
        RecordOperation(type);
}

void CPropertySettingDlg::ShowAs(Qt::WindowType type)
{
    setWindowFlags(type | Qt::FramelessWindowHint);
    show();
}

void CPropertySettingDlg::RefreshGrid()
{
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    const QSignalBlocker blocker(m_pSpacingSpin);
    m_pSpacingSpin->setValue(grid.nSpacing);
    ShowGridColor(MakeColor(grid.nRed, grid.nGreen, grid.nBlue, grid.nAlpha));
}

QColor CPropertySettingDlg::ReadGridColor()
{
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    return MakeColor(grid.nRed, grid.nGreen, grid.nBlue, grid.nAlpha);
}

/// The colour or the spacing, whichever was edited: the other may have changed in the controls since it was shown.
/// False when the controls held that already.
bool CPropertySettingDlg::ApplyGrid(bool bColor)
{
    if (m_bUpdating)
        return false;
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    const auto fields = [](const SCanvasGrid& g) { return std::tie(g.nRed, g.nGreen, g.nBlue, g.nAlpha, g.nSpacing); };
    const SCanvasGrid before = grid;
    if (bColor)
        std::tie(grid.nRed, grid.nGreen, grid.nBlue, grid.nAlpha) =
            std::make_tuple(m_colorGrid.red(), m_colorGrid.green(), m_colorGrid.blue(), m_colorGrid.alpha());
    else
        grid.nSpacing = m_pSpacingSpin->value();
    if (fields(grid) == fields(before))
        return false;
    g_pCanvasControl->SetGridInfo(grid);
    return true;
}

void CPropertySettingDlg::ShowGridColor(const QColor& color)
{
    m_colorGrid = color;
    const QColor shown = color.isValid() ? color : QColor(Qt::transparent);
    m_pColorBtn->setStyleSheet(
        QString(kColorButtonStyle).arg(shown.red()).arg(shown.green()).arg(shown.blue()).arg(shown.alpha()));
}

void CPropertySettingDlg::ShowColorDialog()
{
    if (!m_pColorDialog) {
        m_pColorDialog = new CColorDialog(this);
        connect(m_pColorDialog, &CColorDialog::ColorChanged, this, [this](const QColor& color) {
            OpenGridColorEdit();
            ShowGridColor(color);
            ApplyGrid(true);
        });
        connect(m_pColorDialog, &CColorDialog::ColorHide, this, &CPropertySettingDlg::DealColorHide);
    }
    m_pColorDialog->SetCurColor(m_colorGrid);
    const QPoint corner = m_pColorBtn->geometry().bottomRight() - QPoint(0, m_pColorDialog->height());
    m_pColorDialog->move(m_pColorBtn->parentWidget()->mapToGlobal(corner));
    m_pColorDialog->show();
}

// The colour dialog is a pop-up on top of this one, which is therefore still open.
void CPropertySettingDlg::DealColorHide()
{
    if (!geometry().contains(QCursor::pos()))
        hide();
    CloseGridColorEdit(true);
}

/// The dialog applies each colour at once. Anything else that changes the controls records the colours applied so far
/// as a step of their own; the dialog stays open, and its next colour begins the next step.
void CPropertySettingDlg::OpenGridColorEdit()
{
    if (std::exchange(m_bColorEditOpen, true))
        return;
    m_colorGridShown = ReadGridColor();
    SetOpenEdit(m_pColorDialog, [pThis = QPointer(this)](bool bRecord) {
        if (pThis)
            pThis->CloseGridColorEdit(bRecord);
    });
}

/// The controls tell, not the dialog: an undo while it was open may have taken its colour back.
void CPropertySettingDlg::CloseGridColorEdit(bool bRecord)
{
    if (!std::exchange(m_bColorEditOpen, false))
        return;
    SetOpenEdit(m_pColorDialog, nullptr);
    if (bRecord && ReadGridColor() != m_colorGridShown)
        RecordOperation(OPERATE_GRID_COLOR);
}

void CPropertySettingDlg::RefreshCabinetEdit()
{
    m_pCabinetEditCheck->setChecked(g_pCanvasControl->IsCabinetEditEnabled());
}
