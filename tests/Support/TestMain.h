#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

/// The application object of a test or the benchmark, in the host's style and offscreen unless told otherwise.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv);

/// Fails the running test on every Qt warning that it has not announced with CExpectedWarning. That is how a misspelt
/// connection by name or a missing icon shows.
class CWarningGuard
{
public:
    CWarningGuard();
    ~CWarningGuard();
    Q_DISABLE_COPY_MOVE(CWarningGuard)
};

/// While it lives, warnings that contain the text are let through.
class CExpectedWarning
{
public:
    explicit CExpectedWarning(QString strText);
    ~CExpectedWarning();
    Q_DISABLE_COPY_MOVE(CExpectedWarning)

private:
    QString m_strText;
};

#define VIEWAREA_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        const auto pApp = CreateTestApplication(argc, argv);                                                           \
        TestClass test;                                                                                                \
        QTest::qInit(&test, argc, argv);                                                                               \
        const CWarningGuard guard;                                                                                     \
        const int nResult = QTest::qRun();                                                                             \
        QTest::qCleanup();                                                                                             \
        return nResult;                                                                                                \
    }
