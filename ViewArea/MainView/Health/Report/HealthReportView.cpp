/*
 * Puts a content filter and an export button above the table of alerts. The chosen content lives
 * in the store: a menu entry writes it there, and the combo box is set from it each time the view
 * is shown. Menu entries carry content IDs, which are the alert types shifted by one to make room
 * for "All" at 0. The export asks for a path and writes the rows that match the content at that
 * moment.
 */
#include "HealthReportView.h"

#include "DropDownCombox.h"
#include "HealthData.h"
#include "HealthReportList.h"
#include "MessageBox.h"
#include "ReportCsv.h"
#include "ToolBarData.h"
#include "ViewAreaSignalsManage.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kAllContentID = 0;
// One entry for each alert type and one for "All".
constexpr int kContentCount = ALERT_ALL + 1;

constexpr int kMinComboWidth = 151;
constexpr int kMinExportButtonWidth = 74;
constexpr int kControlHeight = 28;
constexpr int kMargin = 12;
constexpr int kTableGap = 14;

int ToContentID(int nContent)
{
    // Alert type 0 becomes ID 1 and so on. ALERT_ALL and any value out of range become 0, the ID
    // of "All".
    return nContent >= 0 && nContent < ALERT_ALL ? nContent + 1 : kAllContentID;
}

int ToContent(int nContentID)
{
    return nContentID == kAllContentID ? ALERT_ALL : nContentID - 1;
}

} // namespace

CHealthReportView::CHealthReportView(QWidget* parent)
    : QWidget(parent)
{
    // The widgets must exist before they are laid out, connected and given their texts.
    InitUi();
    InitLayout();
    InitConnect();
    RetranslateUi();
}

void CHealthReportView::InitUi()
{
    m_pList = new CHealthReportList(this);
    m_pLabel = new QLabel(this);

    auto* pMenu = new QMenu(this);
    for (int nID = 0; nID < kContentCount; ++nID) {
        auto* pAction = new QAction(GetContentText(nID), this);
        // The ID travels with the action, so InitConnect and RetranslateUi can get the content and
        // the text back from it.
        pAction->setData(nID);
        pMenu->addAction(pAction);
        m_mapContentAction.insert(nID, pAction);
    }
    m_pContentCombo = new CDropDownCombox(this);
    m_pContentCombo->SetMenu(pMenu);
    m_pContentCombo->setMinimumWidth(kMinComboWidth);
    m_pContentCombo->setFixedHeight(kControlHeight);

    m_pExportButton = new QPushButton(this);
    m_pExportButton->setIcon(QIcon(":/image/projectManage/exportProject/exportProject.svg"));
    m_pExportButton->setMinimumWidth(kMinExportButtonWidth);
    m_pExportButton->setFixedHeight(kControlHeight);

    // This looks the actions up in the map without a null check, so the loop above must have
    // filled it.
    UpdateContentMenu();
}

void CHealthReportView::InitLayout()
{
    auto* pTopRow = new QHBoxLayout;
    pTopRow->setSpacing(kMargin);
    pTopRow->addWidget(m_pLabel);
    pTopRow->addWidget(m_pContentCombo);
    pTopRow->addWidget(m_pExportButton);
    pTopRow->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->setSpacing(kTableGap);
    pLayout->addLayout(pTopRow);
    pLayout->addWidget(m_pList);
}

void CHealthReportView::InitConnect()
{
    for (const QAction* pAction : std::as_const(m_mapContentAction)) {
        const int nContent = ToContent(pAction->data().toInt());
        // The content is captured by value, since the loop's variable is gone when the action
        // fires.
        connect(pAction, &QAction::triggered, this,
                [nContent] { CHealthData::GetInstance()->SetReportContent(nContent); });
    }
    connect(m_pExportButton, &QPushButton::clicked, this, &CHealthReportView::ExportReport);
    connect(CViewAreaSignalsManage::GetInstance(), &CViewAreaSignalsManage::SignalUpdateHealth, this,
            &CHealthReportView::UpdateContentMenu);
}

void CHealthReportView::RetranslateUi()
{
    m_pExportButton->setText(tr("Export"));
    m_pLabel->setText(tr("Content of report"));
    for (QAction* pAction : std::as_const(m_mapContentAction))
        pAction->setText(GetContentText(pAction->data().toInt()));
    // The selected ID stays the same; only the text that belongs to it has changed.
    m_pContentCombo->SetCurrentByID(m_pContentCombo->GetCurSelData().toInt(), false);
}

void CHealthReportView::UpdateContentMenu()
{
    const SHealthSetting setting = CToolBarData::GetInstance()->GetHealthSetting();
    const std::pair<EnHealthAlertType, bool> categories[] = {
        {ALERT_TEMPERATURE, setting.bTemperatureCheck},
        {ALERT_HUMIDITY, setting.bHumidityCheck},
        {ALERT_VOLTAGE, setting.IsVoltageChecked()},
        {ALERT_POWER, setting.IsPowerChecked()},
        {ALERT_FAN, setting.bFanCheck},
        {ALERT_CABLE, setting.bCableCheck},
    };
    // Categories that are not monitored are hidden, not removed, so they can return with the next
    // update. "All" is not in the list and stays visible. The content of the report is left as it
    // is, even if its entry disappears.
    for (const auto& [alertType, bMonitored] : categories)
        m_mapContentAction.value(ToContentID(alertType))->setVisible(bMonitored);
}

void CHealthReportView::SyncContentCombo()
{
    m_pContentCombo->SetCurrentByID(ToContentID(CHealthData::GetInstance()->GetReportContent()), true);
}

QString CHealthReportView::GetContentText(int nContentID)
{
    // The index is the content ID: "All" first, then the categories in the order of
    // EnHealthAlertType.
    const QStringList texts{tr("All"),          tr("Temperature"), tr("Humidity"),     tr("Voltage"),
                            tr("Power supply"), tr("Fan"),         tr("Network cable")};
    return texts.value(nContentID);
}

bool CHealthReportView::ExportReport()
{
    const QString strPath = QFileDialog::getSaveFileName(this, "Tavrin", GetDefaultPath(), "Health Report(*.csv)");
    // A cancelled dialog returns false without a message; a failed save returns false with one.
    if (strPath.isEmpty())
        return false;

    // The rows are read after the dialog has closed, so the file holds the alerts of the time of
    // saving, not those of the time the dialog opened.
    const QByteArray csv = MakeReportCsv(CHealthReportList::ReadRows());
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves an existing report as it was.
    QSaveFile file(strPath);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    CMessageBox::information(
        this, tr("Export"),
        tr("The report could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(strPath), file.errorString()));
    return false;
}

QString CHealthReportView::GetDefaultPath()
{
    // The time has dashes instead of colons, which Windows does not allow in file names.
    const QString strTime = QDateTime::currentDateTime().toString("yyyy-MM-ddThh-mm-ss");
    const QString strContent = GetContentText(ToContentID(CHealthData::GetInstance()->GetReportContent()));
    // %2 stands first, so the name begins with the content: for fans it is "Fan-Report", a space
    // and the time.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' +
           QStringLiteral("%2-Report %1.csv").arg(strTime, strContent);
}

void CHealthReportView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The content may have changed in the store while the view was hidden, so the combo box is
    // matched to it at each showing.
    SyncContentCombo();
}

void CHealthReportView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
