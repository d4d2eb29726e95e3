/*
 * Streams a dragged signal's record as eight plain ints, the five mask fields before the three
 * reserved ones, and registers the signal types with Qt. The stream carries no field names or
 * version, so writer and reader must keep the same order.
 */
#include "SignalRecords.h"

QDataStream& operator<<(QDataStream& stream, const SPreviewItemInfo& info)
{
    const SSignalMask& mask = info.mask;
    stream << mask.nDevice << mask.nSlot << mask.nVariant << mask.nConnector << mask.nChannel;
    for (const int nValue : info.reserved)
        stream << nValue;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, SPreviewItemInfo& info)
{
    SSignalMask& mask = info.mask;
    stream >> mask.nDevice >> mask.nSlot >> mask.nVariant >> mask.nConnector >> mask.nChannel;
    for (int& nValue : info.reserved)
        stream >> nValue;
    return stream;
}

void RegisterSignalMetaTypes()
{
    qRegisterMetaType<SSignalMask>();
    qRegisterMetaType<SInputSignalLayout>();
    // QVariant can save and load a custom type only once its stream operators are registered.
    qRegisterMetaTypeStreamOperators<SPreviewItemInfo>();
}
