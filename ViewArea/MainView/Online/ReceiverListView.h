#pragma once

#include "OnlineRecords.h"
#include "TreeView.h"

#include <QSet>

class COnlineViewData;
class CReceiverListHeader;
class CReceiverListModel;

/// One row per receiver card. The user checks rows for a firmware reload: a box shows on the row under the pointer and
/// on the pressed one, and on every row while the list is in check mode.
class CReceiverListView : public CTreeView
{
    Q_OBJECT

public:
    explicit CReceiverListView(QWidget* parent);

    /// Rebuilds the rows, their boxes and the port filter from the store.
    void UpdateReceiver();
    void UpdateReload();
    /// For the cable error, temperature and work time columns.
    void UpdateColData(int nColumn);
    /// Takes kAllPorts too.
    void FilterPort(int nPort);
    /// Switching off clears the boxes but leaves the store's keys.
    void SetCheckMode(bool bOn);
    /// Checks the rows that are shown, or none.
    void CheckAll(bool bAll);

    /// Asks the user, and reloads the checked receivers unless one of them cannot take it.
    void ReloadFirmware();

signals:
    /// What the header's check-all box has to show.
    void SetCheckState(Qt::CheckState state);
    void EnableBtn(bool bEnabled);

protected:
    void changeEvent(QEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    using CTreeView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    static constexpr int kNoRow = -1;

    // ReceiverListView.cpp
    void InitUi();
    void UpdateColumn(int nColumn);
    bool IsRowShown(int nRow) const;
    bool IsRowChecked(int nRow) const;
    Qt::CheckState GetShownRowsState() const;
    void FollowBoxes();
    void StoreBox(int nRow);
    void OnBoxToggled(int nRow);

    // ReceiverListViewInput.cpp
    void ToggleRow(int nRow);
    void CheckRange(int nFrom, int nTo);
    void SetHoverRow(int nRow);
    void HideIdleBox(int nRow);

    // ReceiverListViewReload.cpp
    QList<int> GetVisiblyCheckedRows() const;
    QSet<SReceiverKey> GetKeys(const QList<int>& rows) const;
    bool HasCableErrors(int nRow) const;
    QStringList FindTypesWithoutFirmware(const QSet<SReceiverKey>& keys) const;
    QList<SReceiverSelection> GroupByPort(const QList<int>& rows) const;

    int m_nPortFilter = kAllPorts;
    COnlineViewData* const m_pData;
    CReceiverListHeader* m_pHeader = nullptr;
    CReceiverListModel* m_pModel = nullptr;
    int m_nHoverRow = kNoRow;
    int m_nPressRow = kNoRow; ///< of the last plain press
    bool m_bCheckMode = false;
    bool m_bRangePress = false; ///< the last press checked a range
};
