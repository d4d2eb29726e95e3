/*
 * Looks up cabinet types and layers in the shared state and passes changes on to the observers.
 */
#include "SimState.h"

#include <algorithm>

void SSimState::Notify(Subjects subjects)
{
    for (const EnSubject subject : subjects)
        observers[subject].Notify(MSG_STATE_CHANGED);
}

const SLibraryType* SSimState::FindLibraryType(int nType) const
{
    for (const SLibraryType& type : library) {
        if (type.param.nType == nType)
            return &type;
    }
    return nullptr;
}

const SCabinetParam* SSimState::FindType(int nType) const
{
    // The library wins when both know the type. The pointer leads into the container, so use it
    // only while the mutex is held.
    if (const SLibraryType* pType = FindLibraryType(nType))
        return &pType->param;
    const auto it = project.types.constFind(nType);
    return it == project.types.constEnd() ? nullptr : &*it;
}

QList<SLayerRecord> SSimState::GetLayerList() const
{
    QList<SLayerRecord> layers = project.layers.values();
    // Orders 2, 5, 2 become 5, 2, 2; equal ones keep their map order.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.nOrder > b.nOrder; });
    return layers;
}

void SSimState::RepairCurrentLayer()
{
    // Without any layer, value(0) supplies a default record and its id.
    if (!project.layers.contains(currentLayerId))
        currentLayerId = GetLayerList().value(0).id;
}
