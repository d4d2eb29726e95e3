/*
 * Keeps the list of simulated ports in the shared equipment. A port's index is its place in that
 * list and is separate from its number: GetPortInfo takes an index, the other calls numbers. Reads
 * work on a copy of the list, and edits are announced as hardware changes.
 */
#include "SimOutputPortControl.h"

namespace {

/// Light, because the string's arrows and numbers are drawn on them in dark grey.
constexpr QRgb kPortColors[] = {0x9CC8F0, 0xA8DDB0, 0xF5D491, 0xD0B8EE, 0xF2B0B4,
                                0x9ADFDC, 0xE3E59A, 0xEFB9DE, 0xB4BEF2, 0xDCC6AE};

QList<int> GetNumbers(const QList<SPortState>& ports)
{
    QList<int> numbers;
    for (const SPortState& port : ports)
        numbers.append(port.nPort);
    return numbers;
}

} // namespace

SOutputPortInfo CSimOutputPortControl::GetPortInfo(int nIndex) const
{
    SOutputPortInfo info;
    // An index outside the list yields kNoPort.
    info.nPort = Get(m_state.equipment.ports).value(nIndex, {kNoPort, false}).nPort;
    return info;
}

QColor CSimOutputPortControl::GetPortColor(int nPort) const
{
    // Ten colours repeat, so port 12 has the colour of port 2. Negative numbers are caught first,
    // since the remainder is taken unsigned.
    return nPort < 0 ? QColor(Qt::lightGray) : QColor(kPortColors[nPort % std::size(kPortColors)]);
}

bool CSimOutputPortControl::IsPortOnline(int nPort) const
{
    const QList<SPortState> ports = Get(m_state.equipment.ports);
    return std::any_of(ports.begin(), ports.end(),
                       [&](const auto& port) { return port.nPort == nPort && port.bOnline; });
}

QList<int> CSimOutputPortControl::GetPorts() const
{
    return GetNumbers(Get(m_state.equipment.ports));
}

void CSimOutputPortControl::SetPorts(const QList<int>& ports)
{
    ChangeDevice([&] {
        // Empties the list but keeps the old ports, whose online state is looked up below.
        const QList<SPortState> oldPorts = std::exchange(m_state.equipment.ports, {});
        const QList<int> oldNumbers = GetNumbers(oldPorts);
        for (const int nPort : ports)
            m_state.equipment.ports.append(oldPorts.value(oldNumbers.indexOf(nPort), {nPort, true}));
        // Compares the sequence, so a mere reordering counts as a change.
        return ports != oldNumbers;
    });
}

void CSimOutputPortControl::SetPortOnline(int nPort, bool bOnline)
{
    ChangeDevice([&] {
        bool bChanged = false;
        for (SPortState& port : m_state.equipment.ports)
            bChanged |= port.nPort == nPort && Assign(port.bOnline, bOnline);
        return bChanged;
    });
}
