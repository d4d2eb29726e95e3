#pragma once

#include "HealthTypes.h"

#include <QByteArray>

#include <vector>

/// The exported report: a header line and a line per row, in the system's 8-bit code page. Every cell of a row ends in
/// a tab, which keeps a spreadsheet from turning a serial number into a number.
QByteArray MakeReportCsv(const std::vector<SHealthReportItem>& rows);
