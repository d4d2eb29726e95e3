#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

/// The families of one case, one for each of its arguments, so that each can be measured again with a number of
/// iterations of its own. What is set here applies to all of them.
class CCaseFamilies
{
public:
    CCaseFamilies(const char* pszName, benchmark::internal::Function* pCase, std::initializer_list<int64_t> args);

    /// For a case whose preparation costs far more than what it times: each sample runs at least this many.
    CCaseFamilies* Iterations(benchmark::IterationCount nIterations);
    CCaseFamilies* Unit(benchmark::TimeUnit unit);

private:
    std::vector<std::string> m_cases; ///< named with their arguments: "Rebuild/10240"
};

/// Prepares a case registered here to run that many iterations next time, so that its samples need not find their
/// number again; false for a case that was not registered here, which then finds it as Google Benchmark does.
bool SetSampleIterations(const std::string& strCase, benchmark::IterationCount nIterations);

/// The number of iterations that the case was registered with; 0 when Google Benchmark chooses it.
benchmark::IterationCount GetRegisteredIterations(const std::string& strCase);

#define VIEWAREA_CASE_CONCAT(a, b) a##b
/// Like Google Benchmark's own registrations, the families live as long as the program.
#define VIEWAREA_CASE(Case, ...)                                                                                       \
    static CCaseFamilies* const VIEWAREA_CASE_CONCAT(g_p, Case) = (new CCaseFamilies(#Case, Case, {__VA_ARGS__}))

/// Registers a case without arguments that a limit may name.
#define TIMED_BENCHMARK(Case) VIEWAREA_CASE(Case)
