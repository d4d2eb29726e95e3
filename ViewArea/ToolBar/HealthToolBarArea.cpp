/*
 * Builds a row of checkable category buttons and keeps it in step with the stored health settings
 * and the page on display. The ids of EnCategoryID tie it together: they index kCategories, key
 * the button map and translate to and from view types. A button that becomes checked writes its
 * view type to CHealthData; Update works the other way, from the settings in CToolBarData to the
 * visible buttons. InitUi has to run first, since the layout, the connections and the texts use
 * the widgets that it puts in the maps.
 */
#include "HealthToolBarArea.h"

#include "BaseToolBar.h"
#include "HealthData.h"
#include "Separator.h"
#include "ToolBarData.h"
#include "ToolButton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>

namespace {

// The ids below ID_COUNT (8) are indexes into kCategories. The separators start at 9, so
// IsCategory rejects them. ID_TEMPERATURE to ID_FAN must stay contiguous, because InitLayout loops
// over that range.
enum EnCategoryID
{
    ID_VIDEO_SOURCE,
    ID_TEMPERATURE,
    ID_HUMIDITY,
    ID_CABLE,
    ID_VOLTAGE,
    ID_POWER,
    ID_FAN,
    ID_REPORT,
    ID_COUNT,
    ID_SEPARATOR_START = 9,
    ID_SEPARATOR_SENSORS,
    ID_SEPARATOR_REPORT,
};

struct SCategory
{
    const char* pszName;
    const char* pszIconFolder;
    EnHealthViewType viewType;
};

// The rows follow the order of EnCategoryID; a row out of place would give a button another
// category's icon, text and page. QT_TRANSLATE_NOOP merely marks the names for translation, and
// GetText looks them up at run time.
constexpr SCategory kCategories[ID_COUNT] = {
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Video source"), ":/image/health/videoSrouce", HEALTH_VIEW_VIDEO},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Temperature"), ":/image/health/temperature", HEALTH_VIEW_TEMPERATURE},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Humidity"), ":/image/health/humidity", HEALTH_VIEW_HUMIDITY},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Network cable"), ":/image/health/networkCable", HEALTH_VIEW_CABLE},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Voltage"), ":/image/health/voltage", HEALTH_VIEW_VOLTAGE},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Power supply"), ":/image/health/power", HEALTH_VIEW_POWER},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Fan"), ":/image/health/fan", HEALTH_VIEW_FAN},
    {QT_TRANSLATE_NOOP("CHealthToolBarArea", "Report"), ":/image/health/report", HEALTH_VIEW_REPORT},
};

constexpr int kButtonSize = 32;
constexpr int kSpacing = 8;
constexpr QSize kIconSize{18, 18};
constexpr QSize kTemperatureIconSize{20, 20};

bool IsCategory(int nID)
{
    return nID >= 0 && nID < ID_COUNT;
}

} // namespace

CHealthToolBarArea::CHealthToolBarArea(QWidget* parent)
    : QWidget(parent)
{
    InitUi();
    InitLayout();
    InitConnect();
    RetranslateUi();
}

void CHealthToolBarArea::InitUi()
{
    auto* pGroup = new QButtonGroup(this);
    for (int nID = 0; nID < ID_COUNT; ++nID) {
        auto* pButton = new CToolButton(this);
        m_mapButtons[nID] = pButton;
        pButton->setObjectName("OnlyHoverHaveBG");
        pButton->setMinimumWidth(kButtonSize);
        pButton->setFixedHeight(kButtonSize);
        pButton->setCheckable(true);
        // A QButtonGroup is exclusive by default, so checking one button unchecks the one before
        // it.
        pGroup->addButton(pButton);
        SetButtonIcon(nID);
    }
    // After the loop, because SetButtonIcon gives every button the common icon size.
    m_mapButtons[ID_TEMPERATURE]->setIconSize(kTemperatureIconSize);
    m_mapButtons[ID_REPORT]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_mapButtons[ID_REPORT]->SetText(GetText(ID_REPORT));

    for (const int nID : {ID_SEPARATOR_START, ID_SEPARATOR_SENSORS, ID_SEPARATOR_REPORT}) {
        m_mapSeparators[nID] = new CSeparator(this, QFrame::VLine, SEPARATOR_GROOVE);
        // Reads the parent's height once, so the parent must exist and have its height by now.
        m_mapSeparators[nID]->setFixedHeight(parentWidget()->height() - CBaseToolBar::kSeparatorInset);
    }
}

void CHealthToolBarArea::InitLayout()
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(kSpacing);
    pLayout->addWidget(m_mapSeparators[ID_SEPARATOR_START]);
    pLayout->addWidget(m_mapButtons[ID_VIDEO_SOURCE]);
    pLayout->addWidget(m_mapSeparators[ID_SEPARATOR_SENSORS]);
    for (int nID = ID_TEMPERATURE; nID <= ID_FAN; ++nID)
        pLayout->addWidget(m_mapButtons[nID]);
    pLayout->addWidget(m_mapSeparators[ID_SEPARATOR_REPORT]);
    pLayout->addWidget(m_mapButtons[ID_REPORT]);
    pLayout->addStretch();
}

void CHealthToolBarArea::InitConnect()
{
    for (int nID = 0; nID < ID_COUNT; ++nID) {
        connect(m_mapButtons[nID], &QAbstractButton::toggled, this, [nID](bool bChecked) {
            // A switch toggles two buttons, the old one to false and the new one to true; without
            // this test the old one would store its page as well.
            if (bChecked)
                CHealthData::GetInstance()->SetViewType(IdToViewType(nID));
        });
    }
}

void CHealthToolBarArea::Update()
{
    const SHealthSetting setting = CToolBarData::GetInstance()->GetHealthSetting();
    const std::pair<int, bool> sensors[] = {
        {ID_TEMPERATURE, setting.bTemperatureCheck},
        {ID_HUMIDITY, setting.bHumidityCheck},
        {ID_CABLE, setting.bCableCheck},
        {ID_VOLTAGE, setting.IsVoltageChecked()},
        {ID_POWER, setting.IsPowerChecked()},
        {ID_FAN, setting.bFanCheck},
    };
    bool bAnySensor = false;
    for (const auto& [nID, bOffered] : sensors) {
        m_mapButtons[nID]->setVisible(bOffered);
        bAnySensor = bAnySensor || bOffered;
    }
    m_mapButtons[ID_VIDEO_SOURCE]->setVisible(setting.bInputCheck);
    // Each of these two separators goes with the group before it, which leaves one line between
    // neighbours. With just the fan on, the row is separator, fan, separator, report.
    m_mapSeparators[ID_SEPARATOR_SENSORS]->setVisible(setting.bInputCheck);
    m_mapSeparators[ID_SEPARATOR_REPORT]->setVisible(bAnySensor);

    // Has to follow the setVisible calls. If the temperature page is on display and its check goes
    // off, its button is now hidden, so the report button is checked and its toggled handler
    // stores HEALTH_VIEW_REPORT.
    if (SyncChecked())
        m_mapButtons[ID_REPORT]->setChecked(true);
}

bool CHealthToolBarArea::SyncChecked() const
{
    const int nID = ViewTypeToId(CHealthData::GetInstance()->GetViewType());
    // The report is left out because it is the fallback itself. This method changes nothing;
    // Update does the checking.
    return nID != ID_REPORT && !m_mapButtons[nID]->isVisible();
}

void CHealthToolBarArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CHealthToolBarArea::RetranslateUi()
{
    for (int nID = 0; nID < ID_COUNT; ++nID)
        m_mapButtons[nID]->setToolTip(GetText(nID));
    // The report is the one button with text beside its icon, so a new tooltip alone would leave
    // the old language on it.
    m_mapButtons[ID_REPORT]->ChangeText(GetText(ID_REPORT));
}

void CHealthToolBarArea::SetButtonIcon(int nID)
{
    CToolButton* pButton = m_mapButtons[nID];
    const QString strFolder = kCategories[nID].pszIconFolder;
    // Without the folder the button goes without an icon but still gets its icon size. The On
    // state is the checked one, so down.svg marks the current page.
    if (QFile::exists(strFolder)) {
        pButton->AddIcon(strFolder + "/normal.svg", QIcon::Normal, QIcon::Off);
        pButton->AddIcon(strFolder + "/down.svg", QIcon::Normal, QIcon::On);
    }
    pButton->setIconSize(kIconSize);
}

QString CHealthToolBarArea::GetText(int nID)
{
    return IsCategory(nID) ? tr(kCategories[nID].pszName) : QString();
}

int CHealthToolBarArea::IdToViewType(int nID)
{
    return IsCategory(nID) ? kCategories[nID].viewType : HEALTH_VIEW_VIDEO;
}

int CHealthToolBarArea::ViewTypeToId(int nViewType)
{
    for (int nID = 0; nID < ID_COUNT; ++nID) {
        if (kCategories[nID].viewType == nViewType)
            return nID;
    }
    // A view type that no row has counts as the video source, the same default as in IdToViewType.
    return ID_VIDEO_SOURCE;
}
