#pragma once

#include "OnlineRecords.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

/// What the first cell of a receiver's row shows beside its number.
enum EnRowBox : char
{
    BOX_HIDDEN,
    BOX_UNCHECKED,
    BOX_CHECKED,
};

/// The receiver list's rows and their check boxes. A cell's text is made when the list asks for it, so a wall of any
/// size costs one record per receiver card.
class CReceiverListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EnRole
    {
        ROLE_VALUE = Qt::UserRole + 1, ///< the port, the position, the supported flag or the reload state
        ROLE_STATUS_TEXT,
    };

    using QAbstractTableModel::QAbstractTableModel;

    /// No row has a box afterwards.
    void SetRows(const QList<SOnlineReceiverRow>& rows);
    const SOnlineReceiverRow& GetRow(int nRow) const { return m_rows.at(nRow); }
    /// Takes one column's values from the stored rows with the same keys.
    void UpdateColumn(int nColumn, const QMap<QPair<int, int>, SOnlineReceiverRow>& stored);

    // These two accept a row that does not exist: it never has a box.
    EnRowBox GetBox(int nRow) const;
    void SetBox(int nRow, EnRowBox box);
    /// Asks for every row's box in turn and announces them at once.
    void SetBoxes(const std::function<EnRowBox(int nRow)>& getBox);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int nRole) override;

signals:
    /// The user toggled the row's box with the mouse or the keyboard.
    void BoxToggled(int nRow);

private:
    bool HasRow(int nRow) const { return nRow >= 0 && nRow < rowCount(); }
    bool HasBox(const QModelIndex& index) const;
    void AnnounceColumn(int nColumn);

    std::vector<SOnlineReceiverRow> m_rows;
    std::vector<EnRowBox> m_boxes;
};
