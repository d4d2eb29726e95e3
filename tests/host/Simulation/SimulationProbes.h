/*
 * Lets tests watch a control and read cabinets as plain return values. The probe registers its own
 * address for its whole lifetime, so the control must outlive it; the two query helpers go through
 * g_pCabinetControl at call time, which must already point to a live control.
 */
#pragma once

#include "Simulation.h"

#include <functional>

/// Attached to a control for as long as it lives; counts the notifications and runs a function on each.
class CProbe final : public CObserver
{
public:
    explicit CProbe(CObservableControl* pControl, std::function<void()> onUpdate = {})
        : m_pControl(pControl)
        , m_onUpdate(std::move(onUpdate))
    {
        m_pControl->Attach(this);
    }
    ~CProbe() { m_pControl->Detach(this); }
    Q_DISABLE_COPY_MOVE(CProbe)

    int TakeCount() { return m_nCount.exchange(0); }

private:
    void Update(int nMessage) override
    {
        // Other messages add nothing to the count, yet the function below still runs for them.
        m_nCount += nMessage == MSG_STATE_CHANGED ? 1 : 0;
        if (m_onUpdate)
            m_onUpdate();
    }

    CObservableControl* m_pControl;
    std::function<void()> m_onUpdate;
    std::atomic_int m_nCount = 0;
};

inline QMap<QUuid, SCabinetInfo> AllCabinets()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    return cabinets;
}

inline QMap<QUuid, SCabinetInfo> SelectedCabinets(bool bWithGroups = false)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetSelectedCabinets(cabinets, bWithGroups);
    return cabinets;
}
