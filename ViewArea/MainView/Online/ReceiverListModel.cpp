/*
 * Keeps one record and one box state per receiver, in two vectors with the same indexes, and makes
 * the cells' contents from them in data. SetRows replaces everything, while UpdateColumn refreshes
 * a single column's fields in place, so row numbers stay valid from one SetRows to the next. The
 * view changes boxes through SetBox and SetBoxes. A toggle by the user arrives through setData,
 * the one place that emits BoxToggled, so the view is not called back for its own changes.
 */
#include "ReceiverListModel.h"

#include "Readings.h"
#include "ReceiverListView.h"
#include "WidgetTools.h"

namespace {

constexpr quint32 kMsPerSecond = 1000;
constexpr quint32 kSecondsPerMinute = 60;
constexpr quint32 kMinutesPerHour = 60;

QString GetTemperatureText(const SOnlineReceiverRow& row)
{
    if (!row.bTemperatureValid)
        return QStringLiteral("--");
    return row.bFahrenheit ? QStringLiteral("%1\u00AD\u00B0F").arg(ToFahrenheit(row.dTemperature))
                           : QStringLiteral("%1\u00AD\u00B0C").arg(row.dTemperature);
}

QString GetWorkTimeText(quint32 nMilliseconds)
{
    // The divisions drop the rest: 3725999 ms is 3725 s and 62 min, shown as 1:02:05. Hours are
    // not padded and do not turn into days.
    const quint32 nSeconds = nMilliseconds / kMsPerSecond;
    const quint32 nMinutes = nSeconds / kSecondsPerMinute;
    return QString::asprintf("%u:%02u:%02u", nMinutes / kMinutesPerHour, nMinutes % kMinutesPerHour,
                             nSeconds % kSecondsPerMinute);
}

QString GetStatusText(const SOnlineReceiverRow& row)
{
    // An unsupported receiver is shown as such even if it is associated.
    if (!row.bSupported)
        return CReceiverListView::tr("Unsupported");
    return row.bAssociated ? CReceiverListView::tr("Associated") : CReceiverListView::tr("Unassociated");
}

QString GetText(const SOnlineReceiverRow& row, const QModelIndex& index)
{
    switch (index.column()) {
    case RECEIVER_COLUMN_NUMBER:
        // This is the model's row, so rows hidden by the port filter leave gaps in the numbers.
        // Rows, ports and positions count from 0 inside and from 1 on screen.
        return QString::number(index.row() + 1);
    case RECEIVER_COLUMN_PORT:
        return QString::number(row.nPort + 1);
    case RECEIVER_COLUMN_POSITION:
        return QString::number(row.nPosition + 1);
    case RECEIVER_COLUMN_TYPE:
        return row.strTypeName;
    case RECEIVER_COLUMN_SERIAL:
        return row.strSerialNumber;
    case RECEIVER_COLUMN_CABLE_ERROR:
        return GetCableErrorText(row.dCableErrorRate);
    case RECEIVER_COLUMN_TEMPERATURE:
        return GetTemperatureText(row);
    case RECEIVER_COLUMN_WORK_TIME:
        return GetWorkTimeText(row.nWorkTime);
    case RECEIVER_COLUMN_STATUS:
        return GetStatusText(row);
    // Progress ends up here without text, as the delegate words it from ROLE_VALUE.
    default:
        return {};
    }
}

QVariant GetValue(const SOnlineReceiverRow& row, int nColumn)
{
    switch (nColumn) {
    case RECEIVER_COLUMN_PORT:
        return row.nPort;
    case RECEIVER_COLUMN_POSITION:
        return row.nPosition;
    case RECEIVER_COLUMN_STATUS:
        return row.bSupported;
    case RECEIVER_COLUMN_PROGRESS:
        return row.nReloadState;
    default:
        return {};
    }
}

QVariant GetToolTip(const SOnlineReceiverRow& row, const QModelIndex& index)
{
    if (index.column() != RECEIVER_COLUMN_TYPE && index.column() != RECEIVER_COLUMN_SERIAL)
        return {};
    return ToPlainToolTip(GetText(row, index));
}

void CopyColumn(int nColumn, const SOnlineReceiverRow& from, SOnlineReceiverRow& to)
{
    switch (nColumn) {
    case RECEIVER_COLUMN_CABLE_ERROR:
        to.dCableErrorRate = from.dCableErrorRate;
        break;
    case RECEIVER_COLUMN_TEMPERATURE:
        // The temperature's text depends on all three fields, so they have to change together.
        to.bFahrenheit = from.bFahrenheit;
        to.bTemperatureValid = from.bTemperatureValid;
        to.dTemperature = from.dTemperature;
        break;
    case RECEIVER_COLUMN_WORK_TIME:
        to.nWorkTime = from.nWorkTime;
        break;
    case RECEIVER_COLUMN_PROGRESS:
        to.nReloadState = from.nReloadState;
        break;
    // The other columns stay as SetRows left them; a new type, serial number or status needs new
    // rows.
    default:
        break;
    }
}

} // namespace

void CReceiverListModel::SetRows(const QList<SOnlineReceiverRow>& rows)
{
    beginResetModel();
    m_rows.assign(rows.cbegin(), rows.cend());
    // GetBox checks a row against m_rows only, so both vectors must have the same size before the
    // reset ends.
    m_boxes.assign(m_rows.size(), BOX_HIDDEN);
    endResetModel();
}

void CReceiverListModel::UpdateColumn(int nColumn, const QMap<QPair<int, int>, SOnlineReceiverRow>& stored)
{
    for (SOnlineReceiverRow& row : m_rows) {
        // A row whose port and position are no longer stored keeps its old value.
        const auto it = stored.find({row.nPort, row.nPosition});
        if (it != stored.end())
            CopyColumn(nColumn, *it, row);
    }
    AnnounceColumn(nColumn);
}

EnRowBox CReceiverListModel::GetBox(int nRow) const
{
    // This range check also covers -1, which the view passes when there is no hovered or pressed
    // row.
    return HasRow(nRow) ? m_boxes[nRow] : BOX_HIDDEN;
}

void CReceiverListModel::SetBox(int nRow, EnRowBox box)
{
    if (!HasRow(nRow) || m_boxes[nRow] == box)
        return;
    m_boxes[nRow] = box;
    const QModelIndex cell = index(nRow, RECEIVER_COLUMN_NUMBER);
    emit dataChanged(cell, cell);
}

void CReceiverListModel::SetBoxes(const std::function<EnRowBox(int)>& getBox)
{
    for (int nRow = 0; nRow < rowCount(); ++nRow)
        m_boxes[nRow] = getBox(nRow);
    AnnounceColumn(RECEIVER_COLUMN_NUMBER);
}

int CReceiverListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; otherwise the tree view would find the
    // whole list again beneath each row.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CReceiverListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RECEIVER_COLUMN_COUNT;
}

Qt::ItemFlags CReceiverListModel::flags(const QModelIndex& index) const
{
    // The standard delegate toggles a box only with this flag, and the receivers' delegate uses it
    // to line up the numbers.
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable, HasBox(index));
}

QVariant CReceiverListModel::data(const QModelIndex& index, int nRole) const
{
    if (!HasRow(index.row()))
        return {};
    const SOnlineReceiverRow& row = GetRow(index.row());
    switch (nRole) {
    case Qt::DisplayRole:
        return GetText(row, index);
    case Qt::ToolTipRole:
        return GetToolTip(row, index);
    case Qt::SizeHintRole:
        // Only the height matters; the view sets the column widths.
        return QSize(0, CTreeView::GetRowHeight());
    case Qt::CheckStateRole:
        if (!HasBox(index))
            return {};
        return GetBox(index.row()) == BOX_CHECKED ? Qt::Checked : Qt::Unchecked;
    case ROLE_VALUE:
        return GetValue(row, index.column());
    case ROLE_STATUS_TEXT:
        return index.column() == RECEIVER_COLUMN_STATUS ? GetStatusText(row) : QVariant();
    default:
        return {};
    }
}

bool CReceiverListModel::setData(const QModelIndex& index, const QVariant& value, int nRole)
{
    if (nRole != Qt::CheckStateRole || !HasBox(index))
        return false;
    // The box has to be set before the signal, because the view reads it back to store the
    // receiver's key.
    SetBox(index.row(), value.toInt() == Qt::Checked ? BOX_CHECKED : BOX_UNCHECKED);
    emit BoxToggled(index.row());
    return true;
}

bool CReceiverListModel::HasBox(const QModelIndex& index) const
{
    return index.column() == RECEIVER_COLUMN_NUMBER && GetBox(index.row()) != BOX_HIDDEN;
}

void CReceiverListModel::AnnounceColumn(int nColumn)
{
    if (!m_rows.empty())
        emit dataChanged(index(0, nColumn), index(rowCount() - 1, nColumn));
}
