#include "ProcessorListView.h"

#include "HeaderView.h"
#include "OnlineViewData.h"

#include <QEvent>
#include <QStandardItemModel>

#include <algorithm>

namespace {

enum EnColumn
{
    COLUMN_NAME,
    COLUMN_TYPE,
    COLUMN_RANGE,
    COLUMN_FIRST_PORT,
};

constexpr int kPortsPerRow = 10;
constexpr int kColumnCount = COLUMN_FIRST_PORT + kPortsPerRow;
constexpr int kTitledColumnWidths[COLUMN_FIRST_PORT] = {300, 230, 110};
constexpr int kPortColumnWidth = 60;
constexpr int kHeaderHeight = 36;
constexpr QSize kIconSize{6, 6};

} // namespace

CProcessorListView::CProcessorListView(QWidget* parent)
    : CTreeView(parent)
    , m_pData(COnlineViewData::GetInstance())
{
    InitUi();
}

void CProcessorListView::InitUi()
{
    m_pModel = new QStandardItemModel(0, kColumnCount, this);
    m_pHeader = new CHeaderView(this);
    m_pHeader->setFixedHeight(kHeaderHeight);
    setHeader(m_pHeader);
    SetHeaderText();
    setModel(m_pModel);
    setIconSize(kIconSize);

    m_pHeader->setSectionResizeMode(QHeaderView::Fixed);
    for (int nColumn = 0; nColumn < kColumnCount; ++nColumn)
        setColumnWidth(nColumn, nColumn < COLUMN_FIRST_PORT ? kTitledColumnWidths[nColumn] : kPortColumnWidth);
}

void CProcessorListView::SetHeaderText()
{
    QStringList titles{tr("Name"), tr("Type"), tr("Status/Count")};
    while (titles.size() < kColumnCount)
        titles.append("");
    m_pHeader->SetHeaderList(titles);
}

void CProcessorListView::UpdateProcessor()
{
    SOnlineProcessorInfo info;
    m_pData->GetProcessorInfo(info);
    m_pModel->setRowCount(0);
    if (info.ports.isEmpty()) {
        AppendProcessorRow(info, kPortsPerRow);
        return;
    }

    // A small processor gets one short row, without cells for ports that it cannot have.
    const int nLowest = info.ports.firstKey();
    const int nHighest = info.ports.lastKey();
    const int nPortsInRow = nLowest == 0 ? std::min(nHighest + 1, kPortsPerRow) : kPortsPerRow;
    AppendProcessorRow(info, nPortsInRow);
    for (int nFirst = nLowest / kPortsPerRow * kPortsPerRow; nFirst <= nHighest; nFirst += kPortsPerRow)
        AppendPortRow(info, nFirst, nPortsInRow);
}

QList<QStandardItem*> CProcessorListView::AppendRow()
{
    QList<QStandardItem*> items;
    for (int nColumn = 0; nColumn < kColumnCount; ++nColumn) {
        items.append(new QStandardItem);
        items.last()->setSizeHint({0, GetRowHeight()});
    }
    m_pModel->appendRow(items);
    return items;
}

void CProcessorListView::AppendProcessorRow(const SOnlineProcessorInfo& info, int nPortsInRow)
{
    const QList<QStandardItem*> items = AppendRow();
    items[COLUMN_NAME]->setText(info.strName);
    items[COLUMN_TYPE]->setText(info.strType);
    for (int i = 0; i < nPortsInRow; ++i)
        items[COLUMN_FIRST_PORT + i]->setText(QString::number(i + 1));
}

void CProcessorListView::AppendPortRow(const SOnlineProcessorInfo& info, int nFirstPort, int nPortsInRow)
{
    const QList<QStandardItem*> items = AppendRow();
    items[COLUMN_RANGE]->setText(tr("Port %1-%2").arg(nFirstPort + 1).arg(nFirstPort + nPortsInRow));
    for (int i = 0; i < nPortsInRow; ++i) {
        const SOnlinePortState port = info.ports.value(nFirstPort + i);
        QStandardItem* pItem = items[COLUMN_FIRST_PORT + i];
        pItem->setIcon(port.bOnline ? m_onlineIcon : m_offlineIcon);
        if (port.bOnline)
            pItem->setText(QString::number(port.nReceiverCount));
    }
}

void CProcessorListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetHeaderText();
        UpdateProcessor();
    }
    CTreeView::changeEvent(event);
}
