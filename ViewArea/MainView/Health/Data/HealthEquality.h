/*
 * Compares single health records and, through the template, whole maps of them.
 */
#pragma once

#include "HealthRecords.h"
#include "HealthTypes.h"
#include "ReceiverRecords.h"

#include <QMap>

#include <algorithm>

// Whether the worker takes a record for unchanged. Readings are compared with a tolerance.

bool IsSame(const SHealthPlacement& a, const SHealthPlacement& b);
bool IsSame(const SHealthInputCheck& a, const SHealthInputCheck& b);
bool IsSame(const SHealthMonitorParam& a, const SHealthMonitorParam& b);
bool IsSame(const SReceiverMonitorInfo& a, const SReceiverMonitorInfo& b);

template <class TKey, class TValue>
bool IsSame(const QMap<TKey, TValue>& a, const QMap<TKey, TValue>& b)
{
    if (a.isSharedWith(b))
        return true;
    // Sizes go first, since std::equal is given no end for b and would run past a shorter map.
    // Keys must match exactly, values by their type's IsSame.
    return a.size() == b.size() && std::equal(a.keyBegin(), a.keyEnd(), b.keyBegin()) &&
           std::equal(a.begin(), a.end(), b.begin(), [](const TValue& x, const TValue& y) { return IsSame(x, y); });
}
