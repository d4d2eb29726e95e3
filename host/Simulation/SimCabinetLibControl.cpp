/*
 * Gives access to the library of cabinet types, which lives in the shared state under its mutex.
 * AddType keeps one entry for each nType, and the lookups by type go through FindLibraryType.
 */
#include "SimCabinetLibControl.h"

CSimCabinetLibControl::CSimCabinetLibControl(SSimState& state)
    : m_state(state)
{
}

void CSimCabinetLibControl::GetCabinetParamList(QList<SCabinetParam>& params) const
{
    params.clear();
    // Works on a copy, so the lock is not needed during the loop.
    const QList<SLibraryType> library = m_state.Get(m_state.library);
    for (const SLibraryType& type : library)
        params.append(type.param);
}

SCabinetParam CSimCabinetLibControl::GetCabinetParam(int nType) const
{
    const std::lock_guard lock(m_state.mutex);
    const SLibraryType* pType = m_state.FindLibraryType(nType);
    // Returned by value while the lock is held, as pType must not be used after it is released.
    return pType ? pType->param : SCabinetParam();
}

bool CSimCabinetLibControl::HasFirmware(int nType, int /*nReceiverType*/) const
{
    const std::lock_guard lock(m_state.mutex);
    const SLibraryType* pType = m_state.FindLibraryType(nType);
    return pType && pType->bHasFirmware;
}

void CSimCabinetLibControl::AddType(SCabinetParam param, bool bHasFirmware)
{
    if (param.id.isNull())
        param.id = QUuid::createUuid();
    const std::lock_guard lock(m_state.mutex);
    for (SLibraryType& type : m_state.library) {
        if (type.param.nType == param.nType) {
            // Replaces the whole entry in place, its id included, so the type keeps its position
            // in the list.
            type = {param, bHasFirmware};
            return;
        }
    }
    m_state.library.append({param, bHasFirmware});
}

void CSimCabinetLibControl::ClearTypes()
{
    m_state.Locked([&] { m_state.library.clear(); });
}

void CSimCabinetLibControl::SetHasFirmware(int nType, bool bHasFirmware)
{
    const std::lock_guard lock(m_state.mutex);
    // An unknown type is ignored and not added.
    for (SLibraryType& type : m_state.library) {
        if (type.param.nType == nType)
            type.bHasFirmware = bHasFirmware;
    }
}
