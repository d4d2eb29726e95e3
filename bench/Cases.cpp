/*
 * Registers benchmarks and keeps them in a table by full name, so that the iterations of a single
 * case can be changed after registration. The constructor fills the table, the chained setters go
 * through the names it stored, and the two free functions look a case up by name.
 */
#include "Cases.h"

#include <map>

namespace {

struct SCase
{
    benchmark::internal::Benchmark* pFamily;
    benchmark::IterationCount nRegisteredIterations = 0;
};

/// By the case's name with its argument: "Rebuild/10240".
std::map<std::string, SCase>& GetCases()
{
    // Created on first use, because registrations run while static objects of other source files
    // are initialised, in no fixed order between files.
    static std::map<std::string, SCase> cases;
    return cases;
}

} // namespace

CCaseFamilies::CCaseFamilies(const char* pszName, benchmark::internal::Function* pCase,
                             std::initializer_list<int64_t> args)
{
    if (args.size() == 0) {
        m_cases.emplace_back(pszName);
        GetCases()[pszName].pFamily = benchmark::RegisterBenchmark(pszName, pCase);
    }
    for (const int64_t nArg : args) {
        m_cases.push_back(pszName + ("/" + std::to_string(nArg)));
        // One family per argument: "Rebuild" with 2560 and 10240 becomes two families, each with
        // its own iteration count.
        GetCases()[m_cases.back()].pFamily = benchmark::RegisterBenchmark(pszName, pCase)->Arg(nArg);
    }
}

CCaseFamilies* CCaseFamilies::Iterations(benchmark::IterationCount nIterations)
{
    for (const std::string& strCase : m_cases) {
        SCase& entry = GetCases().at(strCase);
        entry.pFamily->Iterations(nIterations);
        // Kept apart from the family's own count, which SetSampleIterations() overwrites, so the
        // registered number can still be asked for afterwards.
        entry.nRegisteredIterations = nIterations;
    }
    return this;
}

CCaseFamilies* CCaseFamilies::Unit(benchmark::TimeUnit unit)
{
    for (const std::string& strCase : m_cases)
        GetCases().at(strCase).pFamily->Unit(unit);
    return this;
}

bool SetSampleIterations(const std::string& strCase, benchmark::IterationCount nIterations)
{
    const auto it = GetCases().find(strCase);
    if (it == GetCases().end())
        return false;
    it->second.pFamily->Iterations(nIterations);
    return true;
}

benchmark::IterationCount GetRegisteredIterations(const std::string& strCase)
{
    const auto it = GetCases().find(strCase);
    return it == GetCases().end() ? 0 : it->second.nRegisteredIterations;
}
