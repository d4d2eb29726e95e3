#pragma once

#include "HealthTypes.h"

#include <QAbstractTableModel>

#include <vector>

enum EnReportColumn
{
    REPORT_COLUMN_ALERT,
    REPORT_COLUMN_SEVERITY,
    REPORT_COLUMN_NAME,
    REPORT_COLUMN_PORT,
    REPORT_COLUMN_POSITION,
    REPORT_COLUMN_SERIAL,
    REPORT_COLUMN_IDENTIFY,
    REPORT_COLUMN_COUNT,
};

/// The rows of the report table. They are copies, so painting never waits for the worker and nothing here points at a
/// row that the worker has deleted.
class CHealthReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kIdentifyStateRole = Qt::UserRole + 1; ///< an EnIdentifyState
    static constexpr int kNoRow = -1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<SHealthReportItem> rows);
    const SHealthReportItem& GetRow(int nRow) const { return m_rows.at(nRow); }
    /// The row with the pointer on its button.
    void SetHoverRow(int nRow);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;
    bool setHeaderData(int nSection, Qt::Orientation orientation, const QVariant& value, int nRole) override;

private:
    std::vector<SHealthReportItem> m_rows;
    std::array<QVariant, REPORT_COLUMN_COUNT> m_titles;
    int m_nHoverRow = kNoRow;
};
