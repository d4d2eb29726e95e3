/*
 * Serves and edits the receiver cards of the shared equipment, which maps a port to its cards by
 * position. Edits of single cards go through FindForEdit, which also drops the cached flat list,
 * so GetReceiverList builds it again on the next call. A firmware reload is a small state machine:
 * ReloadFirmware marks cards as waiting and starts a timer, and each timeout moves the remembered
 * cards one state on until none is left.
 */
#include "SimReceiverControl.h"

namespace {

// A card passes through two states, waiting and upgrading, so by default a reload ends about 2 x
// 500 ms = 1 s after its request.
constexpr std::chrono::milliseconds kReloadStepTime(500);
constexpr int kMaxKeptReloadRequests = 16;

bool IsReloading(const SReceiverMonitorInfo& receiver)
{
    return receiver.m_nReloadState == RELOAD_WAITING || receiver.m_nReloadState == RELOAD_UPGRADING;
}

} // namespace

CSimReceiverControl::CSimReceiverControl(SSimState& state)
    : CSimControl(state)
{
    // Single shot, because AdvanceReloads starts the timer again itself while cards are still
    // reloading.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(kReloadStepTime);
    m_reloadTimer.callOnTimeout([this] { AdvanceReloads(); });
}

int CSimReceiverControl::GetReceiverCount(int nPort) const
{
    return m_state.Locked([&] { return m_state.equipment.receivers.value(nPort).size(); });
}

void CSimReceiverControl::GetReceiverList(QList<SReceiverMonitorInfo>& receivers) const
{
    receivers = m_state.Locked([&] {
        // The cache is filled under the mutex, so two readers cannot build it at the same time.
        // Within a port the cards come in ascending position.
        if (!m_state.receiverList) {
            m_state.receiverList.emplace();
            for (const auto& port : std::as_const(m_state.equipment.receivers))
                m_state.receiverList->append(port.values());
        }
        return *m_state.receiverList;
    });
}

int CSimReceiverControl::GetPortReceivers(int nPort, QMap<int, SReceiverMonitorInfo>& receivers) const
{
    receivers = m_state.Locked([&] { return m_state.equipment.receivers.value(nPort); });
    return receivers.size();
}

void CSimReceiverControl::GetReceiverCabinetTypes(QList<int>& types) const
{
    types.clear();
    const auto ports = Get(m_state.equipment.receivers);
    for (const auto& port : ports) {
        for (const SReceiverMonitorInfo& receiver : port) {
            // Each type is listed once, in the order of first appearance: cards of types 3, 5, 3
            // give 3, 5.
            if (!types.contains(receiver.GetCabinetTypeCode()))
                types.append(receiver.GetCabinetTypeCode());
        }
    }
}

QString CSimReceiverControl::GetReceiverTypeName(int nReceiverType) const
{
    return QStringLiteral("RX-%1").arg(nReceiverType);
}

void CSimReceiverControl::ClearCableError(int nPort)
{
    ChangeDevice([&] {
        bool bChanged = false;
        // The loops walk a copy, because FindForEdit writes to the live map and may detach it,
        // which would upset iterators into it.
        const auto ports = m_state.equipment.receivers;
        for (const auto& port : ports) {
            for (const SReceiverMonitorInfo& receiver : port) {
                if (receiver.m_nCableErrors == 0 || (nPort != kAllPorts && receiver.m_nPort != nPort))
                    continue;
                FindForEdit(receiver.m_nPort, receiver.m_nPosition)->m_nCableErrors = 0;
                bChanged = true;
            }
        }
        return bChanged;
    });
}

void CSimReceiverControl::ReloadFirmware(QList<SReceiverSelection> selection)
{
    const bool bStarted = ChangeDevice([&] {
        // A request is kept even when it matches no card; the 17th pushes out the oldest.
        m_listReloadRequest.append(selection);
        if (m_listReloadRequest.size() > kMaxKeptReloadRequests)
            m_listReloadRequest.removeFirst();

        bool bFound = false;
        for (const SReceiverSelection& port : std::as_const(selection)) {
            for (const int nPosition : port.positions) {
                if (SReceiverMonitorInfo* pReceiver = FindForEdit(port.nPort, nPosition)) {
                    pReceiver->m_nReloadState = RELOAD_WAITING;
                    m_setReloading.insert({port.nPort, nPosition});
                    bFound = true;
                }
            }
        }
        return bFound;
    });
    // A QTimer must be started on its own thread, and the caller may be on another. Starting it
    // while it runs begins the interval anew, so a second request also delays the cards already
    // under way.
    if (bStarted)
        QMetaObject::invokeMethod(&m_reloadTimer, [this] { m_reloadTimer.start(); });
}

void CSimReceiverControl::AdvanceReloads()
{
    ChangeDevice([&] {
        bool bChanged = false;
        // The loop owns the old set and the member is empty, so cards that are not finished can be
        // inserted again without disturbing the iteration.
        for (const auto& key : std::exchange(m_setReloading, {})) {
            // The card may have been replaced since its reload began.
            SReceiverMonitorInfo* pReceiver = FindForEdit(key.first, key.second);
            if (!pReceiver || !IsReloading(*pReceiver))
                continue;
            pReceiver->m_nReloadState = GetNextReloadState(*pReceiver);
            if (IsReloading(*pReceiver))
                m_setReloading.insert(key);
            bChanged = true;
        }
        return bChanged;
    });
    if (!Get(m_setReloading).isEmpty())
        m_reloadTimer.start();
}

int CSimReceiverControl::GetNextReloadState(const SReceiverMonitorInfo& receiver) const
{
    if (receiver.m_nReloadState == RELOAD_WAITING)
        return RELOAD_UPGRADING;
    // Only the library is searched, not the project's own types, so a card whose type only the
    // project knows ends as failed.
    const SLibraryType* pType = m_state.FindLibraryType(receiver.GetCabinetTypeCode());
    return receiver.m_bSupported && pType && pType->bHasFirmware ? RELOAD_SUCCEEDED : RELOAD_FAILED;
}

void CSimReceiverControl::IdentifyReceiver(const QUuid& /*cabinetId*/, int nPort, int nPosition, bool bOn)
{
    ChangeDevice([&] {
        SReceiverMonitorInfo* pReceiver = FindForEdit(nPort, nPosition);
        return pReceiver && Assign(pReceiver->m_bIdentify, bOn);
    });
}

void CSimReceiverControl::IdentifyCabinets(const QList<QUuid>& ids, bool bOn)
{
    // Uses the bare mutex instead of ChangeDevice, so no observer hears of it. With bOn, an id
    // that is not in the project is removed rather than added.
    const std::lock_guard lock(m_state.mutex);
    for (const QUuid& id : ids) {
        if (bOn && m_state.project.cabinets.GetAll().contains(id))
            m_setIdentified.insert(id);
        else
            m_setIdentified.remove(id);
    }
}

void CSimReceiverControl::SetReceivers(const QList<SReceiverMonitorInfo>& receivers)
{
    ChangeDevice([&] {
        m_state.equipment.receivers.clear();
        m_state.receiverList.reset();
        // Of two cards with the same port and position, the later one stays.
        for (const SReceiverMonitorInfo& receiver : receivers)
            m_state.equipment.receivers[receiver.m_nPort].insert(receiver.m_nPosition, receiver);
        return true;
    });
}

void CSimReceiverControl::EditReceiver(int nPort, int nPosition, const std::function<void(SReceiverMonitorInfo&)>& edit)
{
    ChangeDevice([&] {
        SReceiverMonitorInfo* pReceiver = FindForEdit(nPort, nPosition);
        if (!pReceiver)
            return false;
        edit(*pReceiver);
        // The edit may have overwritten these two; they must agree with the map keys under which
        // the card is stored.
        pReceiver->m_nPort = nPort;
        pReceiver->m_nPosition = nPosition;
        return true;
    });
}

SReceiverMonitorInfo* CSimReceiverControl::FindForEdit(int nPort, int nPosition)
{
    // Checked first because operator[] would insert a default card at an unknown place. The
    // pointer returned is good only while the mutex is held and the map keeps its shape.
    if (!m_state.equipment.receivers.value(nPort).contains(nPosition))
        return nullptr;
    m_state.receiverList.reset();
    return &m_state.equipment.receivers[nPort][nPosition];
}
