/*
 * Declares a record of one command and a control that stores such records. Both writing and
 * reading go through m_state, whose mutex guards the list and which must outlive the control.
 */
#pragma once

#include "AsyncSendControl.h"
#include "SimState.h"

struct SSentCommand
{
    int nKind = 0;
    QVariant value1;
    QVariant value2;
};

/// Sends nothing, but remembers the last few commands.
class CSimAsyncSendControl : public CAsyncSendControl
{
public:
    explicit CSimAsyncSendControl(SSimState& state);

    void AddSendData(int nKind, const QVariant& value1, const QVariant& value2) override;
    /// Oldest first.
    QList<SSentCommand> GetCommands() const { return m_state.Get(m_listCommand); }

private:
    SSimState& m_state;
    QList<SSentCommand> m_listCommand;
};
