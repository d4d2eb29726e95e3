#pragma once

#include "TreeView.h"

#include <QIcon>

class CHeaderView;
class COnlineViewData;
class QStandardItem;
class QStandardItemModel;
struct SOnlineProcessorInfo;

/// The processor's name and type, and its output ports in rows of ten, each with its state and receiver count.
class CProcessorListView : public CTreeView
{
    Q_OBJECT

public:
    explicit CProcessorListView(QWidget* parent);

    void UpdateProcessor();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitUi();
    void SetHeaderText();
    QList<QStandardItem*> AppendRow();
    void AppendProcessorRow(const SOnlineProcessorInfo& info, int nPortsInRow);
    void AppendPortRow(const SOnlineProcessorInfo& info, qint64 nFirstPort, int nPortsInRow);

    COnlineViewData* const m_pData;
    CHeaderView* m_pHeader = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    const QIcon m_onlineIcon{":/image/treeView/online/online.svg"};
    const QIcon m_offlineIcon{":/image/treeView/online/offline.svg"};
};
