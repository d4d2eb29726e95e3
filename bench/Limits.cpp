#include "Limits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <ostream>

namespace {

/// Rounds of samples after the first run, in each of which every limit's case and twin are measured one after the
/// other.
constexpr int kRounds = 4;
constexpr int kSampleDigits = 9;
/// What a sample of a case that chooses its own number of iterations times.
constexpr double kSampleSeconds = 0.1;
/// What a sample of a case with few, dearly prepared iterations times at least: one under a millisecond runs more.
constexpr double kMinSampleSeconds = 0.005;

std::vector<SRatio>& GetRatios()
{
    static std::vector<SRatio> ratios;
    return ratios;
}

double GetFastest(const std::vector<double>& seconds)
{
    return *std::min_element(seconds.cbegin(), seconds.cend());
}

double GetFastest(const CSampleReporter::Samples& samples, const std::string& strCase)
{
    return GetFastest(samples.at(strCase));
}

bool HasRun(const CSampleReporter::Samples& samples, const SRatio& ratio)
{
    return samples.count(ratio.strCase) != 0 && samples.count(ratio.strBase) != 0;
}

/// The limits whose two cases have run.
std::vector<SRatio> GetRunRatios(const CSampleReporter::Samples& samples)
{
    std::vector<SRatio> ratios;
    std::copy_if(GetRatios().cbegin(), GetRatios().cend(), std::back_inserter(ratios),
                 [&](const SRatio& ratio) { return HasRun(samples, ratio); });
    return ratios;
}

/// How many cores a list such as "0-3,8,10-11" names; 0 when it cannot be read.
int CountCores(const QByteArray& list)
{
    int nCount = 0;
    for (const QByteArray& range : list.split(',')) {
        const QList<QByteArray> ends = range.split('-');
        bool bFirstRead = false;
        bool bLastRead = false;
        const int nFirst = ends.constFirst().toInt(&bFirstRead);
        const int nLast = ends.constLast().toInt(&bLastRead);
        if (!bFirstRead || !bLastRead || ends.size() > 2 || nLast < nFirst)
            return 0;
        nCount += nLast - nFirst + 1;
    }
    return nCount;
}

/// The cores that the system lets this process run on, where it says so (Linux), else the machine's.
QString DescribeCores()
{
    const int nMachine = QThread::idealThreadCount();
    const QByteArray field = "Cpus_allowed_list:";
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith(field))
                continue;
            const QByteArray list = line.mid(field.size()).trimmed();
            const int nAllowed = CountCores(list);
            if (nAllowed == nMachine)
                return QString("on all %1 of the machine's cores (%2)").arg(nMachine).arg(QString::fromLatin1(list));
            if (nAllowed > 0)
                return QString("on %1 of the machine's %2 cores (%3)")
                    .arg(nAllowed)
                    .arg(nMachine)
                    .arg(QString::fromLatin1(list));
        }
    }
    return QString("on a machine of %1 cores").arg(nMachine);
}

/// "A", "A and B", "A, B and C".
QString JoinNames(QStringList names)
{
    const QString strLast = names.takeLast();
    return names.isEmpty() ? strLast : names.join(", ") + " and " + strLast;
}

/// The cases of the ratios that the predicate picks, each once.
template <class Predicate>
QStringList NameCases(const std::vector<SRatio>& ratios, Predicate picks)
{
    QStringList names;
    for (const SRatio& ratio : ratios) {
        if (picks(ratio) && !names.contains(QString::fromStdString(ratio.strCase)))
            names.append(QString::fromStdString(ratio.strCase));
    }
    return names;
}

/// "The ratio of A follows what: compare it only with ratios measured where.", in the plural for several cases; empty
/// for none.
QString DescribeFollowers(const QStringList& names, const QString& strWhat, const QString& strWhere)
{
    if (names.isEmpty())
        return {};
    const bool bSeveral = names.size() > 1;
    return QString("The ratio%1 of %2 follow%3 %4: compare %5 only with ratios measured %6.")
        .arg(bSeveral ? "s" : "", JoinNames(names), bSeveral ? "" : "s", strWhat, bSeveral ? "them" : "it", strWhere);
}

/// Names the cases whose ratios follow the platform plugin, and those whose ratios follow the machine, if any ran: a
/// paragraph for each.
QStringList DescribeFollowingCases(const std::vector<SRatio>& ratios)
{
    QStringList lines{DescribeFollowers(NameCases(ratios, [](const SRatio& ratio) { return ratio.bFollowsPlugin; }),
                                        "the platform plugin", "under the same one"),
                      DescribeFollowers(NameCases(ratios, [](const SRatio& ratio) { return ratio.bFollowsMachine; }),
                                        "the machine, its processor or the cores that other work leaves",
                                        "on the same one")};
    lines.removeAll(QString());
    return lines;
}

/// What the ratios depend on besides the code.
std::string DescribeRun()
{
    return QString("Measured with Qt %1's %2 platform plugin, %3.")
        .arg(qVersion(), QGuiApplication::platformName(), DescribeCores())
        .toStdString();
}

/// Enough iterations for a sample to time what it should, judged by the fastest sample so far.
benchmark::IterationCount ChooseSampleIterations(const CSampleReporter::Samples& samples, const std::string& strCase)
{
    const double dSeconds = std::max(GetFastest(samples, strCase), 1e-9);
    const benchmark::IterationCount nRegistered = GetRegisteredIterations(strCase);
    const double dAim = nRegistered > 0 ? kMinSampleSeconds : kSampleSeconds;
    return std::max<benchmark::IterationCount>(nRegistered, std::llround(std::ceil(dAim / dSeconds)));
}

} // namespace

SLimit::SLimit(std::string strCase, double dMaxRatio, std::string strBase, EnPlugin plugin, EnMachine machine)
{
    GetRatios().push_back(
        {std::move(strCase), std::move(strBase), dMaxRatio, plugin == FOLLOWS_PLUGIN, machine == FOLLOWS_MACHINE});
}

CSampleReporter::CSampleReporter()
    : ConsoleReporter(OO_None)
{
}

bool CSampleReporter::ReportContext(const Context& context)
{
    return m_bQuiet || ConsoleReporter::ReportContext(context);
}

void CSampleReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (!m_bQuiet || run.error_occurred)
            ConsoleReporter::ReportRuns({run});
        const benchmark::BenchmarkName& name = run.run_name;
        const std::string strCase = name.function_name + (name.args.empty() ? "" : "/" + name.args);
        if (run.error_occurred)
            m_failed.push_back(strCase);
        else if (run.run_type == Run::RT_Iteration)
            m_samples[strCase].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
    }
}

int RunSample(const std::string& strCase, benchmark::IterationCount nIterations)
{
    if (nIterations > 0)
        SetSampleIterations(strCase, nIterations);
    CSampleReporter reporter;
    reporter.SetQuiet(true);
    reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + strCase + "(/|$)");
    if (!reporter.GetFailedCases().empty() || reporter.GetSamples().count(strCase) == 0)
        return EXIT_FAILURE;
    std::cout << QString::number(GetFastest(reporter.GetSamples(), strCase), 'g', kSampleDigits).toStdString() << '\n';
    return EXIT_SUCCESS;
}

CLimitChecker::CLimitChecker(const CSampleReporter& firstRun)
    : m_firstRun(firstRun.GetSamples())
    , m_console(firstRun.GetOutputStream())
    , m_failedAtFirst(firstRun.GetFailedCases())
{
}

void CLimitChecker::RunFailedCasesAgain()
{
    for (const std::string& strCase : m_failedAtFirst) {
        m_console << '\n' << strCase << " failed; running it again in a process of its own.\n";
        if (const std::optional<double> seconds = RunAlone(strCase, 0)) {
            m_firstRun[strCase].push_back(*seconds);
            m_console << strCase << " passed when run again.\n";
        }
    }
}

void CLimitChecker::Measure()
{
    RunFailedCasesAgain();
    const std::vector<SRatio> ratios = GetRunRatios(m_firstRun);
    if (ratios.empty())
        return;
    m_console << "\nMeasuring the two cases of each of " << ratios.size() << " limits " << kRounds
              << " times, in turn, each in a process of its own.\n";
    MeasureInTurn(ratios);

    std::vector<SRatio> missed;
    for (const auto& [ratio, dRatio] : GetMeasuredRatios()) {
        if (dRatio > ratio.dMax)
            missed.push_back(ratio);
    }
    if (missed.empty())
        return;
    m_console << (missed.size() == 1
                      ? std::string("One limit was missed; measuring its cases again.\n")
                      : std::to_string(missed.size()) + " limits were missed; measuring their cases again.\n");
    MeasureInTurn(missed);
    for (const SRatio& ratio : missed)
        m_remeasured.push_back(ratio.GetKey());
}

void CLimitChecker::MeasureInTurn(const std::vector<SRatio>& ratios)
{
    QElapsedTimer timer;
    timer.start();
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        for (const SRatio& ratio : ratios) {
            SLimitSamples& samples = m_limitSamples[ratio.GetKey()];
            // Each first in turn, so that a machine growing busier or quieter favours neither.
            const bool bCaseFirst = nRound % 2 == 0;
            TakeSample(bCaseFirst ? ratio.strCase : ratio.strBase,
                       bCaseFirst ? samples.caseSeconds : samples.baseSeconds);
            TakeSample(bCaseFirst ? ratio.strBase : ratio.strCase,
                       bCaseFirst ? samples.baseSeconds : samples.caseSeconds);
        }
    }
    m_console << QString::asprintf("(%.0f s)\n", timer.elapsed() / 1000.0).toStdString();
}

void CLimitChecker::TakeSample(const std::string& strCase, std::vector<double>& seconds)
{
    if (const std::optional<double> sample = RunAlone(strCase, ChooseSampleIterations(m_firstRun, strCase)))
        seconds.push_back(*sample);
}

std::vector<std::pair<SRatio, double>> CLimitChecker::GetMeasuredRatios() const
{
    std::vector<std::pair<SRatio, double>> measured;
    for (const SRatio& ratio : GetRatios()) {
        const auto it = m_limitSamples.find(ratio.GetKey());
        if (it != m_limitSamples.cend() && !it->second.caseSeconds.empty() && !it->second.baseSeconds.empty())
            measured.emplace_back(ratio, GetFastest(it->second.caseSeconds) / GetFastest(it->second.baseSeconds));
    }
    return measured;
}

std::optional<double> CLimitChecker::RunAlone(const std::string& strCase, benchmark::IterationCount nIterations)
{
    QStringList args{kSampleOption + QString::fromStdString(strCase)};
    if (nIterations > 0)
        args.append(kIterationsOption + QString::number(nIterations));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    bool bRead = false;
    const double dSeconds =
        child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == EXIT_SUCCESS
            ? child.readAllStandardOutput().trimmed().toDouble(&bRead)
            : 0.0;
    if (bRead)
        return dSeconds;
    // What the process said is shown only when the case failed: each would repeat the application's own notes.
    m_console << strCase << " failed in a process of its own:\n" << child.readAllStandardError().toStdString();
    m_bCaseFailed = true;
    return std::nullopt;
}

bool CLimitChecker::Report(bool bMarkdown) const
{
    bool bAllMet = !m_bCaseFailed;
    m_console << '\n' << DescribeRun() << '\n';
    std::vector<SRatio> reported;
    for (const auto& [ratio, dRatio] : GetMeasuredRatios()) {
        reported.push_back(ratio);
        const bool bMet = dRatio <= ratio.dMax;
        const bool bRemeasured =
            std::find(m_remeasured.cbegin(), m_remeasured.cend(), ratio.GetKey()) != m_remeasured.cend();
        bAllMet = bAllMet && bMet;
        m_console << QString::asprintf("%-26s %6.2f x %-26s at most %6.2f  %s%s\n", ratio.strCase.c_str(), dRatio,
                                       ratio.strBase.c_str(), ratio.dMax, bMet ? "ok" : "TOO SLOW",
                                       bRemeasured ? " (measured again)" : "")
                         .toStdString();
    }
    for (const QString& strLine : DescribeFollowingCases(reported))
        m_console << strLine.toStdString() << '\n';
    if (bMarkdown)
        ReportMarkdown(std::cout);
    return bAllMet;
}

void CLimitChecker::ReportMarkdown(std::ostream& stream) const
{
    stream << DescribeRun() << "\n\n";
    stream << "| case | ratio | to | limit |\n|---|--:|---|--:|\n";
    std::vector<SRatio> reported;
    for (const auto& [ratio, dRatio] : GetMeasuredRatios()) {
        reported.push_back(ratio);
        stream << QString::asprintf("| %s | %.2f | %s | %g |\n", ratio.strCase.c_str(), dRatio, ratio.strBase.c_str(),
                                    ratio.dMax)
                      .toStdString();
    }
    for (const QString& strLine : DescribeFollowingCases(reported))
        stream << '\n' << strLine.toStdString() << '\n';
}
