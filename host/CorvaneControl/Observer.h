#pragma once

/// What a subject passes to its observers. A message only decides whether a worker wakes; ids that are not named here
/// are the host's own.
enum EnMessageID
{
    MSG_REFRESH = 0,        ///< sent by the view area's own subjects; no worker wakes for it
    MSG_STATE_CHANGED = 18, ///< wakes every worker
};

/// The receiving side of a change notification. It is never deleted through this interface.
class CObserver
{
public:
    /// Called synchronously on the thread that made the change.
    virtual void Update(int nMessage) = 0;

protected:
    ~CObserver() = default;
};
