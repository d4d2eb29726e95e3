/*
 * Plays mouse and keyboard input on the OSCM view of a generated wall and checks the outcome on
 * two sides: the seams held by the OSCM control and the pixels painted in the viewport. Positions
 * are given in scene coordinates and mapped to the viewport by the helpers. Modules and panels are
 * marked in the view alone, so those tests rely on pixels. Changes to the wall or the mode go
 * through the global controls and need a settle before they are checked.
 */
#include "OSCMView.h"
#include "WallFixture.h"

#include <QSignalSpy>

namespace {

// Two to the right of the line x = 64 between the modules of cabinet 0. Its strip starts two
// before the line, hence "0:62,0".
constexpr QPoint kInnerSeam(66, 30);
// Two to the left of x = 128, where cabinets 0 and 1 meet. Both sides are selected together, as
// "0:126,0 1:0,0".
constexpr QPoint kSharedEdge(126, 30);
// The wall ends at (384, 128), so this point is out of reach of any seam.
constexpr QPoint kBesideAll(600, 400);

} // namespace

/// Three cabinets of 128 x 128 with 2 x 2 modules in a row, at string positions 0 to 2.
class COSCMViewTest : public QObject
{
    Q_OBJECT

    COSCMView* View() const { return m_pWall->Find<COSCMView>(); }
    QWidget* Viewport() const { return View()->viewport(); }
    QPoint At(QPoint scenePos) const { return View()->mapFromScene(scenePos); }
    // Paints the viewport anew on each call, so the colour is current. The mapped point is used as
    // an image pixel, which fits a device pixel ratio of 1.
    QColor Pixel(QPoint scenePos) const { return Viewport()->grab().toImage().pixelColor(At(scenePos)); }
    void Hover(QPoint scenePos) const { SendMouseMove(Viewport(), At(scenePos)); }

    void Click(QPoint scenePos, Qt::KeyboardModifiers modifiers = {}) const
    {
        // A click takes what is hovered, so the pointer moves there first. The rebuild test clicks
        // without this move.
        Hover(scenePos);
        QTest::mouseClick(Viewport(), Qt::LeftButton, modifiers, At(scenePos));
    }

    void Band(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) const
    {
        SendDrag(Viewport(), At(from), At(to), Qt::LeftButton, modifiers);
    }

    void SetMode(int nMode) const
    {
        g_pRuntimeControl->SetOSCMSelectMode(nMode);
        m_pWall->Settle();
    }

    /// The control's seams as "cabinet:x,y".
    QString Selected() const
    {
        // Keeps the control's order, which the expected strings depend on; an empty string means
        // that nothing is selected.
        QStringList seams;
        for (const SSeamInfo& seam : m_pWall->Sim().OSCM().GetSelectedSeams())
            seams.append(QString("%1:%2,%3").arg(seam.nIndex).arg(seam.nX).arg(seam.nY));
        return seams.join(' ');
    }

    static QUuid CabinetId(int nIndex) { return g_pCabinetControl->GetCabinetId(0, nIndex); }

    std::unique_ptr<CWallFixture> m_pWall;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        m_pWall->Sim().LoadGeneratedWall(3);
        g_pCanvasControl->SetCanvasSize({1000, 600});
        m_pWall->Open(CUi::VIEW_OSCM);
        // Later clearFocus() calls send a focus-out event only if the view has the focus.
        View()->setFocus();
    }

    void cleanup() { m_pWall.reset(); }

    void aClickSelectsWhatIsHovered()
    {
        const QColor fill(224, 229, 230);
        // x = 65 lies inside the strip from 62 to 66, so this pixel shows hover and selection.
        QCOMPARE(Pixel({65, 30}), fill);
        Hover(kInnerSeam);
        QVERIFY(Pixel({65, 30}) != fill);
        Click(kInnerSeam);
        QCOMPARE(Selected(), "0:62,0");
        QCOMPARE(Pixel({65, 30}), Qt::blue);

        Click(kSharedEdge);
        QCOMPARE(Selected(), "0:126,0 1:0,0");
        QCOMPARE(Pixel({65, 30}), fill);
        const QList<SSentCommand> sent = m_pWall->Sim().AsyncSend().GetCommands();
        // Two clicks give two commands: the shared edge is sent once, as one line, although it
        // stands for two seams.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().nKind, kSendSelectedSeam);
        QCOMPARE(sent.last().value2.toLineF(), QLineF(128, 0, 128, 64));

        // Ctrl does not protect the selection here; a click beside the wall clears it.
        Click(kBesideAll, Qt::ControlModifier);
        QCOMPARE(Selected(), "");
    }

    void ctrlClickTogglesBothSidesOfASharedEdge()
    {
        Click(kInnerSeam);
        Click(kSharedEdge, Qt::ControlModifier);
        QCOMPARE(Selected(), "0:62,0 0:126,0 1:0,0");
        Click(kSharedEdge, Qt::ControlModifier);
        QCOMPARE(Selected(), "0:62,0");
        // x = 129 is on cabinet 1's side of the edge. The pointer still hovers there, so the test
        // rules out blue and doesn't expect the plain fill.
        QVERIFY(Pixel({129, 30}) != Qt::blue);
        // Selecting sent a command twice; the deselecting click adds none.
        QCOMPARE(m_pWall->Sim().AsyncSend().GetCommands().size(), 2);
    }

    void likeSeamsOfUnwiredCabinetsStaySelectedUntilTheLastGoes()
    {
        // Both lines sit 64 from the left of a cabinet with index -1, so they become the same
        // seam, "-1:62,0". The control lists it once and must keep it until the second line is
        // removed as well.
        const SLineInfo first{0, -1, {0, 0, 128, 128}, {64, 0, 64, 64}, true};
        const SLineInfo second{0, -1, {200, 0, 128, 128}, {264, 0, 264, 64}, true};
        COSCMSelection selection;
        selection.AddSeamLines({first, second});
        selection.RemoveSeamLine(first);
        QCOMPARE(Selected(), "-1:62,0");
        selection.RemoveSeamLine(second);
        QCOMPARE(Selected(), "");
    }

    void aBandSelectsWhatItHolds()
    {
        Click(kSharedEdge);
        // The band covers x 50 to 80 and y -5 to 70, which holds the whole line at x = 64 from 0
        // to 64 and replaces the old selection.
        Band({50, -5}, {80, 70});
        QCOMPARE(Selected(), "0:62,0");
        // Dragged from bottom right to top left, the band works the same; Ctrl adds the lower
        // seam.
        Band({80, 135}, {50, 60}, Qt::ControlModifier);
        QCOMPARE(Selected(), "0:62,0 0:62,64");
        // So small a band holds no whole seam and selects what a click at its start would.
        Band(kSharedEdge, kSharedEdge + QPoint(5, 6));
        QCOMPARE(Selected(), "0:126,0 1:0,0");
    }

    void selectsAllThatTheModeOffers()
    {
        // With 2 x 2 modules there are three vertical lines of two pieces, making 6, and as many
        // horizontal ones. Edges alone give two lines of two per direction. Modules and panels are
        // no seams, so the control counts 0.
        const QMap<int, int> seamsPerCabinet{{OSCM_SELECT_VER_SEAM, 6}, {OSCM_SELECT_ALL_SEAM, 12},
                                             {OSCM_SELECT_HOR_EDGE, 4}, {OSCM_SELECT_ALL_EDGE, 8},
                                             {OSCM_SELECT_MODULE, 0},   {OSCM_SELECT_PANEL, 0}};
        for (auto it = seamsPerCabinet.cbegin(); it != seamsPerCabinet.cend(); ++it) {
            SetMode(it.key());
            // Changing the mode drops what the previous round selected.
            QCOMPARE(Selected(), "");
            QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(m_pWall->Sim().OSCM().GetSelectedSeamCount(), 3 * it.value());
            // This point is in the middle of the last module, 30 or more from its vertical sides,
            // so it turns blue only when areas are marked.
            QCOMPARE(Pixel({350, 100}) == Qt::blue, it.value() == 0);
        }
    }

    void marksModulesAndPanels()
    {
        SetMode(OSCM_SELECT_MODULE);
        Click({30, 30});
        Click({100, 100}, Qt::ControlModifier);
        Click({30, 30}, Qt::ControlModifier);
        // The pointer still rests on the first module, which shows gray once it is deselected.
        QCOMPARE(Pixel({40, 40}), Qt::gray);
        QCOMPARE(Pixel({100, 100}), Qt::blue);

        SetMode(OSCM_SELECT_PANEL);
        // The band ends at x = 250, short of cabinet 1's right side at 256, so only cabinet 0 is
        // held.
        Band({-5, -5}, {250, 140});
        QCOMPARE(Pixel({40, 40}), Qt::blue);
        QVERIFY(Pixel({150, 40}) != Qt::blue);
        QCOMPARE(Selected(), "");
    }

    void arrowsMoveTheSelection_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("selected");
        const int nSeams = OSCM_SELECT_ALL_SEAM;
        const int nEdges = OSCM_SELECT_VER_EDGE;

        // Seam modes step by one module, here from x = 64 to 128, and take both sides of the edge
        // reached.
        QTest::newRow("onto an edge") << nSeams << kInnerSeam << Qt::Key_Right << "0:126,0 1:0,0";
        QTest::newRow("off an edge") << nSeams << kSharedEdge << Qt::Key_Left << "0:62,0";
        // No seam lies further left, so the selection ends up empty instead of staying put.
        QTest::newRow("off the wall") << nSeams << QPoint(2, 30) << Qt::Key_Left << "";
        // Edge modes step a whole cabinet across, from x = 128 to 256, but still one module along
        // the edge.
        QTest::newRow("a cabinet across") << nEdges << kSharedEdge << Qt::Key_Right << "1:126,0 2:0,0";
        QTest::newRow("a module along") << nEdges << kSharedEdge << Qt::Key_Down << "0:126,64 1:0,64";
    }

    void arrowsMoveTheSelection()
    {
        QFETCH(int, nMode);
        QFETCH(QPoint, start);
        QFETCH(Qt::Key, key);
        SetMode(nMode);
        Click(start);
        QTest::keyClick(View(), key);
        QTEST(Selected(), "selected");

        // Selects the start again, then sends the key as a property value, which must have the
        // same result.
        Click(start);
        QMetaObject::invokeMethod(View(), "PropertyToView", Q_ARG(int, 0), Q_ARG(QVariant, int(key)));
        QTEST(Selected(), "selected");
    }

    void aHeldDigitAdjustsUntilItIsReleasedOrTheFocusGoes()
    {
        QSignalSpy steps(CWallFixture::Hub(), &CViewAreaSignalsManage::SeamKeyPress);
        Click(kInnerSeam);
        QTest::keyPress(View(), Qt::Key_2);
        QTest::keyClick(View(), Qt::Key_Right);
        // Takes over from the 2 still held, so the next step reports 2 instead of 1.
        QTest::keyPress(View(), Qt::Key_NumberSign);
        QTest::keyClick(View(), Qt::Key_Minus);
        QTest::keyRelease(View(), Qt::Key_2);
        // Releasing the 2 has ended the adjusting, though the number sign was never released, so
        // this adds no step.
        QTest::keyClick(View(), Qt::Key_Plus);
        QCOMPARE(steps, (QList<QVariantList>{{1, 1}, {2, -1}}));
        QCOMPARE(Selected(), "0:62,0");

        QTest::keyPress(View(), Qt::Key_1);
        QTest::keyPress(View(), Qt::Key_V);
        QCOMPARE(m_pWall->Sim().OSCM().GetColor(), OSCM_COLOR_VIDEO);
        // Losing the focus has to release the digit and the video key together: white returns, and
        // Left moves the selection again.
        View()->clearFocus();
        QCOMPARE(m_pWall->Sim().OSCM().GetColor(), OSCM_COLOR_WHITE);
        QTest::keyClick(View(), Qt::Key_Left);
        QCOMPARE(steps.size(), 2);
        QCOMPARE(Selected(), "0:0,0");
    }

    void aClickOnTheToolBarLeavesTheKeyboardWithTheView()
    {
        auto* pBar = qobject_cast<QWidget*>(m_pWall->Area().GetToolBar(TOOLBAR_OSCM));
        QTest::mouseClick(pBar, Qt::LeftButton);
        // Asks the window for its focus widget, which also works while the window is not active.
        QCOMPARE(pBar->window()->focusWidget(), View());
    }

    void aRebuildDropsTheSelectionButNotTheGesture()
    {
        Click(kSharedEdge);
        g_pCabinetControl->DeleteCabinet(CabinetId(1));
        m_pWall->Settle();
        QCOMPARE(Selected(), "");
        // No mouse move comes first, so the rebuilt view itself has to find what is under the
        // pointer: now just cabinet 0's side.
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At(kSharedEdge));
        QCOMPARE(Selected(), "0:126,0");

        QTest::mousePress(Viewport(), Qt::LeftButton, {}, At({50, -5}));
        SendMouseMove(Viewport(), At({80, 70}), Qt::LeftButton);
        // Rebuilds the wall between press and release; the band must still finish and select.
        g_pCabinetControl->DeleteCabinet(CabinetId(2));
        m_pWall->Settle();
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At({80, 70}));
        QCOMPARE(Selected(), "0:62,0");
    }

    void theSelectionOutlivesALostReceiverButNotRewiring()
    {
        // Nine in from the top left corner of cabinet 2, whose receiver is the one removed below.
        const QPoint statusDot(265, 9);
        Click(kSharedEdge);
        QCOMPARE(Pixel(statusDot), QColor(29, 243, 64));
        QList<SReceiverMonitorInfo> cards;
        g_pReceiverControl->GetReceiverList(cards);
        cards.removeLast();
        m_pWall->Sim().Receivers().SetReceivers(cards);
        m_pWall->Settle();
        QCOMPARE(Pixel(statusDot), Qt::gray);
        QCOMPARE(Selected(), "0:126,0 1:0,0");
        QCOMPARE(Pixel({129, 30}), Qt::blue);

        // Seams are identified by string position, so moving cabinet 1 to position 5 makes the
        // selected "1:0,0" stale.
        g_pCabinetControl->SetTopologyIndex(CabinetId(1), 5);
        m_pWall->Settle();
        QCOMPARE(Selected(), "");
        QVERIFY(Pixel({129, 30}) != Qt::blue);
    }

    void showsTheWallFromTheFrontInRearEdit()
    {
        g_pRuntimeControl->SetViewMode(VIEW_MODE_REAR_EDIT);
        m_pWall->Settle();
        Click(kInnerSeam);
        // In a mirrored wall this point would not belong to cabinet 0.
        QCOMPARE(Selected(), "0:62,0");
    }

    void offersNoHiddenCabinet()
    {
        SLayerRecord layer = g_pCanvasControl->GetLayer(g_pRuntimeControl->GetCurrentLayerID());
        layer.bVisible = false;
        g_pCanvasControl->SetLayer(layer.id, layer);
        m_pWall->Settle();
        QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Selected(), "");
        QCOMPARE(Pixel({40, 40}), QColor(9, 10, 11));
    }
};

VIEWAREA_TEST_MAIN(COSCMViewTest)
#include "OSCMViewTest.moc"
