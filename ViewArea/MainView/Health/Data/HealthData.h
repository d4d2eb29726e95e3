#pragma once

#include "CabinetRecords.h"
#include "HealthRecords.h"
#include "HealthTypes.h"
#include "ReceiverRecords.h"
#include "Store.h"
#include "Subject.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

#include <optional>

/// The health view's store: where the cabinets are, what their receiver cards measure, the state of the monitored
/// inputs, the alert report made from all that, and the page that the user chose. The worker fills it and the pages
/// read it. Its locks are not recursive; no operation holds two, or calls a control or emits a signal under one.
class CHealthData : public QObject, public CSubject, public CStore<CHealthData>
{
    Q_OBJECT

public:
    /// By port, then by string position.
    using ReceiverRecords = QMap<int, QMap<int, SReceiverMonitorInfo>>;

    /// What GetTemperature and GetHumidity answer in place of a reading.
    static constexpr double kNoRecord = -1.0;
    static constexpr double kNoSensor = -2.0;

    CHealthData();
    ~CHealthData() override;

    // The user's choices. GUI thread only.
    int GetViewType() const { return m_nViewType; }
    /// Tells the observers of a change.
    void SetViewType(int nType);
    int GetReportContent() const { return m_nReportContent; }
    void SetReportContent(int nContent);

    void GetCabinetPlacements(QMap<QUuid, SHealthPlacement>& map) const;
    /// Of several cabinets in one place, the first by id.
    bool FindCabinetType(int nPort, int nPos, int& nType) const;

    bool GetInputCheck(const SSignalMask& mask, SHealthInputCheck& check) const;
    bool IsInputMismatch(const SSignalMask& mask) const;
    QList<SSignalMask> GetInputMasks() const;
    int GetMismatchCount() const;

    // One receiver card's readings; false when there is no record of it. Channels that it lacks are left as passed.
    double GetTemperature(int nPort, int nPos) const;
    double GetHumidity(int nPort, int nPos) const;
    /// Unlike GetTemperature, this tells frost from a missing sensor.
    bool GetTemperatureSensor(int nPort, int nPos, SSensorReading& reading) const;
    bool GetHumiditySensor(int nPort, int nPos, SSensorReading& reading) const;
    bool GetVoltageInfo(int nPort, int nPos, SVoltageInfo& info) const;
    bool GetPowerInfo(int nPort, int nPos, SPowerInfo& info) const;
    bool GetFanInfo(int nPort, int nPos, SFanInfo& info) const;
    bool GetCableError(int nPort, int nPos, SCableError& error) const;

    // HealthDataReport.cpp
    /// A reader holds the lock for as long as it uses the list or a row, and calls nothing else here meanwhile.
    QReadWriteLock* GetReportLock() const { return &m_reportLock; }
    const QList<SHealthReportItem*>& GetReportItems() const { return m_listReport; }
    /// The report's rows and the mismatching inputs.
    int GetAlarmCount() const;
    /// For the rebuilds to come; takes EnReportSortFlag bits.
    void SetSortFlags(int nFlags);
    void SortReport(int nFlags);
    /// True when the first row belongs after the second.
    static bool CompareReportItems(const SHealthReportItem* pA, const SHealthReportItem* pB, int nFlags);
    /// Toggles the row with that alert type, port and position, and switches all others off. Answers whether it is on
    /// now, or nothing when the report no longer has it.
    std::optional<bool> ToggleIdentify(const SHealthReportItem& row);

    // Worker only, as they use the settings copy.
    void RebuildReport();
    bool GetSensorValue(int nAlertType, int nPort, int nPos, QVariant& value) const;
    int GetSeverity(int nAlertType, const QVariant& value) const;
    int GetVoltageSeverity(const QVariant& value) const;
    static int GetPowerSeverity(const QVariant& value);
    static int GetCableErrorSeverity(const QVariant& value);

    // HealthDataRefresh.cpp. Worker only; a check answers whether it changed the store.
    void Refresh();
    bool CheckCabinets();
    bool CheckMonitorParam();
    bool CheckInputs();

signals:
    /// The placements were rebuilt.
    void NotifyGraphicsView();
    /// The report was rebuilt, as it is after every change of a reading or a limit, or its content was set.
    void NotifyReportView();
    void NotifyVideoList();
    void NotifyToolBar(int nCount);

private:
    /// Hands the card's record to the function under the records lock; false when there is none.
    template <class TRead>
    bool ReadRecord(int nPort, int nPos, TRead read) const;
    void FillFromRecord(SHealthReportItem& row) const;

    bool IsCategoryChecked(int nAlertType) const;
    /// Takes over the row, for the report that is being built.
    void AddReportItem(SHealthReportItem* pItem);
    /// Expects the report lock to be held.
    void SortRows(int nFlags);

    bool ArePlacementsCurrent(const QMap<QUuid, SCabinetInfo>& cabinets) const;
    void RebuildCabinetPlacements(const QMap<QUuid, SCabinetInfo>& cabinets);
    void GetReceiverRecords(ReceiverRecords& records) const;
    void SetReceiverRecords(const ReceiverRecords& records);
    void RebuildInputs(const std::vector<SHealthInputParam>& inputs);

    int m_nViewType = HEALTH_VIEW_VIDEO;
    int m_nReportContent = ALERT_ALL;

    mutable QReadWriteLock m_cabinetsLock;
    QMap<QUuid, SHealthPlacement> m_mapPlacement;
    QHash<QPair<int, int>, int> m_mapCabinetType; ///< by port and position

    mutable QReadWriteLock m_recordsLock;
    ReceiverRecords m_mapRecord;
    QMap<SSignalMask, SHealthInputCheck> m_mapInput;

    mutable QReadWriteLock m_reportLock;
    QList<SHealthReportItem*> m_listReport; ///< owned
    int m_nSortFlags = SORT_BY_SEVERITY | SORT_ASCENDING;

    // Worker only.
    SHealthMonitorParam m_settings;
    QList<SHealthReportItem*> m_listNextReport; ///< owned; empty between rebuilds
};
