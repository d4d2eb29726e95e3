/*
 * Writes the processor's name and health settings into the shared equipment as hardware changes,
 * and reports one fixed processor type for every form.
 */
#include "SimPrcBasicControl.h"

void CSimPrcBasicControl::SetProcessorName(const QString& strName)
{
    ChangeDevice([&] { return Assign(m_state.equipment.strProcessorName, strName); });
}

QString CSimPrcBasicControl::GetProcessorType(int /*nForm*/) const
{
    return QStringLiteral("Simulator");
}

void CSimPrcBasicControl::SetHealthMonitorParam(const SHealthMonitorParam& param)
{
    ChangeDevice([&] {
        m_state.equipment.health = param;
        return true;
    });
}
