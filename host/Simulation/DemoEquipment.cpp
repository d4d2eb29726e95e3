/*
 * Makes the fixed data that a simulated installation starts from: ids, cabinet types, a processor
 * with ports and input signals, and receiver cards. The values come from the arguments and the
 * constants here, without a clock or a random source, so a repeated call gives the same data.
 * Cabinet types and receivers meet in the type code, which MakeType stores whole and
 * MakeDemoReceiver splits into three parts.
 */
#include "DemoEquipment.h"

namespace {

constexpr int kModuleSide = 64;

constexpr int kReceiverType = 1;
constexpr double kCoolestTemperature = 26.0;
constexpr int kTemperatureSpread = 27;
constexpr double kLowestHumidity = 38.0;
constexpr int kHumiditySpread = 12;
constexpr std::uint32_t kCablePackets = 250'000'000;
// 26 hours and 14 minutes in milliseconds, 94,440,000, which fits the int arithmetic of the
// product.
constexpr std::uint32_t kWorkTime = (26 * 60 + 14) * 60 * 1000;
constexpr double kVolts[] = {5.2, 9.0};
constexpr std::uint32_t kFanSpeeds[] = {2400, 2350};

/// Targets a little inside the measured primaries, so that the markers show apart and can be dragged.
SCabinetColorSpace MakeColorSpace(double dGreenX, double dGreenY)
{
    SCabinetColorSpace space;
    space.nState = space.nRedState = space.nGreenState = space.nBlueState = TARGET_CUSTOM;
    space.dGreenX = dGreenX;
    space.dGreenY = dGreenY;
    space.dRedTargetX = 0.62;
    space.dRedTargetY = 0.325;
    // A measured green of (0.21, 0.72) gives the target (0.25, 0.64). The measured red and blue
    // are left at the record's defaults, so their targets are fixed numbers.
    space.dGreenTargetX = dGreenX + 0.04;
    space.dGreenTargetY = dGreenY - 0.08;
    space.dBlueTargetX = 0.175;
    space.dBlueTargetY = 0.11;
    return space;
}

SCabinetParam MakeType(int nType, const char* pszName, int nCols, int nRows, const SCabinetColorSpace& colorSpace)
{
    SCabinetParam param;
    param.nType = nType;
    param.id = MakeDemoId(DEMO_ID_TYPE, nType);
    param.strName = pszName;
    param.nModuleCols = nCols;
    param.nModuleRows = nRows;
    param.nWidth = nCols * kModuleSide;
    param.nHeight = nRows * kModuleSide;
    param.colorSpace = colorSpace;
    return param;
}

SInputSource MakeSource(int nConnector, const char* pszName, const SSignalFormat& format, bool bValid)
{
    SInputSource source;
    source.mask.nConnector = nConnector;
    source.mask.nChannel = 0;
    source.strName = QString::fromUtf8(pszName);
    source.format = format;
    source.bValid = bValid;
    return source;
}

} // namespace

// The index fills the leading field, which makes the ids sort by it, and the kind fills the
// second: group 2 becomes 00000002-0003-4000-8000-000000000000. Index 0 still gives an id that is
// not null, which matters because a null group id means no group. The index must not be negative,
// as the cast would turn it into a huge number.
QUuid MakeDemoId(EnDemoIdKind kind, int nIndex)
{
    constexpr ushort kVersionBits = 0x4000;
    constexpr uchar kVariantBits = 0x80;
    return {static_cast<uint>(nIndex), kind, kVersionBits, kVariantBits, 0, 0, 0, 0, 0, 0, 0};
}

QList<SLibraryType> MakeDemoLibrary()
{
    return {
        {MakeType(DEMO_TYPE_SQUARE, "Indoor 128", 2, 2, MakeColorSpace(0.21, 0.72)), true},
        {MakeType(DEMO_TYPE_TALL, "Indoor 128 Tall", 2, 4, MakeColorSpace(0.22, 0.71)), true},
        {MakeType(DEMO_TYPE_WIDE, "Banner 256", 4, 2, MakeColorSpace(0.24, 0.70)), true},
        {MakeType(DEMO_TYPE_LARGE, "Outdoor 192", 3, 3, MakeColorSpace(0.19, 0.73)), false},
    };
}

SEquipment MakeDemoEquipment(int nPorts)
{
    SEquipment equipment;
    equipment.strProcessorName = QStringLiteral("Main processor");
    // Port n sits at index n of the list, and the sample wall looks its offline port up that way.
    for (int nPort = 0; nPort < nPorts; ++nPort)
        equipment.ports.append({nPort, true});
    // The sample wall picks sources by their position in this map, so another connector order
    // changes which signals it places.
    for (const SInputSource& source : {
             MakeSource(0, "HDMI 1", {0, 1920, 1080, 60.0}, true),
             MakeSource(1, "HDMI 2", {0, 3840, 2160, 60.0}, true),
             MakeSource(2, "DP 1", {0, 1280, 720, 50.0}, true),
             MakeSource(3, "SDI 1", {0, 1920, 1080, 60.0}, false),
         })
        equipment.sources.insert(SSignalKey(source.mask), source);
    return equipment;
}

SReceiverMonitorInfo MakeDemoReceiver(int nPort, int nPosition, int nCabinetType)
{
    SReceiverMonitorInfo receiver;
    receiver.m_nPort = nPort;
    receiver.m_nPosition = nPosition;
    receiver.m_nReceiverType = kReceiverType;
    // 0x010203 splits into 1, 2 and 3. The cast on the low part keeps its last eight bits.
    receiver.m_nTypeCodeHigh = nCabinetType >> 16;
    receiver.m_nTypeCodeMid = (nCabinetType >> 8) & 0xFF;
    receiver.m_byTypeCodeLow = static_cast<std::uint8_t>(nCabinetType);
    // Port 0, position 5 gives SN-01-0006.
    receiver.m_strSerialNumber = QString::asprintf("SN-%02d-%04d", nPort + 1, nPosition + 1).toStdString();

    // Spreads the readings without chance: port 1, position 30 gives 34, so the temperature is 26
    // + 34 % 27 = 33 and the humidity 38 + 34 % 12 = 48.
    const int nVariation = nPosition + nPort * 4;
    receiver.m_bHasTemperature = true;
    receiver.m_dTemperature = kCoolestTemperature + nVariation % kTemperatureSpread;
    receiver.m_bHasHumidity = true;
    receiver.m_dHumidity = kLowestHumidity + nVariation % kHumiditySpread;
    receiver.m_nCablePackets = kCablePackets;
    receiver.m_nWorkTime = kWorkTime;
    for (const int i : {0, 1}) {
        receiver.m_mapVoltages[i] = {{}, true, kVolts[i]};
        receiver.m_mapPowers[i] = {{}, true, true};
        receiver.m_mapFans[i] = {{}, true, kFanSpeeds[i]};
    }
    return receiver;
}
