#pragma once

#include <QtGlobal>

#include <algorithm>

#include <sys/resource.h>

/// While it lives, the process may hold at most that many open files, as under a desktop's usual limit.
class CDescriptorLimit
{
public:
    static constexpr rlim_t kDesktopLimit = 1024;

    explicit CDescriptorLimit(rlim_t nLimit = kDesktopLimit)
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = std::min(m_saved.rlim_cur, nLimit);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~CDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    Q_DISABLE_COPY_MOVE(CDescriptorLimit)

    /// The limit in force.
    static rlim_t Get()
    {
        rlimit current{};
        getrlimit(RLIMIT_NOFILE, &current);
        return current.rlim_cur;
    }

private:
    rlimit m_saved{};
};
