#pragma once

#include "HealthTypes.h"
#include "TreeView.h"

#include <vector>

class CHeaderView;
class CHealthReportModel;

/// The table of alerts, in the store's order. A row's Identify button makes its cabinet show itself on the wall.
class CHealthReportList : public CTreeView
{
    Q_OBJECT

public:
    explicit CHealthReportList(QWidget* parent);

    void UpdateReport();
    /// Copies of the store's rows that match its report content.
    static std::vector<SHealthReportItem> ReadRows();

    static QString GetHeaderText(int nColumn);
    static QString GetAlertText(int nAlertType);
    static QString GetCellText(int nColumn, const SHealthReportItem* pItem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetHeaderTexts();
    void Sort(int nColumn, bool bDescending);
    int FindButtonRow(QPoint pos) const;
    void ToggleIdentify(int nRow);

    CHealthReportModel* const m_pModel;
    CHeaderView* const m_pHeader;
};
