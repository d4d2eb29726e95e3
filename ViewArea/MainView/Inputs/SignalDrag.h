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
/// the data is not trusted: a value that holds a list counts as damage.
std::optional<QList<SDraggedSignal>> DecodeSignalDrag(const QByteArray& data);
