/*
 * Keeps the copied alerts, the column titles and the row under the pointer for the report table.
 * New rows arrive whole through SetRows; the hover row is kept apart from them and is merged into
 * the identify state only when data is asked for it.
 */
#include "HealthReportModel.h"

#include "HealthReportList.h"

#include <utility>

namespace {

bool IsTitle(int nSection, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal && nSection >= 0 && nSection < REPORT_COLUMN_COUNT;
}

} // namespace

void CHealthReportModel::SetRows(std::vector<SHealthReportItem> rows)
{
    // Only a new row count needs a reset. It also clears the hover row, whose index may no longer
    // exist.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        m_nHoverRow = kNoRow;
        endResetModel();
    } else if (!rows.empty()) {
        // A running wall rebuilds its report all the time; a reset would take the button from under the pointer.
        m_rows = std::move(rows);
        emit dataChanged(index(0, 0), index(rowCount() - 1, REPORT_COLUMN_COUNT - 1));
    }
}

void CHealthReportModel::SetHoverRow(int nRow)
{
    if (nRow == m_nHoverRow)
        return;
    // The exchange stores the new row before any signal goes out and yields the old one, so a move
    // from row 2 to row 5 repaints both buttons. For kNoRow the index is invalid and is skipped.
    for (const int nChanged : {std::exchange(m_nHoverRow, nRow), nRow}) {
        const QModelIndex button = index(nChanged, REPORT_COLUMN_IDENTIFY);
        if (button.isValid())
            emit dataChanged(button, button);
    }
}

int CHealthReportModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children; without this check a tree view would find the whole table again
    // below each row.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CHealthReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : REPORT_COLUMN_COUNT;
}

QVariant CHealthReportModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid())
        return {};
    const SHealthReportItem& row = GetRow(index.row());
    if (nRole == Qt::DisplayRole)
        return CHealthReportList::GetCellText(index.column(), &row);
    // Hovering shows only on a button that is off; any other state is passed on unchanged.
    if (nRole == kIdentifyStateRole)
        return row.nIdentifyState == IDENTIFY_OFF && index.row() == m_nHoverRow ? IDENTIFY_HOVERED : row.nIdentifyState;
    return nRole == Qt::SizeHintRole ? QSize(0, CTreeView::GetRowHeight()) : QVariant();
}

QVariant CHealthReportModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    return IsTitle(nSection, orientation) && nRole == Qt::DisplayRole ? m_titles[nSection] : QVariant();
}

bool CHealthReportModel::setHeaderData(int nSection, Qt::Orientation orientation, const QVariant& value, int nRole)
{
    // Both roles write the one title of a section, which headerData returns for the display role.
    if (!IsTitle(nSection, orientation) || (nRole != Qt::EditRole && nRole != Qt::DisplayRole))
        return false;
    m_titles[nSection] = value;
    emit headerDataChanged(orientation, nSection, nSection);
    return true;
}
