/*
 * Brings the store up to date in one pass of the worker. Each check reads the current state,
 * compares it with the stored copy and replaces that copy only on a difference; Refresh rebuilds
 * the report when at least one check did. New data is gathered before a write lock is taken, and
 * signals go out after its release, since a directly connected slot may read the store again.
 */
#include "HealthData.h"

#include "Controls.h"
#include "HealthEquality.h"
#include "HealthRules.h"

namespace {

/// Turns cabinets into placements, and asks for each layer's order only once.
class CPlacementMaker
{
public:
    SHealthPlacement Make(const SCabinetInfo& cabinet)
    {
        // The order is kept for the life of this maker. Each comparison and rebuild starts with a
        // new one, so a changed layer order is noticed on the next pass.
        auto itOrder = m_mapLayerOrder.find(cabinet.layerId);
        if (itOrder == m_mapLayerOrder.end())
            itOrder = m_mapLayerOrder.insert(cabinet.layerId, g_pCanvasControl->GetLayerOrder(cabinet.layerId));
        const int nZ = kHealthLayerZStep * *itOrder;
        return {cabinet.id,      cabinet.nX, cabinet.nY,    cabinet.nWidth,
                cabinet.nHeight, nZ,         cabinet.nPort, cabinet.nTopologyIndex,
                cabinet.nType};
    }

private:
    QHash<QUuid, int> m_mapLayerOrder;
};

CHealthData::ReceiverRecords ReadReceivers()
{
    CHealthData::ReceiverRecords records;
    for (int nIndex = 0; nIndex < g_pOutputPortControl->GetPortCount(); ++nIndex) {
        const int nPort = g_pOutputPortControl->GetPortInfo(nIndex).nPort;
        QMap<int, SReceiverMonitorInfo> cards;
        // A port without cards gets no entry, so a lookup there fails like one for an unknown
        // port.
        if (g_pReceiverControl->GetPortReceivers(nPort, cards) > 0)
            records.insert(nPort, cards);
    }
    return records;
}

QMap<SSignalMask, SHealthInputCheck> ReadInputs(const std::vector<SHealthInputParam>& inputs)
{
    QMap<SSignalMask, SHealthInputCheck> checks;
    for (const SHealthInputParam& input : inputs) {
        if (!input.bMonitored)
            continue;
        const bool bValid = g_pInputSignalControl->IsSignalValid(input.mask);
        const SSignalFormat actual = g_pInputSignalControl->GetSignalFormat(input.mask);
        checks.insert(input.mask, {input.mask, input.bHasFormat, input.nWidth, input.nHeight, input.dRefreshRate,
                                   bValid, actual.nWidth, actual.nHeight, actual.dRefreshRate});
    }
    return checks;
}

} // namespace

void CHealthData::Refresh()
{
    // The |= below evaluates its right side even when bChanged is already true, so no check is
    // skipped. CheckMonitorParam has to run before CheckInputs, which works from the m_settings
    // that it stores.
    bool bChanged = CheckCabinets();
    bChanged |= CheckMonitorParam();
    bChanged |= CheckInputs();
    if (bChanged)
        RebuildReport();
}

bool CHealthData::CheckCabinets()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    const bool bMoved = !ArePlacementsCurrent(cabinets);
    if (bMoved)
        RebuildCabinetPlacements(cabinets);

    ReceiverRecords stored;
    GetReceiverRecords(stored);
    const ReceiverRecords records = ReadReceivers();
    if (IsSame(stored, records))
        return bMoved;
    SetReceiverRecords(records);
    return true;
}

bool CHealthData::CheckMonitorParam()
{
    SHealthMonitorParam settings = ReadHealthSettings();
    if (IsSame(settings, m_settings))
        return false;
    m_settings = std::move(settings);
    return true;
}

bool CHealthData::CheckInputs()
{
    // A switched-off check counts as an empty list: with two inputs stored, the comparison fails
    // and RebuildInputs clears the map.
    const auto inputs = m_settings.bInputCheck ? m_settings.inputs : std::vector<SHealthInputParam>();
    if (IsSame(ReadInputs(inputs), m_mapInput)) // the map's only writer reads it without the lock
        return false;
    RebuildInputs(inputs);
    return true;
}

bool CHealthData::ArePlacementsCurrent(const QMap<QUuid, SCabinetInfo>& cabinets) const
{
    QMap<QUuid, SHealthPlacement> placements;
    GetCabinetPlacements(placements);
    CPlacementMaker maker;
    // Both maps are sorted by their QUuid keys, so cabinets pair up by position, and a differing
    // count makes std::equal false. The ids are compared here because IsSame for placements leaves
    // them out.
    return std::equal(placements.cbegin(), placements.cend(), cabinets.cbegin(), cabinets.cend(),
                      [&](const SHealthPlacement& placement, const SCabinetInfo& cabinet) {
                          return placement.id == cabinet.id && IsSame(placement, maker.Make(cabinet));
                      });
}

void CHealthData::RebuildCabinetPlacements(const QMap<QUuid, SCabinetInfo>& cabinets)
{
    QMap<QUuid, SHealthPlacement> placements;
    QHash<QPair<int, int>, int> types;
    CPlacementMaker maker;
    for (const SCabinetInfo& cabinet : cabinets) {
        placements.insert(cabinet.id, maker.Make(cabinet));
        const QPair<int, int> place(cabinet.nPort, cabinet.nTopologyIndex);
        // Two cabinets at port 1, position 3 with types 7 and 9 leave 7; a plain insert would
        // overwrite it.
        if (!types.contains(place))
            types.insert(place, cabinet.nType);
    }
    {
        const QWriteLocker lock(&m_cabinetsLock);
        m_mapPlacement.swap(placements);
        m_mapCabinetType.swap(types);
    }
    emit NotifyGraphicsView();
}

void CHealthData::GetReceiverRecords(ReceiverRecords& records) const
{
    const QReadLocker lock(&m_recordsLock);
    records = m_mapRecord;
}

void CHealthData::SetReceiverRecords(const ReceiverRecords& records)
{
    const QWriteLocker lock(&m_recordsLock);
    m_mapRecord = records;
}

void CHealthData::RebuildInputs(const std::vector<SHealthInputParam>& inputs)
{
    QMap<SSignalMask, SHealthInputCheck> checks = ReadInputs(inputs);
    {
        const QWriteLocker lock(&m_recordsLock);
        m_mapInput.swap(checks);
    }
    emit NotifyVideoList();
    // GetAlarmCount takes the records lock itself, so it has to wait for the block above to end.
    // It still counts the old report's rows; the rebuild at the end of Refresh sends the new
    // number.
    emit NotifyToolBar(GetAlarmCount());
}
