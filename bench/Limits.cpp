#include "Limits.h"

#include <QGuiApplication>
#include <QString>
#include <QThread>

#include <algorithm>
#include <iostream>
#include <ostream>
#include <vector>

namespace {

struct SRatio
{
    std::string strCase;
    std::string strBase;
    double dMax;
};

using Seconds = std::map<std::string, double>;

bool HasRun(const Seconds& seconds, const SRatio& ratio)
{
    return seconds.count(ratio.strCase) != 0 && seconds.count(ratio.strBase) != 0;
}

double GetRatio(const Seconds& seconds, const SRatio& ratio)
{
    return seconds.at(ratio.strCase) / seconds.at(ratio.strBase);
}

/// What the ratios depend on besides the code.
std::string DescribeRun()
{
    return QString("Measured with Qt %1's %2 platform plugin, on a machine of %3 cores.")
        .arg(qVersion(), QGuiApplication::platformName())
        .arg(QThread::idealThreadCount())
        .toStdString();
}

std::vector<SRatio>& GetRatios()
{
    static std::vector<SRatio> ratios;
    return ratios;
}

} // namespace

SLimit::SLimit(std::string strCase, double dMaxRatio, std::string strBase)
{
    GetRatios().push_back({std::move(strCase), std::move(strBase), dMaxRatio});
}

CLimitReporter::CLimitReporter(bool bMarkdown)
    : ConsoleReporter(OO_None)
    , m_bMarkdown(bMarkdown)
{
}

void CLimitReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        m_bCaseFailed = m_bCaseFailed || run.error_occurred;
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const benchmark::BenchmarkName& name = run.run_name;
        const double dSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        double& dBest =
            m_seconds.emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), dSeconds).first->second;
        dBest = std::min(dBest, dSeconds);
    }
}

bool CLimitReporter::ReportLimits() const
{
    bool bAllMet = !m_bCaseFailed;
    GetOutputStream() << '\n' << DescribeRun() << '\n';
    for (const SRatio& ratio : GetRatios()) {
        if (!HasRun(m_seconds, ratio))
            continue;
        const double dRatio = GetRatio(m_seconds, ratio);
        const bool bMet = dRatio <= ratio.dMax;
        bAllMet = bAllMet && bMet;
        GetOutputStream() << QString::asprintf("%-26s %6.2f x %-26s at most %5.2f  %s\n", ratio.strCase.c_str(), dRatio,
                                               ratio.strBase.c_str(), ratio.dMax, bMet ? "ok" : "TOO SLOW")
                                 .toStdString();
    }
    if (m_bMarkdown)
        ReportMarkdown(std::cout);
    return bAllMet;
}

void CLimitReporter::ReportMarkdown(std::ostream& stream) const
{
    stream << DescribeRun() << "\n\n";
    stream << "| case | ratio | to | limit |\n|---|--:|---|--:|\n";
    for (const SRatio& ratio : GetRatios()) {
        if (HasRun(m_seconds, ratio)) {
            stream << QString::asprintf("| %s | %.2f | %s | %g |\n", ratio.strCase.c_str(), GetRatio(m_seconds, ratio),
                                        ratio.strBase.c_str(), ratio.dMax)
                          .toStdString();
        }
    }
}
