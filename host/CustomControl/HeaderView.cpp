/*
 * Holds the titles and the sort state itself and pushes them out again whenever the model or the
 * base class may have lost them. A new model or column count brings back the titles; showing the
 * header or clicking a section restores the sort indicator. The indicator is only a copy of
 * m_nSortColumn and m_bDescending, which ToggleSort updates before it signals.
 */
#include "HeaderView.h"

CHeaderView::CHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ApplySortState();
    connect(this, &QHeaderView::sectionCountChanged, this, &CHeaderView::ApplyTitles);
    connect(this, &QHeaderView::sectionClicked, this, &CHeaderView::ToggleSort);
}

void CHeaderView::SetHeaderList(const QStringList& titles)
{
    m_titles = titles;
    ApplyTitles();
}

void CHeaderView::SetColumnCanSort(int nColumn, bool bCanSort)
{
    if (bCanSort)
        m_sortableColumns.insert(nColumn);
    else
        m_sortableColumns.remove(nColumn);
}

void CHeaderView::SetDefaultSortBy(int nColumn)
{
    m_nSortColumn = nColumn;
    m_bDescending = false;
    ApplySortState();
}

void CHeaderView::setModel(QAbstractItemModel* pModel)
{
    QHeaderView::setModel(pModel);
    ApplyTitles();
}

void CHeaderView::showEvent(QShowEvent* event)
{
    ApplySortState(); // QTreeView::setHeader switches clicks and the indicator off
    QHeaderView::showEvent(event);
}

void CHeaderView::ApplyTitles()
{
    if (!model())
        return;
    for (int nColumn = 0; nColumn < m_titles.size(); ++nColumn)
        model()->setHeaderData(nColumn, Qt::Horizontal, m_titles.at(nColumn));
}

void CHeaderView::ApplySortState()
{
    setSectionsClickable(true);
    // The column is -1 until one is chosen, and then no arrow shows.
    setSortIndicatorShown(m_nSortColumn >= 0);
    setSortIndicator(m_nSortColumn, m_bDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CHeaderView::ToggleSort(int nColumn)
{
    const bool bSortable = m_sortableColumns.contains(nColumn);
    if (bSortable) {
        // Must run before m_nSortColumn changes. With column 2 ascending, a click on 2 gives
        // descending and the next ascending again, while a click on 3 fails the comparison and
        // starts ascending.
        m_bDescending = nColumn == m_nSortColumn && !m_bDescending;
        m_nSortColumn = nColumn;
    }
    ApplySortState(); // the base has moved the indicator to the clicked column, sortable or not
    if (bSortable)
        emit SignalToggled(nColumn, m_bDescending);
}
