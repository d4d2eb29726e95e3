#pragma once

#include "Cases.h"

#include <QSize>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

constexpr int kSmallWall = 2560;
constexpr int kLargeWall = 10240;
constexpr QSize kBenchViewport{1600, 900};

/// Registers Case/2560 and Case/10240; the function reads its number of cabinets from state.range(0).
#define WALL_BENCHMARK(Case) VIEWAREA_CASE(Case, kSmallWall, kLargeWall)->Unit(benchmark::kMillisecond)

/// At namespace scope, declares that one case may cost at most dMaxRatio times another. Cases are named without the
/// suffixes that their timing options add: "Rebuild/10240".
struct SLimit
{
    /// Whether the ratio comes out alike under every platform plugin, or follows the plugin, as where both cases spend
    /// alike on showing what they paint and that is most of the twin's time.
    enum EnPlugin
    {
        ALIKE_ON_PLUGINS,
        FOLLOWS_PLUGIN
    };
    /// Whether the ratio comes out alike on every machine, or follows the processor or the cores that other work
    /// leaves, as where case and twin do unlike work, or where the case's workers contend with it for the store.
    enum EnMachine
    {
        ALIKE_ON_MACHINES,
        FOLLOWS_MACHINE
    };

    SLimit(std::string strCase, double dMaxRatio, std::string strBase, EnPlugin plugin = ALIKE_ON_PLUGINS,
           EnMachine machine = ALIKE_ON_MACHINES);
};

/// A limit as the checker reads it.
struct SRatio
{
    std::string strCase;
    std::string strBase;
    double dMax;
    bool bFollowsPlugin;
    bool bFollowsMachine;

    std::string GetKey() const { return strCase + " " + strBase; }
};

/// Keeps the time of each run of each case: the processor time of the benchmark's thread per iteration, which leaves
/// out the time spent waiting for a core that other work holds.
class CSampleReporter : public benchmark::ConsoleReporter
{
public:
    using Samples = std::map<std::string, std::vector<double>>; ///< seconds, by the case's name

    CSampleReporter();

    /// Shows nothing but failures.
    void SetQuiet(bool bQuiet) { m_bQuiet = bQuiet; }

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    const Samples& GetSamples() const { return m_samples; }
    const std::vector<std::string>& GetFailedCases() const { return m_failed; }

private:
    Samples m_samples;
    std::vector<std::string> m_failed;
    bool m_bQuiet = false;
};

/// The options with which the benchmark runs one sample of a case in a process of its own, and prints its seconds.
constexpr char kSampleOption[] = "--sample=";
constexpr char kIterationsOption[] = "--sample-iterations=";
int RunSample(const std::string& strCase, benchmark::IterationCount nIterations);

/// Measures the cases that the limits name again, so that each ratio is of the fastest samples of case and twin, taken
/// one after the other through the same spells of a busy machine, each in a fresh process so that no case inherits
/// what another left in the heap. A limit missed is measured once more before it counts, and so is a case that failed
/// on its own figures.
class CLimitChecker
{
public:
    /// The first run of every case tells how many iterations a sample needs.
    explicit CLimitChecker(const CSampleReporter& firstRun);

    void Measure();
    /// As lines of text on the first run's stream and, when asked, as a Markdown table on standard output that names
    /// the platform plugin and the cores that the run had. False when a limit is still missed or a case failed.
    bool Report(bool bMarkdown) const;

private:
    /// The samples that one limit's own measurements took: a twin that serves several limits lends none to the others.
    struct SLimitSamples
    {
        std::vector<double> caseSeconds;
        std::vector<double> baseSeconds;
    };

    void RunFailedCasesAgain();
    void MeasureInTurn(const std::vector<SRatio>& ratios);
    void TakeSample(const std::string& strCase, std::vector<double>& seconds);
    /// The limits measured, each with the ratio of the fastest samples of its case and its twin.
    std::vector<std::pair<SRatio, double>> GetMeasuredRatios() const;
    /// Seconds per iteration, from a process of its own; none when the case failed there. With no iterations given, the
    /// case runs as many as it chooses.
    std::optional<double> RunAlone(const std::string& strCase, benchmark::IterationCount nIterations);
    void ReportMarkdown(std::ostream& stream) const;

    CSampleReporter::Samples m_firstRun; ///< with what the failed cases gave when run again
    std::ostream& m_console;
    std::map<std::string, SLimitSamples> m_limitSamples; ///< by the limit's key
    const std::vector<std::string> m_failedAtFirst;
    std::vector<std::string> m_remeasured; ///< the limits missed at first, by their keys
    bool m_bCaseFailed = false;
};
