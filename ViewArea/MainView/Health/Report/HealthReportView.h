#pragma once

#include <QMap>
#include <QWidget>

class CDropDownCombox;
class CHealthReportList;
class QLabel;
class QPushButton;

/// The report page: the table of alerts, a drop-down that narrows it to one monitored category, and the CSV export.
class CHealthReportView : public QWidget
{
    Q_OBJECT

public:
    explicit CHealthReportView(QWidget* parent);

    /// Offers only the categories that are monitored.
    void UpdateContentMenu();
    /// Shows the store's report content in the drop-down.
    void SyncContentCombo();
    /// The drop-down's ids are 0 for all alerts and each alert type plus one.
    static QString GetContentText(int nContentID);

    /// Asks for a file and writes the shown rows to it. A failure is told to the user and leaves an earlier file whole.
    bool ExportReport();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitUi();
    void InitLayout();
    void InitConnect();
    void RetranslateUi();
    static QString GetDefaultPath();

    CHealthReportList* m_pList = nullptr;
    QLabel* m_pLabel = nullptr;
    CDropDownCombox* m_pContentCombo = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QMap<int, QAction*> m_mapContentAction; ///< by the drop-down's id
};
