#pragma once

#include "SignalRecords.h"

#include <QList>
#include <QPoint>

struct SDraggedSignal
{
    SSignalMask mask;
    QPoint hotSpot; ///< view pixels
};

/// What the data of a kSignalDragFormat drag holds.
struct SSignalDrag
{
    QList<SDraggedSignal> entries; ///< of the entries read whole before any damage
    bool bDamaged = false;         ///< the entries from the damaged one on could not be read
};

/// The signals in the data of a kSignalDragFormat drag. Any program can start such a drag, so the data is not trusted:
/// only the signal record and the hot spot are built, and every other value of a type that Qt streams by itself is
/// passed over by its stream form. A value of a user type, whose form is not known, one that runs past the end, or
/// values that lie more than 32 deep in one another count as damage, and nothing after it is read.
SSignalDrag DecodeSignalDrag(const QByteArray& data);
