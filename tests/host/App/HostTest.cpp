/*
 * Tests the host from outside and from inside. The first three tests start the built program as a
 * child process through StartHost and judge it by its exit status, its output streams and the
 * picture it writes. The others build a CHostWindow on a CSimulation in this process, drive it
 * with keys, hub signals or ShowView, and read the outcome back through the simulation or the
 * global controls. In those tests the simulation is created first and so outlives the window that
 * is given it.
 */
#include "HostWindow.h"
#include "Interaction.h"
#include "SidePanel.h"
#include "Simulation.h"
#include "TestMain.h"
#include "ViewArea.h"

#include <QGraphicsView>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

// QtTest runs each private slot as a test, and before it calls the slot of the same name ending in
// _data, which fills the rows that QFETCH reads. StartHost stands outside the slots, so it is not
// run as a test.
class CHostTest : public QObject
{
    Q_OBJECT

    /// The host runs as from a desktop session, which has a runtime folder: without one, Qt warns as it starts. Its
    /// leaks are not looked for, as Qt's offscreen platform never frees its screen; the window's tests look for them.
    void StartHost(QProcess& host, const QStringList& arguments, const QStringList& unset = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", m_runtimeFolder.path());
        // The option is appended, so what the caller's environment already asks for stays in force
        // and only the leak setting is overridden. With the variable unset, value() gives an empty
        // string and the result is ":detect_leaks=0".
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        // Names are removed after the insertions, so an entry in unset wins over a value set
        // above.
        for (const QString& strName : unset)
            environment.remove(strName);
        host.setProcessEnvironment(environment);
        // start() returns before the program has run. Callers must wait for it to finish before
        // they read its exit code or output.
        host.start(HOST_PROGRAM, arguments);
    }

    // Belongs to the test object, so the folder exists for as long as any test may start a host,
    // and is deleted with it.
    const QTemporaryDir m_runtimeFolder;

private slots:
    // Each row pairs the arguments with a fragment that the one error line must contain. 10241 is
    // the first number past the upper bound, while "many" is no number at all, and both must name
    // the allowed range.
    void refusesWithOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"--wall"} << "wall";
        QTest::newRow("unknown view") << QStringList{"--view", "rear"} << "rear";
        QTest::newRow("no number") << QStringList{"--cabinets", "many"} << "0 to 10240";
        QTest::newRow("too many") << QStringList{"--cabinets", "10241"} << "0 to 10240";
        QTest::newRow("unwritable") << QStringList{"--screenshot", "/no/such/folder/a.png"} << "cannot write";
        // Qt's own option comes first here, and the host must still find and refuse its own
        // argument behind it.
        QTest::newRow("after Qt's own") << QStringList{"-platform", "offscreen", "--cabinets", "abc"} << "0 to 10240";
    }

    void refusesWithOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QProcess host;
        StartHost(host, arguments);
        // Also fails if the program could not be started, or has not ended within QProcess's
        // default time limit.
        QVERIFY(host.waitForFinished());

        const QString strOutput = host.readAllStandardError();
        // An exit code means something only after a normal exit, so a crash is ruled out before
        // the code is looked at.
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QVERIFY(host.exitCode() != 0);
        // One newline means one complete line. A stray Qt warning beside the reason would make the
        // count 2 and fail the row, and the whole output is then printed.
        QVERIFY2(strOutput.count('\n') == 1 && strOutput.contains(reason), qPrintable(strOutput));
    }

    void leavesQtItsOwnOptions()
    {
        const QTemporaryDir folder;
        const QString strFile = folder.filePath("canvas.png");
        QProcess host;
        // Two of Qt's options carry a value and -reverse stands alone, so both forms come ahead of
        // the host's own options.
        StartHost(host, {"-platform", "offscreen", "-style", "Fusion", "-reverse", "--view", "canvas", "--screenshot",
                         strFile});
        QVERIFY(host.waitForFinished());

        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());
        const QImage picture(strFile, "PNG");
        // A missing or unreadable file leaves the image null, so this covers the writing as well
        // as the content.
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 1 && picture.height() > 1);
    }

    void helpNamesEveryOptionWithoutADisplay()
    {
        QProcess host;
        // Without these variables the child has no display to connect to and no platform chosen
        // for it, so the help must come out without either.
        StartHost(host, {"--help"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        QVERIFY(host.waitForFinished());

        const QString strHelp = host.readAllStandardOutput();
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        // Help goes to standard output alone; even a single warning on the error stream fails the
        // test.
        QCOMPARE(QString(host.readAllStandardError()), QString());
        for (const char* pszOption : {"--view <NAME>", "--cabinets <N>", "--screenshot <FILE>", "--help"})
            QVERIFY2(strHelp.contains(pszOption), qPrintable(strHelp));
        QVERIFY2(strHelp.contains("0 to 10240"), qPrintable(strHelp));
    }

    void reachesEveryViewAndAnswersTheHub()
    {
        CSimulation simulation;
        simulation.LoadSampleWall();
        CHostWindow window(simulation);
        window.show();
        // Shortcuts are matched against the active window, so keys sent before it is active could
        // be lost.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The order is that of the shortcuts: Alt+1 opens the first entry and Alt+6 the last.
        const int views[] = {CUi::VIEW_CANVAS, CUi::VIEW_ONLINE, CUi::VIEW_HEALTH,
                             CUi::VIEW_INPUTS, CUi::VIEW_OSCM,   CUi::VIEW_DYNAMIC};
        const QSize size = window.size();
        int nKey = Qt::Key_1;
        for (const int nViewID : views) {
            QTest::keyClick(&window, static_cast<Qt::Key>(nKey++), Qt::AltModifier);
            QCOMPARE(g_pRuntimeControl->GetCurrentView(), nViewID);
            // Lets pending layout events run first, as a view that forces the window to another
            // size may do so only then.
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), size);
        }

        QObject* pHub = window.findChild<CViewArea*>()->GetSender();
        // Invoking a signal by name emits it, so the window reacts as if the hub itself had asked
        // for the view.
        QMetaObject::invokeMethod(pHub, "SignalSetView", Q_ARG(int, CUi::VIEW_ONLINE));
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_ONLINE);
        QMetaObject::invokeMethod(pHub, "SignalExpandProperty", Q_ARG(bool, false));
        QVERIFY(!window.findChild<CSidePanel*>()->isVisible());
    }

    /// The Ctrl of a Ctrl+Z ends the run of arrows before the pause would, so the menu's undo is there to take it back.
    void undoesANudgeAtOnceByTheMenuShortcut()
    {
        CSimulation simulation;
        simulation.LoadSampleWall();
        CHostWindow window(simulation);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Loading the sample wall must not leave a step to undo, or the undo below could take back
        // the wrong one.
        QVERIFY(!g_pRuntimeControl->CanUndo());

        QMap<QUuid, SCabinetInfo> cabinets;
        g_pCabinetControl->GetCabinetMap(cabinets);
        const auto cabinet = std::find_if(cabinets.cbegin(), cabinets.cend(), [](const SCabinetInfo& info) {
            return info.groupId.isNull() && !info.bLocked;
        });
        QVERIFY(cabinet != cabinets.cend());
        const QPoint ptStart(cabinet->nX, cabinet->nY);
        const auto position = [&] {
            g_pCabinetControl->GetCabinetMap(cabinets);
            return QPoint(cabinets.value(cabinet.key()).nX, cabinets.value(cabinet.key()).nY);
        };
        auto* pCanvas = qobject_cast<QGraphicsView*>(window.findChild<CViewArea*>()->GetReciver(CUi::VIEW_CANVAS));
        pCanvas->setFocus();
        g_pCabinetControl->SetCabinetSelected(cabinet.key(), true);
        // The canvas may learn of the selection only through later events, and the arrow key needs
        // a selected item to move.
        QTRY_COMPARE(pCanvas->scene()->selectedItems().size(), 1);

        QTest::keyClick(pCanvas, Qt::Key_Right);
        // One press of the right arrow is one unit: a cabinet at (5, 8) has to arrive at (6, 8).
        QTRY_COMPARE(position(), ptStart + QPoint(1, 0));
        QTest::keyPress(pCanvas, Qt::Key_Control);
        QTest::qWait(100); // well within the pause that ends a run of arrows
        QTest::keyClick(pCanvas, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyRelease(pCanvas, Qt::Key_Control);
        QTRY_COMPARE(position(), ptStart);
        // A redo on offer shows that the nudge was undone as a recorded step.
        QVERIFY(g_pRuntimeControl->CanRedo());
    }

    void undoesAndRedoesInTheGamutViewByTheMenuShortcuts_data()
    {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z");
    }

    /// The colour gamut view records steps, and its toolbar has undo and redo: so has the Edit menu there.
    void undoesAndRedoesInTheGamutViewByTheMenuShortcuts()
    {
        QFETCH(QKeySequence, redo);
        CSimulation simulation;
        simulation.LoadSampleWall();
        CHostWindow window(simulation);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_6, Qt::AltModifier);
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_DYNAMIC);

        // As the host's own panel would make a step.
        SInputColorSpace input = g_pDynaColorControl->GetInputColorSpace();
        const double dRedX = input.dRedX;
        input.dRedX = 0.6;
        g_pDynaColorControl->SetInputColorSpace(input);
        // The new value is in place before the step is recorded. Undo must then bring back the old
        // dRedX, and redo 0.6.
        g_pRuntimeControl->AddOperateRecord(OPERATE_INPUT_GAMUT_R);
        // Finds a menu action by its exact text, ampersand included, and gives null if there is
        // none, which the check below catches.
        const auto action = [&window](const QString& strText) {
            const QList<QAction*> actions = window.menuBar()->findChildren<QAction*>();
            const auto it = std::find_if(actions.cbegin(), actions.cend(),
                                         [&](const QAction* pAction) { return pAction->text() == strText; });
            return it == actions.cend() ? nullptr : *it;
        };
        QAction* pUndo = action("&Undo");
        QAction* pRedo = action("&Redo");
        QVERIFY(pUndo && pRedo);

        // A disabled action ignores its shortcut, so the key has to wait until the menu has caught
        // up with the new step.
        QTRY_VERIFY(pUndo->isEnabled());
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(g_pDynaColorControl->GetInputColorSpace().dRedX, dRedX);
        QTRY_VERIFY(pRedo->isEnabled());
        QTest::keySequence(&window, redo);
        QTRY_COMPARE(g_pDynaColorControl->GetInputColorSpace().dRedX, 0.6);
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_DYNAMIC);
    }

    void leavingColourManagementByTheMenuEndsTheMode()
    {
        CSimulation simulation;
        CSimOSCMControl& oscm = simulation.OSCM();
        CHostWindow window(simulation);
        window.show();
        oscm.SelectSeam({});

        // Each round adds 1 to the seam's entry 1 and then tries to leave. Cancel keeps the mode
        // with 1 pending, Yes comes after a second press and commits 2, and No drops the 1 added
        // last, so 2 is what stays committed.
        for (const auto answer : {CMessageBox::BUTTON_CANCEL, CMessageBox::BUTTON_YES, CMessageBox::BUTTON_NO}) {
            window.ShowView(CUi::VIEW_OSCM);
            QMetaObject::invokeMethod(window.findChild<CViewArea*>()->GetSender(), "SeamKeyPress", Q_ARG(int, 1),
                                      Q_ARG(int, 1));
            // Has to exist before the view changes, since leaving the mode is what raises the
            // question it answers.
            const CMessageBoxResponder responder(answer);
            window.ShowView(CUi::VIEW_ONLINE);
            const bool bStays = answer == CMessageBox::BUTTON_CANCEL;
            QCOMPARE(oscm.IsOSCMMode(), bStays);
            QCOMPARE(g_pRuntimeControl->GetCurrentView(), bStays ? CUi::VIEW_OSCM : CUi::VIEW_ONLINE);
        }
        QCOMPARE(oscm.GetCommittedAdjustment({})[1], 2);
    }
};

// The moc output included next needs the full class declaration, so it has to stay below the
// class.
VIEWAREA_TEST_MAIN(CHostTest)
#include "HostTest.moc"
