#pragma once

#include <benchmark/benchmark.h>

#include <QSize>

#include <map>
#include <string>

constexpr int kSmallWall = 2560;
constexpr int kLargeWall = 10240;
constexpr QSize kBenchViewport{1600, 900};

/// Registers Case/2560 and Case/10240; the function reads its number of cabinets from state.range(0).
#define WALL_BENCHMARK(Case) BENCHMARK(Case)->Arg(kSmallWall)->Arg(kLargeWall)->Unit(benchmark::kMillisecond)

/// At namespace scope, declares that one case may cost at most dMaxRatio times another. Cases are named without the
/// suffixes that their timing options add: "Rebuild/10240".
struct SLimit
{
    SLimit(std::string strCase, double dMaxRatio, std::string strBase);
};

/// The console's table, followed by every limit whose two cases were run: as lines of text, or as a Markdown table
/// that names the platform plugin and the cores that the run had.
class CLimitReporter : public benchmark::ConsoleReporter
{
public:
    explicit CLimitReporter(bool bMarkdown);

    void ReportRuns(const std::vector<Run>& runs) override;
    /// False when a ratio is over its limit or a case failed.
    bool ReportLimits() const;

private:
    void ReportMarkdown(std::ostream& stream) const;

    std::map<std::string, double> m_seconds; ///< of one iteration, in the case's fastest repetition
    bool m_bCaseFailed = false;
    bool m_bMarkdown = false;
};
