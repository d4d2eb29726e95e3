#include "Limits.h"
#include "TestMain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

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

} // namespace

int main(int argc, char* argv[])
{
    // The table goes to standard output, and the console's report to standard error.
    const bool bMarkdown = TakeOption(argc, argv, "--markdown");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const auto pApp = CreateTestApplication(argc, argv);
    const CWarningGuard guard;
    CLimitReporter reporter(bMarkdown);
    if (bMarkdown)
        reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.ReportLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
