#pragma once

#include "Equipment.h"

/// The cabinet types that the library starts with. All have modules of 64 x 64 pixels.
enum EnDemoCabinetType
{
    DEMO_TYPE_SQUARE = 0x010101, ///< 128 x 128
    DEMO_TYPE_TALL = 0x010102,   ///< 128 x 256
    DEMO_TYPE_WIDE = 0x010203,   ///< 256 x 128
    DEMO_TYPE_LARGE = 0x020104,  ///< 192 x 192, without firmware
};

enum EnDemoIdKind : ushort
{
    DEMO_ID_TYPE = 1,
    DEMO_ID_LAYER,
    DEMO_ID_GROUP,
    DEMO_ID_CABINET,
    DEMO_ID_SIGNAL_LAYER,
};

constexpr int kDemoPortCount = 8;

/// The same id on every run. The ids of one kind sort by their index.
QUuid MakeDemoId(EnDemoIdKind kind, int nIndex);

QList<SLibraryType> MakeDemoLibrary();

/// A processor with online ports from 0 and four input signals, the last not valid; no receivers, nothing placed.
SEquipment MakeDemoEquipment(int nPorts = kDemoPortCount);

/// A card with every kind of sensor, healthy under the default health settings.
SReceiverMonitorInfo MakeDemoReceiver(int nPort, int nPosition, int nCabinetType);
