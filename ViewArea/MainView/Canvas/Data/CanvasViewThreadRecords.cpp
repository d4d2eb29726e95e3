/*
 * Compares the stored group and cabinet records with the controls' and reduces the snapshot to
 * those that need an update. Reconcile does the walk for both kinds, while a lambda from each
 * check copies the fields through Take, which reports whether anything changed. Differences are
 * sorted into structure, for which items are built again, and data, for which they are not. The
 * cabinet check also joins in what layers, ports and receivers say, and leaves m_bVisibleSelection
 * behind for ShowAddPages.
 */
#include "CanvasViewThread.h"

#include "Controls.h"
#include "Readings.h"
#include "WidgetTools.h"

#include <QHash>

#include <tuple>

namespace {

struct SPortState
{
    QColor color;
    int nReceivers = 0;
    QMap<int, SReceiverMonitorInfo> receivers;
};

// Both flags may be set at once; the checks then report structure, which outranks data.
struct SDifference
{
    bool bStructure = false;
    bool bData = false;
};

// Reads each port once per pass, so that the cabinets on it share one lookup. Receivers are keyed
// by their position in the port's string, which is matched with a cabinet's topology index.
QHash<int, SPortState> ReadPorts()
{
    QHash<int, SPortState> ports;
    const int nCount = g_pOutputPortControl->GetPortCount();
    for (int i = 0; i < nCount; ++i) {
        const int nPort = g_pOutputPortControl->GetPortInfo(i).nPort;
        SPortState state{g_pOutputPortControl->GetPortColor(nPort), g_pReceiverControl->GetReceiverCount(nPort), {}};
        g_pReceiverControl->GetPortReceivers(nPort, state.receivers);
        ports.insert(nPort, state);
    }
    return ports;
}

/// A layer that the control does not list is hidden, at the bottom.
const SLayerRecord& FindLayer(const QMap<QUuid, SLayerRecord>& layers, const QUuid& id)
{
    // Static because callers get a reference, which has to outlive this call.
    static const SLayerRecord kMissing{{}, {}, 0, false};
    const auto it = layers.find(id);
    return it == layers.end() ? kMissing : *it;
}

/// True when that changed the field.
template <class T>
bool Take(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

bool TakeStructure(SCanvasCabinetRecord& rec, const SCabinetInfo& info, const SLayerRecord& layer)
{
    // The results are joined with |= here and in the functions below because || would stop at the
    // first change and leave the later fields outdated.
    bool bChanged = Take(rec.m_groupId, info.groupId);
    bChanged |= Take(rec.m_layerId, info.layerId);
    bChanged |= Take(rec.m_nPort, info.nPort);
    bChanged |= Take(rec.m_nTopologyIndex, info.nTopologyIndex);
    bChanged |= Take(rec.m_nLayerOrder, layer.nOrder);
    return bChanged;
}

// nX comes in separately because the caller has already mirrored it for the rear view; info.nX is
// the control's own value.
bool TakeData(SCanvasCabinetRecord& rec, const SCabinetInfo& info, int nX, const SLayerRecord& layer)
{
    bool bChanged = Take(rec.m_nX, nX);
    bChanged |= Take(rec.m_nY, info.nY);
    bChanged |= Take(rec.m_nWidth, info.nWidth);
    bChanged |= Take(rec.m_nHeight, info.nHeight);
    bChanged |= Take(rec.m_nType, info.nType);
    bChanged |= Take(rec.m_nStackOrder, info.nStackOrder);
    bChanged |= Take(rec.m_bLocked, info.bLocked);
    bChanged |= Take(rec.m_bSelected, info.bSelected);
    bChanged |= Take(rec.m_bVisible, layer.bVisible);
    return bChanged;
}

/// What is known of a cabinet whose receiver is gone stays as it is.
bool TakePortState(SCanvasCabinetRecord& rec, const QHash<int, SPortState>& ports, bool bWithTemperature)
{
    const auto itPort = ports.find(rec.m_nPort);
    if (rec.m_nPort < 0 || itPort == ports.end())
        return Take(rec.m_bHasReceiver, false);

    bool bChanged = Take(rec.m_colorPort, itPort->color);
    // Positions count from zero: with three receivers on the port, index 2 has one and index 3 has
    // none.
    bChanged |= Take(rec.m_bHasReceiver, rec.IsInString() && rec.m_nTopologyIndex < itPort->nReceivers);
    if (!rec.m_bHasReceiver)
        return bChanged;

    // Stands in for a receiver that is counted but has no monitor entry, so such a cabinet is
    // judged by default values.
    static const SReceiverMonitorInfo kUnlisted;
    const auto itCard = itPort->receivers.find(rec.m_nTopologyIndex);
    const SReceiverMonitorInfo& card = itCard == itPort->receivers.end() ? kUnlisted : *itCard;
    bChanged |= Take(rec.m_bTypeMatch, rec.m_nType == card.GetCabinetTypeCode());
    // Temperatures are followed only on request, so that their drifting does not cause updates in
    // views that don't ask for them. The test for a valid colour makes sure that a first reading
    // gets one even if it equals the record's initial temperature.
    if (bWithTemperature && (!rec.m_colorHeat.isValid() || !IsNearlyEqual(rec.m_dTemperature, card.m_dTemperature))) {
        rec.m_dTemperature = card.m_dTemperature;
        rec.m_colorHeat = CCanvasViewThread::GetTemperatureColor(card.m_dTemperature);
        bChanged = true;
    }
    return bChanged;
}

/// Walks the stored records and the control's side by side, both in id order, and lets update(record, info, bNew)
/// bring each record in line. Only the records that this changed are left in the vector.
template <class TRecord, class TInfo, class Fn>
SDifference Reconcile(std::vector<TRecord>& records, const QMap<QUuid, TInfo>& infos, Fn update)
{
    SDifference total;
    std::vector<TRecord> changed;
    const auto note = [&](const TRecord& rec, SDifference difference) {
        if (difference.bStructure || difference.bData)
            changed.push_back(rec);
        total.bStructure |= difference.bStructure;
        total.bData |= difference.bData;
    };

    auto itRecord = records.begin();
    auto itInfo = infos.begin();
    while (itRecord != records.end() || itInfo != infos.end()) {
        const bool bBoth = itRecord != records.end() && itInfo != infos.end();
        if (bBoth && itRecord->m_id == itInfo.key()) {
            SDifference difference = update(*itRecord, *itInfo++, false);
            // A record that was marked as removed and is listed again counts as a structural
            // change, even if all its fields are the same.
            difference.bStructure |= Take(itRecord->m_bRemoved, false);
            note(*itRecord++, difference);
        } else if (bBoth ? itRecord->m_id < itInfo.key() : itInfo == infos.end()) {
            // Take reports only the first time, so a record that was already marked as removed is
            // not passed on again in later passes.
            const bool bNewlyGone = Take(itRecord->m_bRemoved, true);
            note(*itRecord++, {bNewlyGone, false});
        } else {
            TRecord rec;
            rec.m_id = itInfo.key();
            // The result is ignored because a new record is a structural change anyway; the call
            // is needed to fill in the fields.
            update(rec, *itInfo++, true);
            note(rec, {true, false});
        }
    }
    // Pushing during the walk keeps the changed records in id order.
    records = std::move(changed);
    return total;
}

} // namespace

CCanvasViewThread::EnRecordChange CCanvasViewThread::CheckCabinetGroup()
{
    QMap<QUuid, SGroupInfo> groups;
    g_pCabinetControl->GetGroupMap(groups);

    QHash<QUuid, bool> visibility;
    for (const SCabinetInfo& cabinet : qAsConst(m_mapControlCabinet)) {
        if (cabinet.groupId.isNull())
            continue;
        // operator[] starts a new entry with false, so a group whose cabinets are all hidden has
        // an entry and a group without cabinets has none. The lambda below tells the two apart.
        bool& bVisible = visibility[cabinet.groupId];
        bVisible = bVisible || FindLayer(m_mapLayer, cabinet.layerId).bVisible;
    }

    const SDifference difference =
        Reconcile(m_snapshot.m_groups, groups, [&](SCanvasGroupRecord& rec, const SGroupInfo& info, bool bNew) {
            bool bChanged = Take(rec.m_strName, QString::fromStdString(info.strName));
            bChanged |= Take(rec.m_color, MakeColor(info.nRed, info.nGreen, info.nBlue));
            bChanged |= Take(rec.m_bLocked, info.bLocked);
            bChanged |= Take(rec.m_bSelected, info.bSelected);
            // Losing its last cabinet is no change of the group by itself.
            if (bNew || bChanged || visibility.contains(rec.m_id))
                bChanged |= Take(rec.m_bVisible, visibility.value(rec.m_id));
            // Field changes of a group are data only; structure comes from Reconcile, when a group
            // appears or goes.
            return SDifference{false, bChanged};
        });
    return difference.bStructure ? CHANGE_STRUCTURE : difference.bData ? CHANGE_DATA : CHANGE_NONE;
}

CCanvasViewThread::EnRecordChange CCanvasViewThread::CheckCabinetItem()
{
    const QHash<int, SPortState> ports = ReadPorts();
    const int nViewMode = m_snapshot.m_settings.m_nViewMode;
    // Built up anew in each pass from all cabinets the control lists, changed or not.
    m_bVisibleSelection = false;

    const auto update = [&](SCanvasCabinetRecord& rec, const SCabinetInfo& info, bool bNew) {
        const SLayerRecord& layer = FindLayer(m_mapLayer, info.layerId);
        const int nX =
            nViewMode == VIEW_MODE_REAR_EDIT ? GetMirrorX({info.nX, info.nY, info.nWidth, info.nHeight}) : info.nX;
        // The initializer runs from left to right and must stay ahead of TakePortState, which
        // looks at the port, topology index and type that these two calls have just stored.
        SDifference difference{TakeStructure(rec, info, layer), TakeData(rec, info, nX, layer)};
        // A new record gets its temperature in every view mode, so a heat colour can exist before
        // the heat map is opened; later readings are followed only there.
        difference.bData |= TakePortState(rec, ports, bNew || nViewMode == VIEW_MODE_HEAT_MAP);
        m_bVisibleSelection |= rec.m_bSelected && rec.m_bVisible;
        return difference;
    };
    const SDifference difference = Reconcile(m_snapshot.m_cabinets, m_mapControlCabinet, update);
    return difference.bStructure ? CHANGE_STRUCTURE : difference.bData ? CHANGE_DATA : CHANGE_NONE;
}
