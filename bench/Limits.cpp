#include "Limits.h"

#include <QString>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

struct SRatio
{
    std::string strCase;
    std::string strBase;
    double dMax;
};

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

CLimitReporter::CLimitReporter()
    : ConsoleReporter(OO_None)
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
    GetOutputStream() << '\n';
    for (const SRatio& ratio : GetRatios()) {
        if (m_seconds.count(ratio.strCase) == 0 || m_seconds.count(ratio.strBase) == 0)
            continue;
        const double dRatio = m_seconds.at(ratio.strCase) / m_seconds.at(ratio.strBase);
        const bool bMet = dRatio <= ratio.dMax;
        bAllMet = bAllMet && bMet;
        GetOutputStream() << QString::asprintf("%-26s %6.2f x %-26s at most %5.2f  %s\n", ratio.strCase.c_str(), dRatio,
                                               ratio.strBase.c_str(), ratio.dMax, bMet ? "ok" : "TOO SLOW")
                                 .toStdString();
    }
    return bAllMet;
}
