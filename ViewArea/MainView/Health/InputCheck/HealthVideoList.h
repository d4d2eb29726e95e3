#pragma once

#include "SignalRecords.h"
#include "TreeView.h"

class CHeaderView;
class QStandardItem;
class QStandardItemModel;

/// The input source check: every monitored input with the format that is expected of it and the one that arrives.
class CHealthVideoList : public CTreeView
{
    Q_OBJECT

public:
    enum EnColumn
    {
        COLUMN_INPUT,
        COLUMN_EXPECTED,
        COLUMN_ACTUAL,
        COLUMN_COUNT,
    };

    explicit CHealthVideoList(QWidget* parent);

    void UpdateList();
    static QString GetHeaderText(int nColumn);
    static QString GetCellText(int nColumn, SSignalMask mask);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetHeaderTexts();
    static QList<QStandardItem*> CreateRow(SSignalMask mask);

    QStandardItemModel* const m_pModel;
    CHeaderView* const m_pHeader;
};
