#include "Limits.h"
#include "TestMain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

/// Takes the option out of the arguments, which Google Benchmark would otherwise refuse.
bool TakeOption(int& argc, char* argv[], const char* pszOption)
{
    char** pEnd =
        std::remove_if(argv + 1, argv + argc, [&](const char* pszArg) { return std::strcmp(pszArg, pszOption) == 0; });
    const bool bFound = pEnd != argv + argc;
    argc = static_cast<int>(pEnd - argv);
    return bFound;
}

/// The value of the option, taken out of the arguments; empty when it is not there.
std::string TakeValue(int& argc, char* argv[], const std::string& strOption)
{
    std::string strValue;
    char** pEnd = std::remove_if(argv + 1, argv + argc, [&](const char* pszArg) {
        const bool bMatch = std::string(pszArg).rfind(strOption, 0) == 0;
        if (bMatch)
            strValue = pszArg + strOption.size();
        return bMatch;
    });
    argc = static_cast<int>(pEnd - argv);
    return strValue;
}

/// Unless the arguments say otherwise, the first run of each case is short, for the limits rest on the samples after
/// it.
std::vector<char*> AddDefaultMinTime(int& argc, char* argv[])
{
    static char szMinTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> args(argv, argv + argc);
    if (std::none_of(args.cbegin(), args.cend(),
                     [](const char* pszArg) { return std::string(pszArg).rfind("--benchmark_min_time", 0) == 0; }))
        args.insert(args.begin() + 1, szMinTime);
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    return args;
}

} // namespace

int main(int argc, char* argv[])
{
    // The table goes to standard output, and the console's report to standard error.
    const bool bMarkdown = TakeOption(argc, argv, "--markdown");
    const std::string strSample = TakeValue(argc, argv, kSampleOption);
    const std::string strSampleIterations = TakeValue(argc, argv, kIterationsOption);
    std::vector<char*> args = AddDefaultMinTime(argc, argv);
    benchmark::Initialize(&argc, args.data());
    if (benchmark::ReportUnrecognizedArguments(argc, args.data()))
        return EXIT_FAILURE;

    const auto pApp = CreateTestApplication(argc, args.data());
    const CWarningGuard guard;
    if (!strSample.empty())
        return RunSample(strSample, std::atoll(strSampleIterations.c_str()));

    CSampleReporter reporter;
    if (bMarkdown)
        reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    CLimitChecker limits(reporter);
    limits.Measure();
    benchmark::Shutdown();
    return limits.Report(bMarkdown) ? EXIT_SUCCESS : EXIT_FAILURE;
}
