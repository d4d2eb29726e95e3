/*
 * Turns the command line into an SHostOptions, or into one line of error text. It prints nothing
 * and does not exit, leaving both to the caller. The first fault found ends the reading, and its
 * result carries only the error.
 */
#include "HostOptions.h"

#include "DemoWalls.h"

#include <QCommandLineParser>

namespace {

// The match is exact and case-sensitive: "oscm" is found, "OSCM" is not.
std::optional<CUi::EnViewID> FindView(const QString& strName)
{
    const std::pair<const char*, CUi::EnViewID> views[] = {
        {"canvas", CUi::VIEW_CANVAS}, {"online", CUi::VIEW_ONLINE}, {"health", CUi::VIEW_HEALTH},
        {"oscm", CUi::VIEW_OSCM},     {"inputs", CUi::VIEW_INPUTS}, {"gamut", CUi::VIEW_DYNAMIC},
    };
    for (const auto& [pszName, viewID] : views) {
        if (strName == pszName)
            return viewID;
    }
    return std::nullopt;
}

// Starts from fresh options, so nothing read before the fault, the help text included, reaches the
// caller.
SHostOptions Refuse(const QString& strError)
{
    SHostOptions options;
    options.strError = strError + " (see --help)";
    return options;
}

} // namespace

SHostOptions ParseHostOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the view area over a simulated LED wall.\n"
                                     "Qt's own options, such as -platform NAME and -style NAME, are taken as well.");
    parser.addOptions({
        {"view", "Start in this view: canvas, online, health, oscm, inputs or gamut.", "NAME", "canvas"},
        {"cabinets",
         QString("A generated wall of N cabinets (0 to %1) instead of the sample wall.").arg(kMaxGeneratedCabinets),
         "N"},
        {"screenshot", "Let the view settle, save the window as a PNG and exit.", "FILE"},
    });
    parser.addOption({{"h", "help"}, "Show this help."});
    // Unlike process(), parse() reports a fault by its result instead of ending the program. It
    // takes the first argument for the program's name and skips it.
    if (!parser.parse(arguments))
        return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));

    SHostOptions options;
    if (parser.isSet("help"))
        options.strHelp = parser.helpText();

    // Without --view this reads the default, "canvas", so the lookup fails only on a name that was
    // given.
    const auto viewID = FindView(parser.value("view"));
    if (!viewID)
        return Refuse(QString("Unknown view '%1'.").arg(parser.value("view")));
    options.viewID = *viewID;

    if (parser.isSet("cabinets")) {
        bool bNumber = false;
        options.cabinets = parser.value("cabinets").toInt(&bNumber);
        // The flag is needed because toInt() gives 0 for text such as "abc", and 0 is a valid
        // size.
        if (!bNumber || *options.cabinets < 0 || *options.cabinets > kMaxGeneratedCabinets)
            return Refuse(QString("--cabinets takes a number from 0 to %1.").arg(kMaxGeneratedCabinets));
    }

    options.strScreenshot = parser.value("screenshot");
    // An empty name must be refused, since in the result it could not be told from an option not
    // given.
    if (parser.isSet("screenshot") && options.strScreenshot.isEmpty())
        return Refuse("--screenshot takes a file name.");
    return options;
}
