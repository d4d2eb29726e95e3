/*
 * Runs the host from its arguments to its exit code: it parses the options, loads a sample or
 * generated wall into the simulation and shows a window on it. With a screenshot path it saves one
 * picture and ends; otherwise it enters the event loop.
 */
#include "HostOptions.h"
#include "HostStyle.h"
#include "HostWindow.h"
#include "Screenshot.h"
#include "Simulation.h"

#include <QApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdlib>

namespace {

int Fail(const QString& strReason)
{
    QTextStream(stderr) << "ViewAreaHost: " << strReason << '\n';
    return EXIT_FAILURE;
}

int FailToWrite(const QSaveFile& file)
{
    return Fail(QString("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

bool HasDisplay()
{
#ifdef Q_OS_LINUX
    // A platform that the user has set counts as a display, so main does not overwrite it with
    // offscreen.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    // Help, errors and --screenshot need no display; Qt's own -platform still chooses another plugin.
    const bool bDisplay = HasDisplay();
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // earlier.
    if (!bDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv); // takes its own options out of the arguments

    const SHostOptions options = ParseHostOptions(QCoreApplication::arguments());
    if (!options.strError.isEmpty())
        return Fail(options.strError);
    if (!options.strHelp.isEmpty()) {
        QTextStream(stdout) << options.strHelp;
        return EXIT_SUCCESS;
    }
    // Opened before the window is built, so that an unwritable path fails early. From here on
    // isOpen() tells whether a screenshot was asked for.
    QSaveFile screenshot(options.strScreenshot);
    if (!options.strScreenshot.isEmpty() && !screenshot.open(QIODevice::WriteOnly))
        return FailToWrite(screenshot);
    if (!bDisplay && !screenshot.isOpen())
        return Fail("there is no display to open the window on; --screenshot works without one");
    ApplyHostStyle();

    // Declared before the window, so that it is destroyed after it.
    CSimulation simulation;
    if (options.cabinets)
        simulation.LoadGeneratedWall(*options.cabinets);
    else
        simulation.LoadSampleWall();

    CHostWindow window(simulation);
    window.show();
    window.FitCanvas();
    window.ShowView(options.viewID);
    if (!screenshot.isOpen())
        return QApplication::exec();
    return SaveScreenshot(window, screenshot) ? EXIT_SUCCESS : FailToWrite(screenshot);
}
