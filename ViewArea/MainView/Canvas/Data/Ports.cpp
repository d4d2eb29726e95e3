/*
 * Answers questions about the output ports of cabinets: the room left on one, the next free
 * position and which ports a selection uses.
 */
#include "Ports.h"

#include "CabinetControl.h"

#include <algorithm>
#include <limits>
#include <set>

// Negative when the port already holds more than kMaxCabinetsPerPort.
int GetPortRoom(int nPort, const QList<QUuid>& leaving)
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    const QSet<QUuid> gone(leaving.begin(), leaving.end());
    const auto stays = [&](const SCabinetInfo& info) { return info.nPort == nPort && !gone.contains(info.id); };
    return kMaxCabinetsPerPort - static_cast<int>(std::count_if(cabinets.cbegin(), cabinets.cend(), stays));
}

int GetNextPosition(const CabinetMap& cabinets)
{
    // Capping the index keeps the addition of 1 from overflowing. Indexes 0, 1 and 5 give 6; two
    // cabinets with index -1 give 2, their number.
    constexpr int kMaxPosition = std::numeric_limits<int>::max() / 2;
    int nNext = cabinets.size();
    for (const SCanvasCabinetRecord* pRec : cabinets)
        nNext = std::max(nNext, std::min(pRec->m_nTopologyIndex, kMaxPosition) + 1);
    return nNext;
}

QList<int> GetPorts(const CabinetMap& cabinets)
{
    std::set<int> ports;
    for (const SCanvasCabinetRecord* pRec : cabinets)
        ports.insert(pRec->m_nPort);
    return {ports.begin(), ports.end()};
}

int GetCommonPort(const CabinetMap& cabinets)
{
    const QList<int> ports = GetPorts(cabinets);
    // An empty map gives kNoPort as well.
    return ports.size() == 1 ? ports.first() : kNoPort;
}
