#pragma once

#include <QString>

class QWidget;

/// Lets the window settle and saves it as a PNG. Returns what went wrong, or an empty string.
QString SaveScreenshot(QWidget& window, const QString& strPath);
