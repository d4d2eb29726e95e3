#pragma once

#include "CustomControlExport.h"

#include <QHeaderView>
#include <QSet>
#include <QStringList>

/// A list's column header. It keeps its titles across models, and lets the user pick a sort order in the columns that
/// allow one; the sorting itself is left to the receiver of SignalToggled.
class CUSTOMCONTROL_EXPORT CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CHeaderView(QWidget* parent = nullptr);

    /// The titles become the header data of the model, now or when there is one.
    void SetHeaderList(const QStringList& titles);
    void SetColumnCanSort(int nColumn, bool bCanSort);
    /// Marks the column as sorted in ascending order, without a signal.
    void SetDefaultSortBy(int nColumn);

    void setModel(QAbstractItemModel* pModel) override;

signals:
    /// A sortable column was clicked. A newly chosen column starts ascending; each further click reverses it.
    void SignalToggled(int nColumn, bool bDescending);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyTitles();
    void ApplySortState();
    void ToggleSort(int nColumn);

    QStringList m_titles;
    QSet<int> m_sortableColumns;
    int m_nSortColumn = -1;
    bool m_bDescending = false;
};
