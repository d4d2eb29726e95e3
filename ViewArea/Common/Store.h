#pragma once

#include <memory>

/// Makes a store known to DestroyStores.
void RegisterStore(void (*pDestroy)());

/// Deletes every store. No view or worker may exist.
void DestroyStores();

/// Makes TStore a process-wide store that lives from its first use until the library is unloaded. Creation takes no
/// lock: the first use is in the GUI thread, before any worker of that store starts.
template <class TStore>
class CStore
{
public:
    static TStore* GetInstance()
    {
        if (!m_pInstance) {
            m_pInstance = std::make_unique<TStore>();
            RegisterStore(&DestroyInstance);
        }
        return m_pInstance.get();
    }

    static void DestroyInstance() { m_pInstance.reset(); }

private:
    static inline std::unique_ptr<TStore> m_pInstance;
};
