/*
 * Assembles whole walls, each a project together with the equipment that belongs to it.
 * MakeEmptyWall is the base of the other two: the sample wall adds a few small blocks, a group,
 * signals, monitoring and faults, and the generated wall fills port after port up to the wanted
 * number. Both go through AddBlock, which writes each cabinet to the project and a matching
 * receiver to the equipment. In the sample the faults come last, because they alter records that
 * the earlier steps made.
 */
#include "DemoWalls.h"

#include "DemoEquipment.h"

#include <QRect>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFullHdPreset = 1;
constexpr SCanvasGrid kGrid{125, 131, 145, 255, 64};
constexpr QRgb kGroupColor = 0x2421C2;

constexpr int kBlockSide = 16; ///< cabinets
constexpr int kBlocksPerRow = 8;

/// The cabinets of one port, wired as a serpentine by rows.
struct SBlock
{
    int nPort;
    int nType;
    QPoint origin;
    int nColumns;
    int nCount;
    int nLayer;
};

constexpr int kMainLayer = 0;
constexpr int kStageLayer = 1;
constexpr int kBannerPort = 3;
constexpr int kOfflinePort = 4;

// The upper blocks are 4 x 5 cabinets of 128 pixels, thus 512 wide, and stand side by side from x
// = 192 to 1728. The lower row ends at the same edge: 1344 + 2 * 192 = 1728.
constexpr SBlock kSampleBlocks[] = {
    {0, DEMO_TYPE_SQUARE, {192, 128}, 4, 20, kMainLayer},
    {1, DEMO_TYPE_SQUARE, {704, 128}, 4, 20, kMainLayer},
    {2, DEMO_TYPE_SQUARE, {1216, 128}, 4, 20, kMainLayer},
    {kBannerPort, DEMO_TYPE_WIDE, {192, 832}, 4, 4, kStageLayer},
    {kOfflinePort, DEMO_TYPE_LARGE, {1344, 832}, 2, 2, kStageLayer},
};

/// For the first input signals, back to front.
constexpr SSignalRect kSampleSignalRects[] = {{192, 128, 1024, 640}, {1216, 128, 512, 320}, {1216, 448, 512, 320}};

// AddBlock computes the layer's id from its number instead of looking it up, so a layer has to be
// added under the number that its blocks name.
void AddLayer(SProject& project, int nOrder, const char* pszName)
{
    const QUuid id = MakeDemoId(DEMO_ID_LAYER, nOrder);
    project.layers.insert(id, {id, pszName, nOrder, true});
}

/// Returns the new cabinets in string order.
QList<QUuid> AddBlock(SWall& wall, const SBlock& block)
{
    for (const SLibraryType& type : MakeDemoLibrary()) {
        if (type.param.nType == block.nType)
            wall.project.types.insert(block.nType, type.param);
    }
    // A type code that the library lacks gives a default record here, and the cabinets take their
    // size from that.
    const SCabinetParam param = wall.project.types.value(block.nType);

    QList<QUuid> ids;
    for (int i = 0; i < block.nCount; ++i) {
        const int nRow = i / block.nColumns;
        const int nStep = i % block.nColumns;
        // Odd rows run backwards. With 4 columns, cabinet 3 ends row 0 in column 3 and cabinet 4
        // starts row 1 in column 3, right below it.
        const int nColumn = nRow % 2 == 0 ? nStep : block.nColumns - 1 - nStep;

        SCabinetInfo cabinet;
        // The count before the insertion serves as the index, so numbering runs on across blocks:
        // the sample's second block starts at 20. It stays unique as long as nothing is removed
        // while a wall is built.
        cabinet.id = MakeDemoId(DEMO_ID_CABINET, wall.project.cabinets.GetAll().size());
        cabinet.nPort = block.nPort;
        cabinet.nTopologyIndex = i;
        cabinet.layerId = MakeDemoId(DEMO_ID_LAYER, block.nLayer);
        cabinet.nType = block.nType;
        cabinet.nX = block.origin.x() + nColumn * param.nWidth;
        cabinet.nY = block.origin.y() + nRow * param.nHeight;
        cabinet.nWidth = param.nWidth;
        cabinet.nHeight = param.nHeight;
        wall.project.cabinets.Put(cabinet);
        wall.equipment.receivers[block.nPort].insert(i, MakeDemoReceiver(block.nPort, i, block.nType));
        ids.append(cabinet.id);
    }
    return ids;
}

QRect GetRect(const SCabinetInfo& cabinet)
{
    return {cabinet.nX, cabinet.nY, cabinet.nWidth, cabinet.nHeight};
}

void AddGroup(SProject& project, const std::string& strName, const QList<QUuid>& members)
{
    SGroupInfo group;
    group.id = MakeDemoId(DEMO_ID_GROUP, project.groups.size());
    QRect bounds;
    // Edit hands over a copy and puts it back, which also enters the cabinet in the table's group
    // index. The bounds start out null, and uniting with a null rectangle gives the other one, so
    // the first member sets them.
    project.cabinets.Edit(members, [&](SCabinetInfo& cabinet) {
        cabinet.groupId = group.id;
        bounds |= GetRect(cabinet);
    });
    group.strName = strName;
    group.nRed = qRed(kGroupColor);
    group.nGreen = qGreen(kGroupColor);
    group.nBlue = qBlue(kGroupColor);
    group.nX = bounds.x();
    group.nY = bounds.y();
    project.groups.insert(group.id, group);
}

void PlaceSampleSignals(SEquipment& equipment)
{
    for (const SSignalRect& rect : kSampleSignalRects) {
        // The number of layers placed so far picks the source and is also the id's index and the
        // layer's order. There must be at least as many sources as rectangles.
        const int i = equipment.signalLayers.GetSize();
        const SSignalMask mask = std::next(equipment.sources.cbegin(), i)->mask;
        equipment.signalLayers.Put(
            {MakeDemoId(DEMO_ID_SIGNAL_LAYER, i), mask, i, rect.nX, rect.nY, rect.nWidth, rect.nHeight});
        equipment.signalLayout.masks.push_back(mask);
    }
}

// The expected formats are copied from the sources themselves, so the two agree until
// AddSampleFaults changes an entry.
void MonitorEverything(SEquipment& equipment)
{
    equipment.health.bFanCheck = true;
    equipment.health.voltages[0].bEnabled = true;
    equipment.health.voltages[1].bEnabled = true;
    for (const SInputSource& source : std::as_const(equipment.sources)) {
        const SSignalFormat& format = source.format;
        equipment.health.inputs.push_back(
            {source.mask, true, source.bValid, format.nWidth, format.nHeight, format.dRefreshRate});
    }
}

void AddSampleFaults(SEquipment& equipment)
{
    auto& cards = equipment.receivers;
    cards[0][5] = MakeDemoReceiver(0, 5, DEMO_TYPE_TALL); // not the type that the project expects there
    cards[0][17].m_dHumidity = 91.0;
    cards[1][9].m_dTemperature = 72.0;
    // Resets the second fan's record to its defaults, which drops its reading.
    cards[1][9].m_mapFans[1] = {};
    cards[1][10].m_dTemperature = 58.0;
    cards[2][6].m_mapPowers[1].m_bOk = false;
    cards[2][12].m_mapVoltages[0].m_dVolts = 4.4;
    cards[2][18].m_nCableErrors = 120;
    cards[2][19].m_nCableErrors = 480;
    // The project keeps its two cabinets on this port, which are now without receivers.
    cards.remove(kOfflinePort);
    equipment.ports[kOfflinePort].bOnline = false;
    equipment.health.inputs[2].dRefreshRate = 60.0; // the signal arrives at 50 Hz
}

} // namespace

SWall MakeEmptyWall()
{
    SWall wall{{}, MakeDemoEquipment()};
    wall.project.nSizePreset = kFullHdPreset;
    wall.project.grid = kGrid;
    wall.project.inputColorSpace.bFixed = false;
    wall.project.inputColorSpace.nWhiteMode = WHITE_BY_TEMPERATURE;
    AddLayer(wall.project, kMainLayer, "Screen");
    return wall;
}

SWall MakeSampleWall()
{
    SWall wall = MakeEmptyWall();
    AddLayer(wall.project, kStageLayer, "Stage");
    for (const SBlock& block : kSampleBlocks) {
        const QList<QUuid> ids = AddBlock(wall, block);
        if (block.nPort == kBannerPort)
            AddGroup(wall.project, "Banner", ids);
    }
    PlaceSampleSignals(wall.equipment);
    MonitorEverything(wall.equipment);
    AddSampleFaults(wall.equipment);
    return wall;
}

SWall MakeGeneratedWall(int nCabinets, int nGroupSize)
{
    nCabinets = std::clamp(nCabinets, 0, kMaxGeneratedCabinets);
    // Rounds up, so one cabinet more than full ports can take opens another port, and 0 cabinets
    // need none.
    const int nPorts = (nCabinets + kMaxCabinetsPerPort - 1) / kMaxCabinetsPerPort;
    SWall wall = MakeEmptyWall();
    wall.equipment = MakeDemoEquipment(std::max(nPorts, kDemoPortCount));

    // Blocks meet without a gap as long as the default cabinet is as wide as DEMO_TYPE_SQUARE, 128
    // pixels, which makes a block 16 * 128 = 2048 wide.
    constexpr int kBlockPixels = kBlockSide * SCabinetInfo().nWidth;
    QList<QUuid> ids;
    for (int nPort = 0; nPort < nPorts; ++nPort) {
        // Port 9 goes to column 1 of the second row of blocks.
        const QPoint origin = QPoint(nPort % kBlocksPerRow, nPort / kBlocksPerRow) * kBlockPixels;
        const int nCount = std::min(kMaxCabinetsPerPort, nCabinets - ids.size());
        ids += AddBlock(wall, {nPort, DEMO_TYPE_SQUARE, origin, kBlockSide, nCount, kMainLayer});
    }
    // The last group takes what is left: 10 cabinets in groups of 4 give groups of 4, 4 and 2. A
    // size of 0 or less makes no groups.
    for (int i = 0; nGroupSize > 0 && i < ids.size(); i += nGroupSize)
        AddGroup(wall.project, "Group " + std::to_string(i / nGroupSize + 1), ids.mid(i, nGroupSize));

    QRect canvas(QPoint(), wall.project.canvasSize);
    for (const SCabinetInfo& cabinet : wall.project.cabinets.GetAll())
        canvas |= GetRect(cabinet);
    // The canvas only grows. If the cabinets fit the initial size, the preset of the empty wall
    // stays valid.
    if (canvas.size() != wall.project.canvasSize) {
        wall.project.canvasSize = canvas.size();
        wall.project.nSizePreset = kCustomSizePreset;
    }
    return wall;
}
