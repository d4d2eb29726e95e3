/*
 * Builds the layers pop-up and carries its actions to the canvas, cabinet and runtime controls.
 * The controls hold the layers and the tree only mirrors them, so the actions read the controls
 * again before they write. A handler writes to the controls first and then records the undo step,
 * and it records nothing when the controls already held the result. Adding and deleting rebuild
 * the rows, while the "All" box updates them in place.
 */
#include "LayersSettingDlg.h"

#include "CabinetControl.h"
#include "CanvasControl.h"
#include "History.h"
#include "LayerNodeInfo.h"
#include "LayerTreeWidget.h"
#include "MessageBox.h"
#include "RuntimeControl.h"
#include "Separator.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr int kMinHeight = 140;
constexpr int kMaxHeight = 540;
// Added to the rows' height: 3 layers give 32 * 3 + 70 = 166. One layer gives 102, which the
// minimum raises to 140, and 15 give 550, which the maximum cuts to 540.
constexpr int kHeightWithoutRows = 70;
constexpr int kSeparatorHeight = 2;
constexpr QSize kAllBoxSize(100, 18);
constexpr QSize kButtonSize(28, 28);
constexpr int kButtonSpacing = 12;
constexpr QMargins kToolMargins(12, 0, 16, 0);
constexpr QMargins kTreeMargins(0, 4, 0, 0);

QList<SLayerRecord> GetLayers()
{
    QList<SLayerRecord> layers;
    g_pCanvasControl->GetLayerList(layers);
    return layers;
}

// None is tested before all, so an empty list gives Unchecked; 0 == 0 would otherwise count as
// Checked.
Qt::CheckState GetVisibility(const QList<SLayerRecord>& layers)
{
    const auto nVisible =
        std::count_if(layers.cbegin(), layers.cend(), [](const auto& layer) { return layer.bVisible; });
    if (nVisible == 0)
        return Qt::Unchecked;
    return nVisible == layers.size() ? Qt::Checked : Qt::PartiallyChecked;
}

bool HasCabinets(const QUuid& layerId)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    return std::any_of(cabinets.cbegin(), cabinets.cend(),
                       [&](const SCabinetInfo& cabinet) { return cabinet.layerId == layerId; });
}

QToolButton* CreateButton(const QString& strIconPath, QWidget* parent)
{
    auto* pButton = new QToolButton(parent);
    pButton->setFixedSize(kButtonSize);
    pButton->setIcon(QIcon(strIconPath));
    pButton->setIconSize(kButtonSize);
    return pButton;
}

// Passing the owner to the constructor installs the layout on that widget, which then owns it.
QHBoxLayout* CreateRow(QWidget* pOwner, QMargins margins)
{
    auto* pRow = new QHBoxLayout(pOwner);
    pRow->setContentsMargins(margins);
    pRow->setSpacing(0);
    return pRow;
}

} // namespace

// InitUi must come first, because the other steps dereference the widgets it creates.
CLayersSettingDlg::CLayersSettingDlg(QWidget* parent)
    : CToolBarPopup(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(kMaxHeight);
    InitUi();
    InitLayout();
    RetranslateUi();
    InitConnect();
}

void CLayersSettingDlg::Refresh()
{
    // The rows come first: RefreshState reads the tree's current index to decide whether the
    // delete button is enabled.
    m_pLayerTree->Rebuild();
    RefreshState();
}

// Leaves the rows alone, so it can answer a click on an eye without rebuilding the tree that sent
// the signal.
void CLayersSettingDlg::RefreshState()
{
    const QList<SLayerRecord> layers = GetLayers();
    resize(width(), CLayerTreeWidget::kRowHeight * layers.size() + kHeightWithoutRows);

    const bool bEditable = g_pRuntimeControl->GetCurrentView() != CUi::VIEW_OSCM;
    m_pAddBtn->setEnabled(bEditable && layers.size() < kMaxLayers);
    // The last remaining layer cannot be deleted.
    m_pDeleteBtn->setEnabled(bEditable && m_pLayerTree->currentIndex().isValid() && layers.size() > 1);
    m_pAllBox->setCheckState(GetVisibility(layers));
}

bool CLayersSettingDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        Refresh();
    return CToolBarPopup::event(event);
}

void CLayersSettingDlg::InitUi()
{
    m_pTitleLabel = CreateStrip();
    m_pSeparator = new CSeparator(this, QFrame::HLine, SEPARATOR_GROOVE);
    m_pSeparator->setFixedSize(kInnerWidth, kSeparatorHeight);
    m_pToolLabel = CreateStrip();
    m_pAllBox = new QCheckBox(this);
    m_pAllBox->setObjectName("EyeStyle");
    m_pAllBox->setFixedSize(kAllBoxSize);
    m_pAddBtn = CreateButton(":/image/toolbar/addLayer.svg", this);
    m_pDeleteBtn = CreateButton(":/image/toolbar/deleteLayer.svg", this);
    m_pBackArea = new QWidget(this);
    m_pBackArea->setObjectName("BackArea");
    // Gets the pop-up as its parent, although InitLayout later moves it into the back area.
    m_pLayerTree = new CLayerTreeWidget(this);
}

void CLayersSettingDlg::InitLayout()
{
    QHBoxLayout* pTools = CreateRow(m_pToolLabel, kToolMargins);
    pTools->addWidget(m_pAllBox);
    pTools->addStretch();
    pTools->addWidget(m_pAddBtn);
    pTools->addSpacing(kButtonSpacing);
    pTools->addWidget(m_pDeleteBtn);

    CreateRow(m_pBackArea, kTreeMargins)->addWidget(m_pLayerTree);
    Stack({m_pTitleLabel, m_pSeparator, m_pToolLabel, m_pBackArea});
}

void CLayersSettingDlg::RetranslateUi()
{
    m_pTitleLabel->setText(tr("LAYERS"));
    m_pAllBox->setText(tr("All"));
    m_pAddBtn->setToolTip(tr("Add a new layer"));
    m_pDeleteBtn->setToolTip(tr("Delete selected layer"));
}

void CLayersSettingDlg::InitConnect()
{
    // Connected to clicked, which setCheckState does not emit, so setting the box from code never
    // starts DealShowAll.
    connect(m_pAllBox, &QAbstractButton::clicked, this, &CLayersSettingDlg::DealShowAll);
    connect(m_pAddBtn, &QAbstractButton::clicked, this, &CLayersSettingDlg::AddLayer);
    connect(m_pDeleteBtn, &QAbstractButton::clicked, this, &CLayersSettingDlg::DeleteLayer);
    connect(m_pLayerTree, &CLayerTreeWidget::SortIndex, this, &CLayersSettingDlg::UpdateLayerOrder);
    connect(m_pLayerTree, &CLayerTreeWidget::CheckShow, this, &CLayersSettingDlg::RefreshState);
}

void CLayersSettingDlg::DealShowAll()
{
    const bool bShow = m_pAllBox->isChecked(); // also true when the click led to the partial state
    // Once the box has shown the partial state, a click steps through three states: unchecked goes
    // to partial, which is turned into checked here; partial goes to checked; checked goes to
    // unchecked. So a click on a mixed list shows all layers.
    m_pAllBox->setCheckState(bShow ? Qt::Checked : Qt::Unchecked);

    // The box may be behind an undo or the host, which may have shown or hidden them all already.
    QMap<QUuid, SLayerRecord> layers;
    g_pCanvasControl->GetLayerMap(layers);
    bool bChanged = false;
    for (SLayerRecord& layer : layers)
        bChanged |= std::exchange(layer.bVisible, bShow) != bShow;
    if (bChanged)
        g_pCanvasControl->SetLayerMap(layers);
    if (!bShow)
        g_pCabinetControl->ClearSelection();

    // The rows are set even when the controls needed no change, since they may be behind them too.
    for (const QModelIndex& row : GetRows()) {
        SLayerNodeInfo info = GetNodeInfo(row);
        info.m_bVisible = bShow;
        SetNodeInfo(row, info);
    }
    if (bChanged)
        RecordOperation(OPERATE_SHOW_ALL_LAYER);
}

// The limit is checked again here because the button's state dates from the last refresh. The new
// layer's order is the old count: with 3 layers it gets 3.
void CLayersSettingDlg::AddLayer()
{
    QMap<QUuid, SLayerRecord> layers;
    g_pCanvasControl->GetLayerMap(layers);
    if (layers.size() >= kMaxLayers)
        return;

    const SLayerRecord layer{QUuid::createUuid(), tr("Layer ").toStdString(), layers.size(), true};
    g_pCanvasControl->AddLayer(layer);
    g_pRuntimeControl->SetCurrentLayerID(layer.id);
    Refresh();
    RecordOperation(OPERATE_ADD_LAYER);
}

void CLayersSettingDlg::DeleteLayer()
{
    const QModelIndex row = m_pLayerTree->currentIndex();
    // The id is taken before the question is asked, so the later checks and the deletion do not
    // depend on a row that may be gone by then.
    const QUuid id = GetLayerID(row);
    if (!row.isValid() || (HasCabinets(id) && !ConfirmDeletion()))
        return;
    // The host may have undone something since the rows were filled.
    if (GetLayers().size() <= 1 || g_pCanvasControl->GetLayer(id).id.isNull()) {
        // Brings the outdated rows back in line with the controls; nothing was deleted, so nothing
        // is recorded.
        Refresh();
        return;
    }

    g_pCanvasControl->DeleteLayer(id);
    // Read again after the deletion, so the layer made current is one that still exists.
    const QList<SLayerRecord> layers = GetLayers();
    if (!layers.isEmpty())
        g_pRuntimeControl->SetCurrentLayerID(layers.first().id);
    Refresh();
    RecordOperation(OPERATE_DELETE_LAYER);
}

bool CLayersSettingDlg::ConfirmDeletion()
{
    const auto answer = CMessageBox::question(this, tr("Layer contains cabinets"),
                                              tr("Deleting this layer will delete cabinets on this layer.Continue?"),
                                              CMessageBox::BUTTON_YES | CMessageBox::BUTTON_NO, CMessageBox::BUTTON_NO);
    // Any answer but Yes keeps the layer.
    return answer == CMessageBox::BUTTON_YES;
}

// Takes the layers as the rows hold them after a drop. Both maps are sorted by id, so they are
// compared layer by layer whatever the order of the rows, and a new position shows only in nOrder.
// A differing number of layers also counts as a change.
void CLayersSettingDlg::UpdateLayerOrder()
{
    QMap<QUuid, SLayerRecord> layers;
    for (const QModelIndex& row : GetRows())
        layers.insert(GetLayerID(row), GetRowLayer(row));
    QMap<QUuid, SLayerRecord> current;
    g_pCanvasControl->GetLayerMap(current);
    const auto same = [](const SLayerRecord& a, const SLayerRecord& b) {
        return std::tie(a.id, a.strName, a.nOrder, a.bVisible) == std::tie(b.id, b.strName, b.nOrder, b.bVisible);
    };
    if (std::equal(layers.cbegin(), layers.cend(), current.cbegin(), current.cend(), same))
        return; // dropped where it was, or the host got there first
    g_pCanvasControl->SetLayerMap(layers);
    RecordOperation(OPERATE_LAYER_ORDER);
}

// Top to bottom. The indexes are plain ones, valid only until rows are added, moved or removed, so
// use them at once.
QModelIndexList CLayersSettingDlg::GetRows() const
{
    const QAbstractItemModel* pModel = m_pLayerTree->model();
    QModelIndexList rows;
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow)
        rows.append(pModel->index(nRow, 0));
    return rows;
}
