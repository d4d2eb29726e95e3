/*
 * Builds the CSV text in memory, header first, then row by row with the cell texts that the report
 * list shows. A cell passes through up to three steps: the apostrophe against formulas, the
 * closing tab, then the quoting.
 */
#include "ReportCsv.h"

#include "HealthReportList.h"
#include "HealthReportModel.h"
#include "HealthReportView.h"

#include <algorithm>

namespace {

bool LooksLikeFormula(const QString& strText)
{
    const QString strTrimmed = strText.trimmed(); // spreadsheets skip leading white space
    return !strTrimmed.isEmpty() && QLatin1String("=+-@").contains(strTrimmed.front());
}

bool NeedsQuotes(const QString& strText)
{
    return std::any_of(strText.begin(), strText.end(), [](QChar c) { return QLatin1String(",\"\r\n").contains(c); });
}

/// Names and serial numbers come from devices: they must neither break the row nor run in a spreadsheet.
QString MakeCell(QString strText)
{
    // The order matters, since apostrophe and tab must lie inside the quotes: =1,2 becomes '=1,2
    // plus a tab, and its comma then puts quotes around the whole.
    if (LooksLikeFormula(strText))
        strText.prepend('\'');
    strText += '\t';
    return NeedsQuotes(strText) ? '"' + strText.replace('"', QLatin1String("\"\"")) + '"' : strText;
}

} // namespace

QByteArray MakeReportCsv(const std::vector<SHealthReportItem>& rows)
{
    // The five titles go in with one call, so a percent sign in a translation is not taken for a
    // placeholder.
    QString strCsv =
        QStringLiteral("%1,%2,%3,%4,%5,S/N\n")
            .arg(CHealthReportView::tr("Alert"), CHealthReportView::tr("Severity"), CHealthReportView::tr("Name"),
                 CHealthReportView::tr("Port"), CHealthReportView::tr("String position"));
    for (const SHealthReportItem& row : rows) {
        for (int nColumn = 0; nColumn <= REPORT_COLUMN_SERIAL; ++nColumn) {
            strCsv += MakeCell(CHealthReportList::GetCellText(nColumn, &row));
            strCsv += nColumn == REPORT_COLUMN_SERIAL ? '\n' : ',';
        }
    }
    return strCsv.toLocal8Bit();
}
