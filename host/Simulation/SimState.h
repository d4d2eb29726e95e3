#pragma once

#include "Equipment.h"
#include "ObserverList.h"
#include "RecordEquality.h"
#include "UndoHistory.h"

#include <array>
#include <initializer_list>
#include <mutex>
#include <optional>

/// The observable controls.
enum EnSubject
{
    SUBJECT_RUNTIME,
    SUBJECT_CABINET,
    SUBJECT_CANVAS,
    SUBJECT_PREFERENCE,
    SUBJECT_INPUT_SIGNAL,
    SUBJECT_OUTPUT_PORT,
    SUBJECT_RECEIVER,
    SUBJECT_PRC_BASIC,
    SUBJECT_PRC_OTHER,
    SUBJECT_PROTOCAL,
    SUBJECT_PROJECT,
    SUBJECT_PRESET,
    SUBJECT_OSCM,
    SUBJECT_DYNA_COLOR,
    SUBJECT_COUNT,
};

using Subjects = std::initializer_list<EnSubject>;

/// What more than one control needs, and the one mutex that guards it and every control's own members as well.
struct SSimState
{
    /// Runs the function under the mutex and returns its result by value.
    template <typename Fn>
    auto Locked(Fn fn) const
    {
        const std::lock_guard lock(mutex);
        return fn();
    }

    template <typename T>
    T Get(const T& field) const
    {
        return Locked([&] { return field; });
    }

    /// Runs the edit under the mutex; when it answers true, the subjects notify after the mutex is released.
    template <typename Fn>
    bool Change(Subjects subjects, Fn edit)
    {
        const bool bChanged = Locked(edit);
        if (bChanged)
            Notify(subjects);
        return bChanged;
    }

    template <typename T>
    void Set(Subjects subjects, T& field, const T& value)
    {
        Change(subjects, [&] { return Assign(field, value); });
    }

    /// Never with the mutex held.
    void Notify(Subjects subjects);

    // These expect the mutex to be held.
    const SLibraryType* FindLibraryType(int nType) const;
    /// The library's record, else the project's; null when neither knows the type.
    const SCabinetParam* FindType(int nType) const;
    /// The top layer comes first.
    QList<SLayerRecord> GetLayerList() const;
    /// Makes the top layer current when the current one is gone.
    void RepairCurrentLayer();

    SProject project;
    CUndoHistory history;
    SEquipment equipment;
    /// All receivers as one list, built on demand; whoever changes a receiver resets it.
    std::optional<QList<SReceiverMonitorInfo>> receiverList;
    QList<SLibraryType> library;
    QUuid currentLayerId;
    int nCurrentPort = 0;
    bool bArrayPatternDirty = true;
    bool bOSCMChanged = false;

    mutable std::mutex mutex;
    std::array<CObserverList, SUBJECT_COUNT> observers;
};
