#pragma once

#include "SimState.h"

/// The base of an observable control over the shared state.
template <typename Interface, EnSubject subject>
class CSimControl : public Interface
{
public:
    explicit CSimControl(SSimState& state)
        : m_state(state)
    {
    }

    void Attach(CObserver* pObserver) override { m_state.observers[subject].Attach(pObserver); }
    void Detach(CObserver* pObserver) override { m_state.observers[subject].Detach(pObserver); }

protected:
    template <typename T>
    T Get(const T& field) const
    {
        return m_state.Get(field);
    }

    template <typename T>
    void Set(T& field, const T& value)
    {
        m_state.Set({subject}, field, value);
    }

    template <typename Fn>
    bool Change(Fn edit)
    {
        return m_state.Change({subject}, edit);
    }

    /// For a change of the hardware, which the link to the processor announces as well.
    template <typename Fn>
    bool ChangeDevice(Fn edit)
    {
        return m_state.Change({subject, SUBJECT_PROTOCAL}, edit);
    }

    SSimState& m_state;
};
