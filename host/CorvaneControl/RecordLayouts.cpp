// The records that cross the boundary to the host by value have a fixed layout on 64-bit libstdc++.

#include "CabinetParam.h"
#include "CabinetRecords.h"
#include "ColorRecords.h"
#include "HealthRecords.h"
#include "ReceiverRecords.h"
#include "SignalRecords.h"

#include <cstddef>

#if defined(__GLIBCXX__) && __SIZEOF_POINTER__ == 8

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Stops the build as soon as a field's byte offset differs from the given one, so a layout change
// shows up here and not as misread memory at the boundary.
#define FIELD_AT(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

static_assert(sizeof(SCabinetParam) == 616);
FIELD_AT(SCabinetParam, id, 4);
FIELD_AT(SCabinetParam, strName, 56);
FIELD_AT(SCabinetParam, nWidth, 200);
FIELD_AT(SCabinetParam, nModuleCols, 208);
FIELD_AT(SCabinetParam, nModuleRows, 212);
FIELD_AT(SCabinetParam, colorSpace, 240);
FIELD_AT(SCabinetParam, reserved460, 460);
FIELD_AT(SCabinetParam, reserved504, 504);
FIELD_AT(SCabinetParam, reserved600, 600);

// The green, blue and white states lie 48 bytes apart, at 48, 96 and 144, each with a reserved
// field 4 bytes behind it.
static_assert(sizeof(SCabinetColorSpace) == 184);
FIELD_AT(SCabinetColorSpace, dRedX, 8);
FIELD_AT(SCabinetColorSpace, nGreenState, 48);
FIELD_AT(SCabinetColorSpace, nReserved52, 52);
FIELD_AT(SCabinetColorSpace, nBlueState, 96);
FIELD_AT(SCabinetColorSpace, nReserved100, 100);
FIELD_AT(SCabinetColorSpace, nWhiteState, 144);
FIELD_AT(SCabinetColorSpace, nReserved148, 148);
FIELD_AT(SCabinetColorSpace, dWhiteExtra, 176);

static_assert(sizeof(SInputColorSpace) == 104);
FIELD_AT(SInputColorSpace, dRedX, 16);
FIELD_AT(SInputColorSpace, nWhiteMode, 64);
FIELD_AT(SInputColorSpace, dCCT, 88);
FIELD_AT(SInputColorSpace, bFixed, 96);

// Only the sizes are checked for these two, so swapping two fields of the same type would still
// compile.
static_assert(sizeof(SColorGamut) == 48);
static_assert(sizeof(SStandardGamut) == 64);

// UnselectSeam counts the first 44 bytes of this record: the field at 40 is still within them, the
// one at 48 is not.
static_assert(sizeof(SSeamInfo) == 56);
FIELD_AT(SSeamInfo, nModuleWidth, 24);
FIELD_AT(SSeamInfo, bNarrow, 32);
FIELD_AT(SSeamInfo, nReserved40, 40);
FIELD_AT(SSeamInfo, nReserved48, 48);

// No total size is checked for these two records, so a field appended at the end goes unnoticed
// here.
FIELD_AT(SCabinetInfo, nPort, 16);
FIELD_AT(SCabinetInfo, layerId, 24);
FIELD_AT(SCabinetInfo, nType, 56);
FIELD_AT(SCabinetInfo, nTopologyIndex, 80);
FIELD_AT(SOutputPortInfo, nPort, 12);

static_assert(sizeof(SSignalMask) == 20);
// The 16-byte id and the 20-byte mask put nZOrder at 36; five more ints lead to bLocked at 60, and
// padding rounds the size up to 64.
static_assert(sizeof(SInputSignalLayer) == 64);
FIELD_AT(SInputSignalLayer, mask, 16);
FIELD_AT(SInputSignalLayer, nZOrder, 36);
FIELD_AT(SInputSignalLayer, bLocked, 60);
// The mode takes 4 bytes plus 4 of padding, then the vector's three pointers take 24.
static_assert(sizeof(SInputSignalLayout) == 32);
FIELD_AT(SInputSignalLayout, masks, 8);
FIELD_AT(SSignalFormat, nWidth, 4);
// Three ints end at 12, and the double's alignment moves it to 16.
FIELD_AT(SSignalFormat, dRefreshRate, 16);

static_assert(sizeof(SHealthInputParam) == 40);
FIELD_AT(SHealthInputParam, bMonitored, 20);
FIELD_AT(SHealthInputParam, nWidth, 24);

static_assert(sizeof(SHealthMonitorParam) == 280);
FIELD_AT(SHealthMonitorParam, bTemperatureCheck, 4);
FIELD_AT(SHealthMonitorParam, nHumidityLimit, 16);
FIELD_AT(SHealthMonitorParam, voltages, 24);
FIELD_AT(SHealthMonitorParam, powerChecks, 120);
FIELD_AT(SHealthMonitorParam, reserved128, 128);
FIELD_AT(SHealthMonitorParam, inputs, 232);
FIELD_AT(SHealthMonitorParam, reserved256, 256);

static_assert(sizeof(SReceiverMonitorInfo) == 528);
FIELD_AT(SReceiverMonitorInfo, m_strSerialNumber, 24);
FIELD_AT(SReceiverMonitorInfo, m_bHasTemperature, 104);
FIELD_AT(SReceiverMonitorInfo, m_dHumidity, 128);
FIELD_AT(SReceiverMonitorInfo, m_nCableErrors, 136);
FIELD_AT(SReceiverMonitorInfo, m_bIdentify, 148);
// Each std::map takes 48 bytes in libstdc++, so the four start at 200, 248, 296 and 344.
FIELD_AT(SReceiverMonitorInfo, m_mapTypeEntries, 200);
FIELD_AT(SReceiverMonitorInfo, m_mapVoltages, 248);
FIELD_AT(SReceiverMonitorInfo, m_mapPowers, 296);
FIELD_AT(SReceiverMonitorInfo, m_mapFans, 344);
// Two blocks of twelve floats take 96 bytes and end at 524, which alignment to 8 rounds up to 528.
FIELD_AT(SReceiverMonitorInfo, m_calibration, 428);
FIELD_AT(SReceiverTypeEntry, m_bTypeValid, 40);
FIELD_AT(SReceiverTypeEntry, m_calibration, 80);
FIELD_AT(SVoltageEntry, m_dVolts, 16);
FIELD_AT(SPowerEntry, m_bOk, 9);
FIELD_AT(SFanEntry, m_nSpeed, 12);

#endif
