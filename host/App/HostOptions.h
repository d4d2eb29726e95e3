#pragma once

#include "UiTypes.h"

#include <QStringList>

#include <optional>

/// What the command line asks of the host application.
struct SHostOptions
{
    CUi::EnViewID viewID = CUi::VIEW_CANVAS;
    std::optional<int> cabinets; ///< the size of the generated wall; none for the sample wall
    QString strScreenshot;
    QString strHelp;  ///< to print instead of running
    QString strError; ///< one line on what is wrong with the command line
};

/// Reads the application's arguments, once QApplication has taken out its own (-platform, -style, -reverse, ...).
SHostOptions ParseHostOptions(const QStringList& arguments);
