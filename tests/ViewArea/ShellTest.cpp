/*
 * Checks the frame around the views: which view and tool bar are visible, where ids and menu codes
 * lead, whether the area can be built and destroyed repeatedly, and whether the icon paths in the
 * sources load. Most tests work through the area's public calls on a simulated wall; the icon test
 * reads source files and needs no wall.
 */
#include "BaseToolBar.h"
#include "CanvasCommands.h"
#include "ScaleArea.h"
#include "ViewAreaManage.h"
#include "WallFixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>

class CShellTest : public QObject
{
    Q_OBJECT

private slots:
    void showsOneViewWithItsToolBar_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("toolBar");
        // The ids are written as numbers, so the test also fails if the enums are renumbered.
        // Three views share tool bar 45.
        QTest::newRow("canvas") << 28 << 45;
        QTest::newRow("online") << 29 << 45;
        QTest::newRow("health") << 30 << 45;
        QTest::newRow("colour management") << 31 << 46;
        QTest::newRow("inputs") << 32 << 48;
        QTest::newRow("gamut") << 33 << 47;
    }

    void showsOneViewWithItsToolBar()
    {
        QFETCH(int, view);
        QFETCH(int, toolBar);
        CWallFixture wall;
        wall.Sim().LoadSampleWall();
        wall.Open(CUi::VIEW_INPUTS);
        wall.Area().SetView(static_cast<CUi::EnViewID>(view));
        // 34 is no view, so this call has to leave the view set just before it in place.
        wall.Area().SetView(static_cast<CUi::EnViewID>(34));
        wall.Settle();

        QCOMPARE(g_pRuntimeControl->GetCurrentView(), view);
        for (int nID = CUi::VIEW_CANVAS; nID <= CUi::VIEW_DYNAMIC; ++nID)
            QCOMPARE(qobject_cast<QWidget*>(wall.Area().GetReciver(nID))->isVisible(), nID == view);
        for (int nID = TOOLBAR_CANVAS; nID <= TOOLBAR_INPUTS; ++nID)
            QCOMPARE(qobject_cast<QWidget*>(wall.Area().GetToolBar(nID))->isVisible(), nID == toolBar);
        QCOMPARE(wall.Find<CScaleArea>()->isVisible(), view == CUi::VIEW_CANVAS);
    }

    void unknownIdsGiveTheManager()
    {
        CWallFixture wall;
        wall.Open();
        // Each lookup gets an id of the other kind and answers with the manager, so the caller
        // receives an object and not null.
        QCOMPARE(wall.Area().GetReciver(TOOLBAR_CANVAS), wall.Find<CViewAreaManage>());
        QCOMPARE(wall.Area().GetToolBar(CUi::VIEW_CANVAS), wall.Find<CViewAreaManage>());
    }

    void menuCodesReachOnlyTheCanvas()
    {
        CWallFixture wall;
        wall.Open(CUi::VIEW_OSCM);
        QSignalSpy codes(wall.Find<CViewAreaManage>(), &CViewAreaManage::DealMenuBarSignal);
        // The code is sent while another view is shown and must be dropped, not kept until the
        // canvas appears; only the redo code may arrive.
        wall.Area().DealMenuBarActicon(MENU_UNDO);
        wall.Area().SetView(CUi::VIEW_CANVAS);
        wall.Area().DealMenuBarActicon(MENU_REDO);
        QCOMPARE(codes.count(), 1);
        QCOMPARE(codes[0][0].toInt(), MENU_REDO);
    }

    /// Some rounds end while the workers are in their first pass, with the canvas about to emit on the hub.
    void comesAndGoesWithoutHangOrLeak()
    {
        CWallFixture wall;
        wall.Sim().LoadSampleWall();
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_ADD);
        // Rounds 0, 4 and 8 open and close the whole wall. In the other nine the area is destroyed
        // as soon as it is built. The hub has to be gone after both.
        for (int nRound = 0; nRound < 12; ++nRound) {
            g_pRuntimeControl->SetPropertyIDs({});
            if (nRound % 4 == 0) {
                wall.Open();
                wall.Close();
            } else {
                const CViewArea area;
            }
            QVERIFY(!CWallFixture::Hub());
        }
    }

    void everyIconPathInTheSourcesResolves()
    {
        // Finds only paths written out in full with word characters and slashes: ":/image/a/b.svg"
        // matches, ":/image/a-b.svg" does not.
        const QRegularExpression pattern("(:/image/[\\w/]+\\.svg)");
        int nPaths = 0;
        for (const char* pszFolder : {"/ViewArea", "/host"}) {
            QDirIterator files(QString(VIEWAREA_SOURCE_DIR) + pszFolder, {"*.cpp", "*.h", "*.qss"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                for (auto it = pattern.globalMatch(file.readAll()); it.hasNext(); ++nPaths) {
                    const QString strPath = it.next().captured(1);
                    QVERIFY2(QSvgRenderer(strPath).isValid(), qPrintable(strPath));
                }
            }
        }
        // Guards against a wrong source folder, where no path would be found and the loop would
        // pass without testing anything.
        QVERIFY(nPaths > 0);
    }
};

VIEWAREA_TEST_MAIN(CShellTest)
#include "ShellTest.moc"
