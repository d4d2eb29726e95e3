#pragma once

#include "CabinetParam.h"
#include "HealthRecords.h"
#include "ReceiverRecords.h"
#include "SignalRecords.h"
#include "SignalTables.h"

#include <QList>
#include <QMap>
#include <QString>

struct SLibraryType
{
    SCabinetParam param;
    bool bHasFirmware = true;
};

struct SPortState
{
    int nPort = 0;
    bool bOnline = true;
};

/// One connector of the processor and what arrives on it.
struct SInputSource
{
    SSignalMask mask;
    QString strName;
    SSignalFormat format;
    bool bValid = false;
    SSignalRect crop; ///< the whole signal while empty
    int nScaleMode = SCALE_STRETCH;
    int nAspectRatio = ASPECT_FREE;
};

/// The simulated hardware, which undo leaves alone.
struct SEquipment
{
    QString strProcessorName;
    SHealthMonitorParam health;
    QList<SPortState> ports;
    QMap<int, QMap<int, SReceiverMonitorInfo>> receivers; ///< by port, then by string position
    QMap<SSignalKey, SInputSource> sources;
    SInputSignalLayout signalLayout;
    CSignalLayerTable signalLayers;
};
