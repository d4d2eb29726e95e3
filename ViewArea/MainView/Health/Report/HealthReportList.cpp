/*
 * Shows the store's alerts as a table and lets the user sort them and make a cabinet identify
 * itself. A notice from the store, a sort or a click on a button ends in UpdateReport, which
 * copies the matching rows under the store's lock and hands them to the model. Sorting and
 * toggling change the store first, and the table follows by reading it again. The cell texts are
 * made here too, and the model asks for them when a cell is painted.
 */
#include "HealthReportList.h"

#include "CabinetControl.h"
#include "DeferredUpdate.h"
#include "HeaderView.h"
#include "HealthData.h"
#include "HealthReportModel.h"
#include "ReceiverControl.h"
#include "ReportListDelegate.h"

#include <QMouseEvent>

namespace {

constexpr int kColumnWidth = 120;

// GetAlertText uses the alert type as the index, so the order must follow EnHealthAlertType. The
// texts are only marked here and translated at each call, so a change of language takes effect.
constexpr const char* kAlertTexts[ALERT_ALL] = {
    QT_TRANSLATE_NOOP("CHealthReportList", "Over temp"),
    QT_TRANSLATE_NOOP("CHealthReportList", "Over humidity"),
    QT_TRANSLATE_NOOP("CHealthReportList", "Voltage error"),
    QT_TRANSLATE_NOOP("CHealthReportList", "Power supply error"),
    QT_TRANSLATE_NOOP("CHealthReportList", "Fan error"),
    QT_TRANSLATE_NOOP("CHealthReportList", "Network cable error"),
};

} // namespace

CHealthReportList::CHealthReportList(QWidget* parent)
    : CTreeView(parent)
    , m_pModel(new CHealthReportModel(this))
    , m_pHeader(new CHeaderView(this))
{
    SetHeaderTexts();
    m_pHeader->SetColumnCanSort(REPORT_COLUMN_SEVERITY, true);
    m_pHeader->SetColumnCanSort(REPORT_COLUMN_PORT, true);
    m_pHeader->SetDefaultSortBy(REPORT_COLUMN_SEVERITY);
    setModel(m_pModel);
    setHeader(m_pHeader);
    // A section must exist before it can get a resize mode, so the model and the header are set
    // first.
    m_pHeader->setSectionResizeMode(REPORT_COLUMN_IDENTIFY, QHeaderView::ResizeToContents);
    m_pHeader->setDefaultSectionSize(kColumnWidth);
    setItemDelegateForColumn(REPORT_COLUMN_IDENTIFY, new CReportListDelegate(this));

    // The queued connection runs the request in the thread of pUpdate, whichever thread the store
    // signals from.
    auto* pUpdate = new CDeferredUpdate(this, [this] { UpdateReport(); });
    connect(CHealthData::GetInstance(), &CHealthData::NotifyReportView, pUpdate, &CDeferredUpdate::Request,
            Qt::QueuedConnection);
    connect(m_pHeader, &CHeaderView::SignalToggled, this, &CHealthReportList::Sort);
}

void CHealthReportList::UpdateReport()
{
    m_pModel->SetRows(ReadRows());
}

std::vector<SHealthReportItem> CHealthReportList::ReadRows()
{
    const CHealthData* pData = CHealthData::GetInstance();
    const int nContent = pData->GetReportContent();
    // The store holds pointers to its rows, so the lock must last until the last row is copied.
    // The callers can then use the copies without it.
    const QReadLocker lock(pData->GetReportLock());
    std::vector<SHealthReportItem> rows;
    rows.reserve(pData->GetReportItems().size());
    for (const SHealthReportItem* pRow : pData->GetReportItems()) {
        if (nContent == ALERT_ALL || pRow->nAlertType == nContent)
            rows.push_back(*pRow);
    }
    return rows;
}

QString CHealthReportList::GetHeaderText(int nColumn)
{
    // The titles stand in the order of EnReportColumn; a column out of range gets an empty text.
    const QStringList titles{tr("Alert"),           tr("Severity"), tr("Name"),    tr("Port"),
                             tr("String position"), "S/N",          tr("Identify")};
    return titles.value(nColumn);
}

QString CHealthReportList::GetAlertText(int nAlertType)
{
    return nAlertType >= 0 && nAlertType < ALERT_ALL ? tr(kAlertTexts[nAlertType]) : QString();
}

QString CHealthReportList::GetCellText(int nColumn, const SHealthReportItem* pItem)
{
    switch (nColumn) {
    case REPORT_COLUMN_ALERT:
        return GetAlertText(pItem->nAlertType);
    case REPORT_COLUMN_SEVERITY:
        return QString::number(pItem->nSeverity);
    case REPORT_COLUMN_NAME:
        return pItem->strTypeName;
    case REPORT_COLUMN_PORT:
        // Ports and positions count from 0 in the store and from 1 on the screen: port 0 reads
        // "1".
        return QString::number(pItem->nPort + 1);
    case REPORT_COLUMN_POSITION:
        return QString::number(pItem->nPosition + 1);
    case REPORT_COLUMN_SERIAL:
        return pItem->strSerialNumber;
    // The Identify column has no text, as its delegate draws a button there.
    default:
        return {};
    }
}

/// The tree gets no press: rows cannot be selected with the mouse.
void CHealthReportList::mousePressEvent(QMouseEvent* event)
{
    const int nRow = FindButtonRow(event->pos());
    if (event->button() == Qt::LeftButton && nRow != CHealthReportModel::kNoRow)
        ToggleIdentify(nRow);
}

void CHealthReportList::mouseMoveEvent(QMouseEvent* event)
{
    CTreeView::mouseMoveEvent(event);
    m_pModel->SetHoverRow(FindButtonRow(event->pos()));
}

void CHealthReportList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetHeaderTexts();
        // The cells fetch their texts when painted, so a repaint is enough to translate them.
        viewport()->update();
    }
    CTreeView::changeEvent(event);
}

void CHealthReportList::SetHeaderTexts()
{
    QStringList titles;
    for (int nColumn = 0; nColumn < REPORT_COLUMN_COUNT; ++nColumn)
        titles.append(GetHeaderText(nColumn));
    m_pHeader->SetHeaderList(titles);
}

void CHealthReportList::Sort(int nColumn, bool bDescending)
{
    // The constructor makes only severity and port sortable, so any column but severity means
    // port. Severity in descending order gives SORT_DESCENDING | SORT_BY_SEVERITY.
    const int nFlags = (bDescending ? SORT_DESCENDING : SORT_ASCENDING) |
                       (nColumn == REPORT_COLUMN_SEVERITY ? SORT_BY_SEVERITY : SORT_BY_PORT);
    CHealthData::GetInstance()->SetSortFlags(nFlags);
    CHealthData::GetInstance()->SortReport(nFlags);
    UpdateReport();
}

int CHealthReportList::FindButtonRow(QPoint pos) const
{
    // Beside the rows the cell is invalid and its column is -1, so the result is kNoRow.
    const QModelIndex cell = indexAt(pos);
    const bool bOnButton =
        cell.column() == REPORT_COLUMN_IDENTIFY && CReportListDelegate::GetButtonRect(visualRect(cell)).contains(pos);
    return bOnButton ? cell.row() : CHealthReportModel::kNoRow;
}

void CHealthReportList::ToggleIdentify(int nRow)
{
    // This must be a copy: UpdateReport replaces the model's rows, and a reference would dangle
    // when the commands below use it.
    const SHealthReportItem row = m_pModel->GetRow(nRow);
    const std::optional<bool> on = CHealthData::GetInstance()->ToggleIdentify(row);
    // Without a value the store has toggled nothing, so no command goes out.
    if (!on)
        return;
    UpdateReport();
    const QUuid id = g_pCabinetControl->GetCabinetId(row.nPort, row.nPosition);
    g_pReceiverControl->IdentifyReceiver(id, row.nPort, row.nPosition, *on);
    g_pReceiverControl->IdentifyCabinets({id}, *on);
}
