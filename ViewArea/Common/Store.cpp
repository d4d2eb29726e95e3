/*
 * Runs the registered destroy functions in order of registration, from a list emptied beforehand
 * so that stores can register anew.
 */
#include "Store.h"

#include <utility>
#include <vector>

namespace {

std::vector<void (*)()> g_destroyers;

} // namespace

void RegisterStore(void (*pDestroy)())
{
    g_destroyers.push_back(pDestroy);
}

void DestroyStores()
{
    for (const auto pDestroy : std::exchange(g_destroyers, {}))
        pDestroy();
}
