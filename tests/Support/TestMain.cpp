/*
 * Builds the application for a test and turns unexpected warnings into failures. While a
 * CWarningGuard lives, Qt's messages pass through HandleMessage, which drops those containing an
 * expected text. A CExpectedWarning adds such a text for as long as it lives.
 */
#include "TestMain.h"

#include "HostStyle.h"

#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Guards the list of expected texts, since a message can come from any thread.
std::mutex g_mutex;
// Needs no null check: Qt returns its default handler when no other was installed.
QtMessageHandler g_previousHandler = nullptr;

// What the offscreen platform says of itself, and of a machine without a desktop.
QStringList g_expected = {"This plugin does not support", "XDG_RUNTIME_DIR"};

bool IsExpected(const QString& strMessage)
{
    const std::lock_guard lock(g_mutex);
    return std::any_of(g_expected.cbegin(), g_expected.cend(),
                       [&](const QString& strText) { return strMessage.contains(strText); });
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& strMessage)
{
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        g_previousHandler(type, context, strMessage);
        return;
    }
    if (IsExpected(strMessage))
        return;
    const QByteArray text = "Unexpected warning: " + strMessage.toUtf8();
    // A failure can be recorded only against a running test function. The call returns, so the
    // test goes on until it checks for failure itself. Elsewhere the text is passed on as a fatal
    // message.
    if (QThread::currentThread() == qApp->thread() && QTest::currentTestFunction())
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    else
        g_previousHandler(QtFatalMsg, context, text);
}

} // namespace

std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv)
{
    // A platform chosen from outside is kept. This and the settings below have to come before the
    // application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler disabler; // Qt's offscreen platform never frees its screen
#endif
    auto pApp = std::make_unique<QApplication>(argc, argv);
    ApplyHostStyle();
    return pApp;
}

CWarningGuard::CWarningGuard()
{
    g_previousHandler = qInstallMessageHandler(HandleMessage);
}

CWarningGuard::~CWarningGuard()
{
    qInstallMessageHandler(nullptr);
}

CExpectedWarning::CExpectedWarning(QString strText)
    : m_strText(std::move(strText))
{
    const std::lock_guard lock(g_mutex);
    g_expected.append(m_strText);
}

CExpectedWarning::~CExpectedWarning()
{
    const std::lock_guard lock(g_mutex);
    // Removes one entry only, so another guard with the same text keeps its own.
    g_expected.removeOne(m_strText);
}
