#include "ProcessorListView.h"

#include "HeaderView.h"
#include "OnlineViewData.h"

#include <QEvent>
#include <QStandardItemModel>

#include <limits>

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

/// The first port number of the group of ten that holds nPort, rounded down below zero too. 64 bits, so that the group
/// of a port near either end of int, and the ports after it, have numbers.
qint64 GroupOf(int nPort)
{
    const qint64 nQuotient = nPort / kPortsPerRow - (nPort % kPortsPerRow < 0 ? 1 : 0);
    return nQuotient * kPortsPerRow;
}

bool IsPortNumber(qint64 nPort)
{
    return nPort >= std::numeric_limits<int>::min() && nPort <= std::numeric_limits<int>::max();
}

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

    // A small processor gets one short row, without cells for ports that it cannot have. Only a group of ten that holds
    // a port gets a row, so that port numbers far apart cost two rows and not the groups between them.
    const int nHighest = info.ports.lastKey();
    const bool bShort = info.ports.firstKey() == 0 && nHighest < kPortsPerRow;
    const int nPortsInRow = bShort ? nHighest + 1 : kPortsPerRow;
    AppendProcessorRow(info, nPortsInRow);
    qint64 nLastGroup = 0;
    for (auto it = info.ports.cbegin(); it != info.ports.cend(); ++it) {
        const qint64 nGroup = GroupOf(it.key());
        if (it != info.ports.cbegin() && nGroup == nLastGroup)
            continue;
        AppendPortRow(info, nGroup, nPortsInRow);
        nLastGroup = nGroup;
    }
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

void CProcessorListView::AppendPortRow(const SOnlineProcessorInfo& info, qint64 nFirstPort, int nPortsInRow)
{
    const QList<QStandardItem*> items = AppendRow();
    items[COLUMN_RANGE]->setText(tr("Port %1-%2").arg(nFirstPort + 1).arg(nFirstPort + nPortsInRow));
    for (int i = 0; i < nPortsInRow; ++i) {
        const qint64 nPort = nFirstPort + i;
        const SOnlinePortState port = IsPortNumber(nPort) ? info.ports.value(int(nPort)) : SOnlinePortState{};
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
