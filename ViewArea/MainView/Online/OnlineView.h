#pragma once

#include <QWidget>

class CDropDownCombox;
class COnlineViewData;
class COnlineViewThread;
class CProcessorListView;
class CReceiverListView;
class CSeparator;
class CWorkerThread;
class QMenu;
class QPushButton;

/// The online view: the processor with its ports, and below it the receiver cards with a port filter and the firmware
/// reload. It owns the worker that feeds both lists.
class COnlineView : public QWidget
{
    Q_OBJECT

public:
    explicit COnlineView(QWidget* parent);
    ~COnlineView() override;

    void UpdatePortMenu();
    /// Shows the store's port in the selector.
    void UpdatePortSelect();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitUi();
    void InitLayout();
    void InitConnect();
    void ChoosePort(int nPort);
    static QString GetPortText(int nPort);

    COnlineViewData* const m_pData;
    CWorkerThread* m_pThread = nullptr;
    COnlineViewThread* m_pWorker = nullptr; ///< owned by its thread
    CProcessorListView* m_pProcessorList = nullptr;
    CReceiverListView* m_pReceiverList = nullptr;
    CDropDownCombox* m_pPortSelector = nullptr;
    QMenu* m_pPortMenu = nullptr;
    QPushButton* m_pReloadButton = nullptr;
    CSeparator* m_pSeparator = nullptr;
};
