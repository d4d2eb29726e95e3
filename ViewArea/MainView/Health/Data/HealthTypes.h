#pragma once

#include "SignalRecords.h"

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <array>

/// The pages of the health view.
enum EnHealthViewType
{
    HEALTH_VIEW_CABLE = 0,
    HEALTH_VIEW_FAN = 1,
    HEALTH_VIEW_HUMIDITY = 2,
    HEALTH_VIEW_POWER = 3,
    HEALTH_VIEW_TEMPERATURE = 4,
    HEALTH_VIEW_VOLTAGE = 5,
    HEALTH_VIEW_REPORT = 6,
    HEALTH_VIEW_VIDEO = 7,
};

/// The categories of the report.
enum EnHealthAlertType
{
    ALERT_TEMPERATURE = 0,
    ALERT_HUMIDITY = 1,
    ALERT_VOLTAGE = 2,
    ALERT_POWER = 3,
    ALERT_FAN = 4,
    ALERT_CABLE = 5,
    ALERT_ALL = 6,
};

/// A cabinet on a sensor page.
enum EnHealthState
{
    HEALTH_NO_SENSOR = 0,
    HEALTH_NO_RECORD = 1,
    HEALTH_NORMAL = 2,
    HEALTH_WARNING = 3,
    HEALTH_ERROR = 4,
};

/// The lower, the worse.
enum EnHealthSeverity
{
    SEVERITY_ALERT = 1,
    SEVERITY_WARNING = 2,
    SEVERITY_NORMAL = 3,
};

enum EnReportSortFlag
{
    SORT_BY_PORT = 1,
    SORT_BY_SEVERITY = 2,
    SORT_ASCENDING = 16,
    SORT_DESCENDING = 32,
};

enum EnIdentifyState
{
    IDENTIFY_OFF = 0,
    IDENTIFY_ON = 1,
    IDENTIFY_HOVERED = 2, ///< off, with the pointer on the row's button
};

/// Between two layers there is room for a raised cabinet.
constexpr int kHealthLayerZStep = 3;

/// One cabinet, in canvas pixels.
struct SHealthPlacement
{
    QUuid id;
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    int nZ = 0;
    int nPort = 0;
    int nPosition = 0;
    int nType = 0;
};

/// One monitored input signal.
struct SHealthInputCheck
{
    SSignalMask mask;
    bool bHasFormat = false; ///< without an expected format nothing is a mismatch
    int nExpectedWidth = 0;
    int nExpectedHeight = 0;
    double dExpectedRate = 0.0; ///< hertz
    bool bValid = false;
    int nActualWidth = 0;
    int nActualHeight = 0;
    double dActualRate = 0.0;
};

/// One reading that is out of its normal range.
struct SHealthReportItem
{
    int nAlertType = ALERT_TEMPERATURE;
    int nSeverity = SEVERITY_ALERT;
    QString strTypeName;
    int nPort = 0;
    int nPosition = 0;
    QString strSerialNumber;
    int nIdentifyState = IDENTIFY_OFF;
};

/// A temperature or humidity sensor.
struct SSensorReading
{
    bool bPresent = false;
    double dValue = 0.0;
};

struct SFanInfo
{
    std::array<bool, 2> present{};
    std::array<quint32, 2> speeds{}; ///< revolutions per minute
};

struct SPowerInfo
{
    std::array<bool, 4> present{};
    std::array<bool, 4> ok{};
};

struct SVoltageInfo
{
    std::array<bool, 4> present{};
    std::array<double, 4> volts{};
};

struct SCableError
{
    quint32 nErrors = 0;
    quint32 nTotal = 0;
};

Q_DECLARE_METATYPE(SFanInfo)
Q_DECLARE_METATYPE(SPowerInfo)
Q_DECLARE_METATYPE(SVoltageInfo)
Q_DECLARE_METATYPE(SCableError)
