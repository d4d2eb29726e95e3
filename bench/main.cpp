#include "Limits.h"
#include "TestMain.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const auto pApp = CreateTestApplication(argc, argv);
    const CWarningGuard guard;
    CLimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.ReportLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
