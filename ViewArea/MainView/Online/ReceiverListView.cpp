/*
 * Fills the list from COnlineViewData and keeps the rows' boxes, the stored keys and the header's
 * check-all box in step. UpdateReceiver rebuilds everything, while UpdateReload and UpdateColData
 * refresh one column and leave the boxes alone. A toggled box passes through OnBoxToggled, which
 * stores the receiver's key and then works out check mode and the header's state from the shown
 * rows. Checks survive a rebuild because they are stored by key and not by row number.
 */
#include "ReceiverListView.h"

#include "OnlineViewData.h"
#include "ReceiverListDelegate.h"
#include "ReceiverListHeader.h"
#include "ReceiverListModel.h"

#include <QEvent>

namespace {

constexpr int kColumnWidths[RECEIVER_COLUMN_COUNT] = {90, 80, 130, 120, 230, 120, 120, 120, 130, 200};
constexpr int kMinColumnWidth = 80;
constexpr int kHeaderHeight = 36;

} // namespace

CReceiverListView::CReceiverListView(QWidget* parent)
    : CTreeView(parent)
    , m_pData(COnlineViewData::GetInstance())
{
    InitUi();
}

void CReceiverListView::InitUi()
{
    m_pModel = new CReceiverListModel(this);
    setItemDelegate(new CReceiverListDelegate(this));
    m_pHeader = new CReceiverListHeader(this);
    m_pHeader->setFixedHeight(kHeaderHeight);
    setHeader(m_pHeader);
    m_pHeader->setMinimumSectionSize(kMinColumnWidth);
    setModel(m_pModel);
    // The header has no sections to resize until the model is set.
    for (int nColumn = 0; nColumn < RECEIVER_COLUMN_COUNT; ++nColumn)
        setColumnWidth(nColumn, kColumnWidths[nColumn]);

    connect(m_pModel, &CReceiverListModel::BoxToggled, this, &CReceiverListView::OnBoxToggled);
    connect(this, &CReceiverListView::SetCheckState, m_pHeader, &CReceiverListHeader::SetCheckState);
    connect(m_pHeader, &CReceiverListHeader::SetAllChecked, this, &CReceiverListView::CheckAll);
}

void CReceiverListView::UpdateReceiver()
{
    QList<SOnlineReceiverRow> rows;
    m_pData->GetReceiverRows(rows);
    QList<SReceiverKey> keys;
    m_pData->GetCheckedKeys(keys);
    const QSet<SReceiverKey> checked(keys.cbegin(), keys.cend());

    // The old row numbers may mean other receivers once the rows are replaced.
    m_nHoverRow = m_nPressRow = kNoRow;
    m_pModel->SetRows(rows);
    bool bAnyChecked = false;
    // Each row gets a box for the moment; SetCheckMode below keeps the checked ones and hides them
    // all if none is checked.
    m_pModel->SetBoxes([&](int nRow) {
        const bool bChecked = checked.contains(rows.at(nRow).GetKey());
        bAnyChecked |= bChecked;
        return bChecked ? BOX_CHECKED : BOX_UNCHECKED;
    });
    FilterPort(m_pData->GetPortIndex());

    SetCheckMode(bAnyChecked);
    // Checked receivers may all be hidden by the port filter. The header then shows a partial
    // check, though none of the shown rows is checked.
    if (bAnyChecked)
        emit SetCheckState(GetShownRowsState() == Qt::Checked ? Qt::Checked : Qt::PartiallyChecked);
}

void CReceiverListView::UpdateReload()
{
    UpdateColumn(RECEIVER_COLUMN_PROGRESS);
}

void CReceiverListView::UpdateColData(int nColumn)
{
    // The test relies on cable error, temperature and work time being neighbours in the column
    // order.
    if (nColumn >= RECEIVER_COLUMN_CABLE_ERROR && nColumn <= RECEIVER_COLUMN_WORK_TIME)
        UpdateColumn(nColumn);
}

void CReceiverListView::UpdateColumn(int nColumn)
{
    QMap<QPair<int, int>, SOnlineReceiverRow> stored;
    m_pData->GetReceiverRowMap(stored);
    m_pModel->UpdateColumn(nColumn, stored);
}

void CReceiverListView::FilterPort(int nPort)
{
    m_nPortFilter = nPort;
    bool bAnyShown = false;
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        const bool bShown = IsRowShown(nRow);
        bAnyShown |= bShown;
        // Only rows in the wrong state are touched, which spares the tree needless layout work.
        if (isRowHidden(nRow, {}) == bShown)
            setRowHidden(nRow, {}, !bShown);
    }
    m_pHeader->SetCheckEnabled(bAnyShown);
}

void CReceiverListView::SetCheckMode(bool bOn)
{
    m_bCheckMode = bOn;
    m_pModel->SetBoxes([this](int nRow) {
        // Outside check mode only the hovered and the last pressed row have a box. On switching
        // on, hidden boxes become unchecked and checked ones stay.
        if (!m_bCheckMode && nRow != m_nHoverRow && nRow != m_nPressRow)
            return BOX_HIDDEN;
        return IsRowChecked(nRow) ? BOX_CHECKED : BOX_UNCHECKED;
    });
    // Switching on leaves the header alone, since its state then depends on the shown rows;
    // UpdateReceiver and FollowBoxes send it afterwards.
    if (!bOn)
        emit SetCheckState(Qt::Unchecked);
    emit EnableBtn(bOn);
}

void CReceiverListView::CheckAll(bool bAll)
{
    // With these rows forgotten, SetCheckMode(false) below leaves no box behind.
    m_nHoverRow = m_nPressRow = kNoRow;
    QList<SReceiverKey> keys;
    m_pModel->SetBoxes([&](int nRow) {
        if (!bAll || !IsRowShown(nRow))
            return BOX_UNCHECKED;
        keys.append(m_pModel->GetRow(nRow).GetKey());
        return BOX_CHECKED;
    });
    // The shown rows' keys replace the whole selection, so with a port filter the receivers of
    // other ports are unchecked too.
    m_pData->ReplaceCheckedKeys(keys);
    SetCheckMode(bAll);
}

bool CReceiverListView::IsRowShown(int nRow) const
{
    return m_nPortFilter < 0 || m_pModel->GetRow(nRow).nPort == m_nPortFilter;
}

bool CReceiverListView::IsRowChecked(int nRow) const
{
    return m_pModel->GetBox(nRow) == BOX_CHECKED;
}

// Hidden rows do not count. One checked row among three shown gives PartiallyChecked, and a list
// with no shown rows gives Unchecked.
Qt::CheckState CReceiverListView::GetShownRowsState() const
{
    bool bAnyChecked = false;
    bool bAnyUnchecked = false;
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        if (IsRowShown(nRow))
            (IsRowChecked(nRow) ? bAnyChecked : bAnyUnchecked) = true;
    }
    if (!bAnyChecked)
        return Qt::Unchecked;
    return bAnyUnchecked ? Qt::PartiallyChecked : Qt::Checked;
}

void CReceiverListView::FollowBoxes()
{
    const Qt::CheckState state = GetShownRowsState();
    // Check mode ends when the last shown box is unchecked.
    SetCheckMode(state != Qt::Unchecked);
    emit SetCheckState(state);
}

void CReceiverListView::StoreBox(int nRow)
{
    const SReceiverKey key = m_pModel->GetRow(nRow).GetKey();
    if (IsRowChecked(nRow))
        m_pData->AddCheckedKey(key);
    else
        m_pData->RemoveCheckedKey(key);
}

void CReceiverListView::OnBoxToggled(int nRow)
{
    StoreBox(nRow);
    FollowBoxes();
}

void CReceiverListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pHeader->SetHeaderText();
        // Status texts are translated when a cell asks for them, so resetting the rows is enough
        // to renew them.
        UpdateReceiver();
    }
    CTreeView::changeEvent(event);
}
