/*
 * Starts a firmware reload for the rows that are both checked and shown, once the user has agreed.
 * ReloadFirmware reads the selection before and after the question and goes on only with receivers
 * found in both. Two checks can then stop the whole batch: a cable error rate above the limit, and
 * a cabinet type for which no firmware is available. What passes is grouped by port and handed to
 * m_pData. Receivers are compared by key, since a row number means something only until the model
 * is rebuilt.
 */
#include "ReceiverListView.h"

#include "CabinetLibControl.h"
#include "MessageBox.h"
#include "OnlineViewData.h"
#include "Readings.h"
#include "ReceiverListModel.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr double kMaxCableErrorRate = 0.99; ///< per million packets

} // namespace

void CReceiverListView::ReloadFirmware()
{
    const QSet<SReceiverKey> askedAbout = GetKeys(GetVisiblyCheckedRows());
    const auto answer = CMessageBox::question(this, tr("Reload Firmware"),
                                              tr("Are you sure you want to reload firmware of the selected cabinets?"),
                                              CMessageBox::BUTTON_YES | CMessageBox::BUTTON_NO, CMessageBox::BUTTON_NO);
    if (answer != CMessageBox::BUTTON_YES)
        return;

    // The list may have been rebuilt behind the question; the answer does not cover rows that were checked by that.
    QList<int> rows = GetVisiblyCheckedRows();
    // With A and B checked at the question, and B and C checked after it, only B remains: A is no
    // longer checked and C was not asked about.
    const auto isNew = [&](int nRow) { return !askedAbout.contains(m_pModel->GetRow(nRow).GetKey()); };
    rows.erase(std::remove_if(rows.begin(), rows.end(), isNew), rows.end());

    // One row over the limit stops the reload for the whole selection, not just for itself.
    if (std::any_of(rows.cbegin(), rows.cend(), [this](int nRow) { return HasCableErrors(nRow); })) {
        CMessageBox::information(this, tr("Reload Firmware"),
                                 tr("High cable error rate. The firmware can't be updated, so please reset."));
        return;
    }
    const QStringList missing = FindTypesWithoutFirmware(GetKeys(rows));
    if (!missing.isEmpty()) {
        CMessageBox::information(this, tr("Firmware reload failed"),
                                 tr("There is no firmware available for the following cabinet type:\n") +
                                     missing.join(','));
        return;
    }
    m_pData->StartFirmwareReload(GroupByPort(rows));
}

QList<int> CReceiverListView::GetVisiblyCheckedRows() const
{
    QList<int> rows;
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        if (IsRowChecked(nRow) && IsRowShown(nRow))
            rows.append(nRow);
    }
    return rows;
}

QSet<SReceiverKey> CReceiverListView::GetKeys(const QList<int>& rows) const
{
    QSet<SReceiverKey> keys;
    for (const int nRow : rows)
        keys.insert(m_pModel->GetRow(nRow).GetKey());
    return keys;
}

/// Judges the rounded rate that the row shows, so the user can tell which card is in the way.
bool CReceiverListView::HasCableErrors(int nRow) const
{
    // Text that is not a number once the unit is gone, such as an empty cell, converts to 0 and so
    // counts as free of errors.
    QString strRate = m_pModel->index(nRow, RECEIVER_COLUMN_CABLE_ERROR).data().toString();
    return strRate.remove(kCableErrorUnit).toDouble() > kMaxCableErrorRate;
}

QStringList CReceiverListView::FindTypesWithoutFirmware(const QSet<SReceiverKey>& keys) const
{
    QList<SOnlineReceiverRow> stored;
    m_pData->GetReceiverRows(stored);
    // Being a set, it leads to one HasFirmware call per distinct type, however many cabinets share
    // it. Keys without a stored row add nothing.
    std::set<std::tuple<quint32, int, QString>> types;
    for (const SOnlineReceiverRow& row : std::as_const(stored)) {
        if (keys.contains(row.GetKey()))
            types.emplace(row.nTypeCode, row.nReceiverType, row.strTypeName);
    }

    std::set<QString> names;
    for (const auto& [nTypeCode, nReceiverType, strName] : types) {
        if (!g_pCabinetLibControl->HasFirmware(static_cast<int>(nTypeCode), nReceiverType))
            names.insert(strName);
    }
    return {names.cbegin(), names.cend()};
}

QList<SReceiverSelection> CReceiverListView::GroupByPort(const QList<int>& rows) const
{
    // Keys (port 1, position 3), (port 0, position 2) and (port 1, position 4) give port 0 with
    // {2} and port 1 with {3, 4}: ports ascend, positions keep the row order.
    QMap<int, SReceiverSelection> selection;
    for (const int nRow : rows) {
        const SReceiverKey key = m_pModel->GetRow(nRow).GetKey();
        SReceiverSelection& port = selection[key.nPort];
        port.nPort = key.nPort;
        port.positions.push_back(key.nPosition);
    }
    return selection.values();
}
