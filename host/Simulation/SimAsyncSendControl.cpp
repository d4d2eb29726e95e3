/*
 * Keeps the latest 32 commands in the order in which they came; the 33rd pushes out the first.
 */
#include "SimAsyncSendControl.h"

namespace {
constexpr int kMaxKeptCommands = 32;
}

CSimAsyncSendControl::CSimAsyncSendControl(SSimState& state)
    : m_state(state)
{
}

void CSimAsyncSendControl::AddSendData(int nKind, const QVariant& value1, const QVariant& value2)
{
    const std::lock_guard lock(m_state.mutex);
    m_listCommand.append({nKind, value1, value2});
    if (m_listCommand.size() > kMaxKeptCommands)
        m_listCommand.removeFirst();
}
