#pragma once

#include "SignalRecords.h"

#include <QList>
#include <QPoint>

#include <optional>

struct SDraggedSignal
{
    SSignalMask mask;
    QPoint hotSpot; ///< view pixels
};

/// The signals in the data of a kSignalDragFormat drag; none when it is damaged. Any program can start such a drag, so
/// the data is not trusted: only the signal record and the hot spot are built, every other value is passed over by its
/// stream form, and a value of a type without a known form, or one that runs past the end, counts as damage.
std::optional<QList<SDraggedSignal>> DecodeSignalDrag(const QByteArray& data);
