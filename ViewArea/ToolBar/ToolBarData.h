#pragma once

#include "HealthRecords.h"
#include "Store.h"

#include <QReadWriteLock>
#include <QString>

#include <array>

struct SUndoRedoInfo
{
    /// What the runtime control says now.
    static SUndoRedoInfo Read();

    bool bCanUndo = false;
    bool bCanRedo = false;
    QString strUndoText;
    QString strRedoText;
};

/// The leading fields of SHealthMonitorParam. Only the flags that decide which health categories are offered are kept
/// current; the rest stay zero.
struct SHealthSetting
{
    bool IsVoltageChecked() const { return voltages[0].bEnabled || voltages[1].bEnabled; }
    bool IsPowerChecked() const { return powerChecks[0] || powerChecks[1]; }

    bool bInputCheck = false;
    bool bCableCheck = false;
    bool bTemperatureCheck = false;
    int nTemperatureLimit = 0;
    bool bHumidityCheck = false;
    int nHumidityLimit = 0;
    std::array<SVoltageMonitor, 4> voltages{{{false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}}};
    std::array<bool, 4> powerChecks{};
    bool bFanCheck = false;
    std::array<bool, 2> reserved{};
};

/// The toolbars' copy of the state that they show. CToolBarThread keeps it current and the toolbars read it in the GUI
/// thread. Each accessor takes the lock of its field for the one copy.
class CToolBarData : public CStore<CToolBarData>
{
public:
    SUndoRedoInfo GetUndoRedoInfo() const { return Get(m_lock, m_undoRedo); }
    void SetUndoRedoInfo(const SUndoRedoInfo& info) { Set(m_lock, m_undoRedo, info); }

    int GetOperateMode() const { return Get(m_lock, m_nOperateMode); }
    void SetOperateMode(int nMode) { Set(m_lock, m_nOperateMode, nMode); }
    int GetViewMode() const { return Get(m_lock, m_nViewMode); }
    void SetViewMode(int nMode) { Set(m_lock, m_nViewMode, nMode); }
    int GetCurrentPage() const { return Get(m_lock, m_nCurrentPage); }
    void SetCurrentPage(int nPage) { Set(m_lock, m_nCurrentPage, nPage); }
    double GetViewScale() const { return Get(m_lock, m_dViewScale); }
    void SetViewScale(double dScale) { Set(m_lock, m_dViewScale, dScale); }
    bool HasSelection() const { return Get(m_lock, m_bHasSelection); }
    void SetHasSelection(bool bHasSelection) { Set(m_lock, m_bHasSelection, bHasSelection); }
    QString GetLayerName() const { return Get(m_lock, m_strLayerName); }
    /// A null string leaves the name as it is.
    void SetLayerName(const QString& strName);
    bool IsNavigatorVisible() const { return Get(m_lock, m_bNavigatorVisible); }
    void SetNavigatorVisible(bool bVisible) { Set(m_lock, m_bNavigatorVisible, bVisible); }
    bool CanAddCabinet() const { return Get(m_lock, m_bCanAddCabinet); }
    void SetCanAddCabinet(bool bCanAdd) { Set(m_lock, m_bCanAddCabinet, bCanAdd); }

    SHealthSetting GetHealthSetting() const { return Get(m_lockHealth, m_healthSetting); }
    void SetHealthSetting(const SHealthSetting& setting) { Set(m_lockHealth, m_healthSetting, setting); }

    int GetOSCMSelectMode() const { return Get(m_lockOSCM, m_nOSCMSelectMode); }
    void SetOSCMSelectMode(int nMode) { Set(m_lockOSCM, m_nOSCMSelectMode, nMode); }
    int GetOSCMColor() const { return Get(m_lockOSCM, m_nOSCMColor); }
    void SetOSCMColor(int nColor) { Set(m_lockOSCM, m_nOSCMColor, nColor); }
    bool IsOSCMChanged() const { return Get(m_lockOSCM, m_bOSCMChanged); }
    void SetOSCMChanged(bool bChanged) { Set(m_lockOSCM, m_bOSCMChanged, bChanged); }

    // The worker's comparisons: true when the controls agree with the store, false after storing a difference.
    bool CheckHealthState();
    bool CheckOSCMState();
    bool CheckDynaState();

private:
    template <class T>
    static T Get(QReadWriteLock& lock, const T& field)
    {
        const QReadLocker locker(&lock);
        return field;
    }

    template <class T>
    static void Set(QReadWriteLock& lock, T& field, const T& value)
    {
        const QWriteLocker locker(&lock);
        field = value;
    }

    mutable QReadWriteLock m_lock;
    SUndoRedoInfo m_undoRedo;
    int m_nOperateMode = 0;
    int m_nViewMode = 0;
    int m_nCurrentPage = 0;
    double m_dViewScale = 1.1; ///< no usual zoom, so that the first pass reports the tool state
    bool m_bHasSelection = false;
    QString m_strLayerName;
    bool m_bNavigatorVisible = false;
    bool m_bCanAddCabinet = true;

    mutable QReadWriteLock m_lockHealth;
    SHealthSetting m_healthSetting;
    bool m_bHealthReported = false; ///< worker only

    mutable QReadWriteLock m_lockOSCM;
    int m_nOSCMSelectMode = 0;
    int m_nOSCMColor = 0;
    bool m_bOSCMChanged = false;

    QReadWriteLock m_lockTestPattern;
    bool m_bTestPattern = false;
    int m_nTestPatternColor = 0;
};
