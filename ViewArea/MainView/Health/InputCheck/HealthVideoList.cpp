/*
 * Lists the monitored inputs in a model that is rebuilt whole from the store. The store's signal
 * leads to UpdateList, which asks for the input masks and has CreateRow fetch each cell's text and
 * the match colour. No reading is kept here apart from the text and colour in the model's items.
 */
#include "HealthVideoList.h"

#include "HeaderView.h"
#include "HealthData.h"
#include "InputSignalControl.h"
#include "VideoListDelegate.h"

#include <QEvent>
#include <QStandardItemModel>

namespace {

constexpr QColor kMismatchColor{204, 51, 51};
constexpr QColor kMatchColor{62, 168, 79};
constexpr int kColumnWidth = 200;

QString GetFormatText(bool bKnown, int nWidth, int nHeight, double dRate)
{
    return bKnown ? QStringLiteral("%1x%2@%3Hz").arg(nWidth).arg(nHeight).arg(dRate) : QStringLiteral("--");
}

} // namespace

CHealthVideoList::CHealthVideoList(QWidget* parent)
    : CTreeView(parent)
    , m_pModel(new QStandardItemModel(0, COLUMN_COUNT, this))
    , m_pHeader(new CHeaderView(this))
{
    SetHeaderTexts();
    setHeader(m_pHeader);
    setModel(m_pModel);
    m_pHeader->setDefaultSectionSize(kColumnWidth);
    setItemDelegateForColumn(COLUMN_ACTUAL, new CVideoListDelegate(this));

    // Queued, so the rebuild runs from this widget's event loop and not inside the store's emit.
    connect(CHealthData::GetInstance(), &CHealthData::NotifyVideoList, this, &CHealthVideoList::UpdateList,
            Qt::QueuedConnection);
    // The signal only announces later changes, so what the store already holds is shown at once.
    UpdateList();
}

void CHealthVideoList::UpdateList()
{
    // Deletes the old rows with their items but keeps the columns, which clearing the whole model
    // would not.
    m_pModel->setRowCount(0);
    for (const SSignalMask& mask : CHealthData::GetInstance()->GetInputMasks())
        m_pModel->appendRow(CreateRow(mask));
}

QString CHealthVideoList::GetHeaderText(int nColumn)
{
    // The order must match EnColumn. A column outside the list gives an empty string.
    return QStringList{tr("Input"), tr("Expected"), tr("Actual")}.value(nColumn);
}

QString CHealthVideoList::GetCellText(int nColumn, SSignalMask mask)
{
    if (nColumn == COLUMN_INPUT)
        return g_pInputSignalControl->GetSignalName(mask);
    SHealthInputCheck check;
    // An input for which the store has no check gets empty cells, as distinct from the "--" of an
    // unknown format.
    if (!CHealthData::GetInstance()->GetInputCheck(mask, check))
        return {};
    if (nColumn == COLUMN_EXPECTED)
        return GetFormatText(check.bHasFormat, check.nExpectedWidth, check.nExpectedHeight, check.dExpectedRate);
    if (nColumn == COLUMN_ACTUAL)
        return GetFormatText(check.bValid, check.nActualWidth, check.nActualHeight, check.dActualRate);
    return {};
}

void CHealthVideoList::changeEvent(QEvent* event)
{
    // Only the headers are translated in this class, so the rows are left as they are.
    if (event->type() == QEvent::LanguageChange)
        SetHeaderTexts();
    CTreeView::changeEvent(event);
}

void CHealthVideoList::SetHeaderTexts()
{
    m_pHeader->SetHeaderList(
        {GetHeaderText(COLUMN_INPUT), GetHeaderText(COLUMN_EXPECTED), GetHeaderText(COLUMN_ACTUAL)});
}

QList<QStandardItem*> CHealthVideoList::CreateRow(SSignalMask mask)
{
    QList<QStandardItem*> items;
    for (int nColumn = 0; nColumn < COLUMN_COUNT; ++nColumn) {
        items.append(new QStandardItem(GetCellText(nColumn, mask)));
        items.last()->setSizeHint({0, GetRowHeight()});
    }
    const bool bMismatch = CHealthData::GetInstance()->IsInputMismatch(mask);
    // Stored as the item's foreground, from which CVideoListDelegate takes its pen for this
    // column.
    items[COLUMN_ACTUAL]->setForeground(bMismatch ? kMismatchColor : kMatchColor);
    return items;
}
