/*
 * Drives the dynamic view as a user does, with mouse, wheel, keys and toolbar, on a simulated
 * wall, and checks the result in the controls, the recorded operations and the pixels. Each test
 * gets a new fixture with the sample wall; Open then shows the view and sets the pointer that the
 * mouse helpers need. Positions are given as chromaticities and turned into viewport pixels by At.
 * The view follows the controls with a delay, so tests settle the fixture before they look at it,
 * or leave that out on purpose to act in between.
 */
#include "ChromaBmpItem.h"
#include "DynamicToolBar.h"
#include "DynamicView.h"
#include "History.h"
#include "IconTextHorButton.h"
#include "ToolButton.h"
#include "WallFixture.h"

#include <QScrollBar>

#include <cmath>

namespace {

constexpr uint kShownType = DEMO_TYPE_SQUARE;
// Tests press at these points to pick up a marker, so they have to agree with where the loaded
// colour spaces put it. No marker starts at kFreeSpot.
constexpr QPointF kInputRed(0.708, 0.292);
constexpr QPointF kInputGreen(0.17, 0.797);
constexpr QPointF kInputWhite(0.3127, 0.329);
constexpr QPointF kTargetRed(0.62, 0.325);
constexpr QPointF kFreeSpot(0.45, 0.55);

using Tool = CDynamicToolBar;

SInputColorSpace Input()
{
    return g_pDynaColorControl->GetInputColorSpace();
}

SCabinetColorSpace Cabinet(uint nType = kShownType)
{
    return g_pCabinetControl->GetCabinetColorSpace(nType);
}

/// Where the controls hold the marker that an operation moves.
QPointF GetPoint(int nOperation)
{
    const SInputColorSpace input = Input();
    const SCabinetColorSpace cabinet = Cabinet();
    // The order has to follow the operation constants, which are used as consecutive numbers from
    // OPERATE_INPUT_GAMUT_R; white, for instance, has index 3. The index is not checked. Targets
    // are those of kShownType, whatever type is selected.
    const QPointF points[] = {{input.dRedX, input.dRedY},
                              {input.dGreenX, input.dGreenY},
                              {input.dBlueX, input.dBlueY},
                              {input.dWhiteX, input.dWhiteY},
                              {cabinet.dRedTargetX, cabinet.dRedTargetY},
                              {cabinet.dGreenTargetX, cabinet.dGreenTargetY},
                              {cabinet.dBlueTargetX, cabinet.dBlueTargetY}};
    return points[nOperation - OPERATE_INPUT_GAMUT_R];
}

/// To about one pixel.
bool IsAt(int nOperation, QPointF point)
{
    return QLineF(GetPoint(nOperation), point).length() < 0.002;
}

template <class TEdit>
void EditInput(TEdit edit)
{
    // Reads the current values first, so that fields the edit does not name are written back
    // unchanged.
    SInputColorSpace input = Input();
    edit(input);
    g_pDynaColorControl->SetInputColorSpace(input);
}

// Meant for 4000 to 25000 K. Outside that range the conversion leaves the point alone and the
// result is (0, 0).
QPointF Daylight(double dKelvin)
{
    QPointF point;
    CCT2ColorCoord::CCT2Coord(static_cast<float>(dKelvin), point, false);
    return point;
}

} // namespace

class CGamutViewTest : public QObject
{
    Q_OBJECT

    void Open()
    {
        // Until this has run m_pView is null, and the helpers below use it without a check.
        // Controls set beforehand are what the view first shows.
        m_pWall->Open(CUi::VIEW_DYNAMIC);
        m_pView = m_pWall->Find<CDynamicView>();
    }

    QPoint At(QPointF chromaticity) const
    {
        // The view lists its topmost item first, so the cast relies on the diagram being that
        // item. Going through the item and the scene keeps the result right after zooming and
        // scrolling, rounded to whole pixels.
        const auto* pDiagram = static_cast<CChromaBmpItem*>(m_pView->items().constFirst());
        return m_pView->mapFromScene(pDiagram->mapToScene(pDiagram->ToPixel(chromaticity)));
    }

    QImage Picture() const
    {
        // Changes reach the view later, so without this the picture could still show the state
        // before them.
        m_pWall->Settle();
        return m_pView->viewport()->grab().toImage();
    }

    QColor ColorAt(QPointF chromaticity) const { return Picture().pixelColor(At(chromaticity)); }
    void Drag(QPointF from, QPointF to) const { SendDrag(m_pView->viewport(), At(from), At(to)); }
    // Press, Move and Release are the parts of a drag for tests that do something in between. None
    // of them settles the fixture, which some tests depend on.
    void Press(QPointF point) const { QTest::mousePress(m_pView->viewport(), Qt::LeftButton, {}, At(point)); }
    void Move(QPointF point) const { SendMouseMove(m_pView->viewport(), At(point), Qt::LeftButton); }
    void Release() const { QTest::mouseRelease(m_pView->viewport(), Qt::LeftButton); }
    double Scale() const { return m_pView->transform().m11(); }
    QList<int> Records() const { return m_pWall->Sim().Runtime().GetRecordedOperations(); }
    CDynamicToolBar* Bar() const { return m_pWall->Find<CDynamicToolBar>(); }
    // Relies on the tool numbers being consecutive from TOOL_UNDO and on the buttons having been
    // created in that order.
    CToolButton* Button(int nID) const { return Bar()->findChildren<CToolButton*>().at(nID - Tool::TOOL_UNDO); }

    void Click(int nID) const
    {
        // Settling first brings the button up to date with the controls; settling afterwards lets
        // the effect of the click arrive before the caller looks.
        m_pWall->Settle();
        QTest::mouseClick(Button(nID), Qt::LeftButton);
        m_pWall->Settle();
    }

    std::unique_ptr<CWallFixture> m_pWall;
    CDynamicView* m_pView = nullptr;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        m_pWall->Sim().LoadSampleWall();
    }

    void cleanup() { m_pWall.reset(); }

    void placesFixedMarkersOfADefaultColourSpace()
    {
        m_pWall->Sim().LoadEmptyWall();
        // A default colour space has fixed markers: they are drawn, but the drag below must
        // neither move one nor leave a record.
        g_pDynaColorControl->SetInputColorSpace({});
        Open();
        QVERIFY(ColorAt(kInputRed).red() > 170 && ColorAt(kInputGreen).green() > 170);
        QCOMPARE(ColorAt(kInputWhite), QColor(Qt::white));
        QVERIFY(ColorAt({0.55, 0.35}).value() < 100); // no cabinet type, so nothing is vivid

        Drag(kInputRed, kFreeSpot);
        QVERIFY(Records().isEmpty());
        QCOMPARE(Input().nState, INPUT_COLOR_DEFAULT);
    }

    void showsTheMeasuredGamutAndTargetsOfTheSelectedType()
    {
        Open();
        // Lies inside the sample gamut and is therefore vivid. The narrower gamut set below has
        // its red and green at y = 0.3 and 0.5, which leaves this point outside and dark.
        const QPointF deepGreen(0.225, 0.665);
        QVERIFY(ColorAt(deepGreen).green() == 255 && ColorAt({0.08, 0.6}).value() < 100);

        m_pWall->Sim().DynaColor().SetGamut(kShownType, {{1, 0.6F, 0.3F}, {1, 0.3F, 0.5F}});
        QVERIFY(ColorAt(deepGreen).value() < 100);

        SCabinetColorSpace cabinet = Cabinet();
        // A measured target sits on the measured green, here (0.3, 0.5), so that is where the drag
        // has to start. Moving it makes the target a custom one.
        cabinet.nGreenState = TARGET_MEASURED;
        g_pCabinetControl->SetCabinetColorSpace(kShownType, cabinet);
        m_pWall->Settle();
        Drag({0.3, 0.5}, kFreeSpot);
        QVERIFY(IsAt(OPERATE_CABINET_GAMUT_G, kFreeSpot));
        QCOMPARE(Cabinet().nGreenState, TARGET_CUSTOM);

        // The first selected type is the one shown and edited: the drag changes the wide type,
        // while the square type keeps its red target.
        g_pRuntimeControl->SetSelectedCabinetTypes({DEMO_TYPE_WIDE, kShownType});
        m_pWall->Settle();
        Drag(kTargetRed, {0.5, 0.3});
        QVERIFY(Cabinet(DEMO_TYPE_WIDE).dRedTargetX < 0.51 && IsAt(OPERATE_CABINET_GAMUT_R, kTargetRed));

        g_pCabinetControl->SetCabinetColorSpace(DEMO_TYPE_WIDE, {});
        m_pWall->Settle();
        Drag({0.5, 0.3}, kFreeSpot); // without a target colour space there is no square
        // The two records are those of the green and the red drag above; the last drag found
        // nothing to pick up.
        QCOMPARE(Records().size(), 2);
    }

    void dragsEveryMarkerAsOneUndoStep()
    {
        Open();
        for (int nOperation = OPERATE_INPUT_GAMUT_R; nOperation <= OPERATE_CABINET_GAMUT_B; ++nOperation) {
            const QPointF start = GetPoint(nOperation);
            // The colour of the empty spot, taken anew for each marker, shows later whether the
            // marker was drawn there and whether the undo removed it.
            const QColor free = ColorAt(kFreeSpot);
            // Out and back to where it was: no step, and the marker as it was.
            Press(start);
            Move(kFreeSpot);
            Move(start);
            Release();
            m_pWall->Settle();
            QCOMPARE(Records(), {});
            // Compares far more closely than the one pixel of IsAt: coming back has to restore the
            // stored value, not the chromaticity of the pixel under the pointer.
            QCOMPARE(GetPoint(nOperation), start);

            Drag(start, kFreeSpot);
            QVERIFY(IsAt(nOperation, kFreeSpot));
            QCOMPARE(Records(), {nOperation});
            QVERIFY(ColorAt(kFreeSpot) != free);

            Click(Tool::TOOL_UNDO);
            Click(Tool::TOOL_REDO);
            QVERIFY(IsAt(nOperation, kFreeSpot));
            // This undo also clears the list of records, which the next round expects to be empty.
            Click(Tool::TOOL_UNDO);
            QCOMPARE(GetPoint(nOperation), start);
            QCOMPARE(ColorAt(kFreeSpot), free);
        }
    }

    // Out and back, a drag gives back only what it wrote itself: what the host or a device changed meanwhile stays.
    void aDragBackKeepsWhatOthersChangedMeanwhile()
    {
        Open();
        for (int nOperation = OPERATE_INPUT_GAMUT_R; nOperation <= OPERATE_CABINET_GAMUT_B; ++nOperation) {
            // Grows by 0.005 a round, so the values written from outside are new each time. The
            // measured red, for example, runs from 0.66 to 0.69.
            const double dShift = 0.005 * (nOperation - OPERATE_INPUT_GAMUT_R);
            const QPointF start = GetPoint(nOperation);
            const bool bWhite = nOperation == OPERATE_INPUT_GAMUT_W;
            // The marker changed from outside must not be the one being dragged, so red takes the
            // place of white in the round for white.
            const int nOther = bWhite ? OPERATE_INPUT_GAMUT_R : OPERATE_INPUT_GAMUT_W;
            const QPointF other = bWhite ? QPointF(0.64, 0.33) : QPointF(0.30 + dShift, 0.31);
            const double dMeasuredRed = 0.66 + dShift;
            Press(start);
            Move(kFreeSpot);
            m_pWall->Settle();
            // Stands for a change by the host: it goes straight to the controls while the button
            // is down, and into the same structure that a drag of an input marker writes.
            EditInput([&](SInputColorSpace& input) {
                (bWhite ? input.dRedX : input.dWhiteX) = other.x();
                (bWhite ? input.dRedY : input.dWhiteY) = other.y();
            });
            SCabinetColorSpace cabinet = Cabinet();
            // For the target markers this is the structure being dragged in, so giving back the
            // whole of it instead of the one target would lose the measured value.
            cabinet.dRedX = dMeasuredRed;
            g_pCabinetControl->SetCabinetColorSpace(kShownType, cabinet);
            m_pWall->Settle();
            Move(start);
            Release();
            m_pWall->Settle();
            QCOMPARE(Records(), {});
            QCOMPARE(GetPoint(nOperation), start);
            QVERIFY(IsAt(nOther, other));
            QCOMPARE(Cabinet().dRedX, dMeasuredRed);
        }
    }

    // An undo changes the controls before the view has heard of it; a drag begun at once acts on what the undo left.
    void aDragRightAfterAnUndoKeepsTheUndo_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("moved on") << false;
        QTest::newRow("brought back") << true;
    }

    void aDragRightAfterAnUndoKeepsTheUndo()
    {
        QFETCH(bool, back);
        Open();
        // The view hears of the undo a moment later, so a few rounds make the press come before that.
        constexpr int kRounds = 8;
        for (int nRound = 0; nRound < kRounds; ++nRound) {
            const QPointF red = GetPoint(OPERATE_INPUT_GAMUT_R);
            const QPointF green = GetPoint(OPERATE_INPUT_GAMUT_G);
            Drag(red, kFreeSpot);
            m_pWall->Settle();
            // Called directly because Click settles the fixture, and then the view would know of
            // the undo before the press.
            UndoOperation();
            Press(green);
            // Keeps clear of kFreeSpot, where the view may still show the red marker that the undo
            // has just taken back.
            Move(kFreeSpot + QPointF(0.05, 0.05));
            if (back)
                Move(green);
            Release();
            m_pWall->Settle();
            // Red and green belong to one structure. If the green drag started from the view's
            // older copy, it would write the undone red again.
            QVERIFY(IsAt(OPERATE_INPUT_GAMUT_R, red));
            QVERIFY(m_pWall->Sim().Runtime().IsEveryEditRecorded());
            QCOMPARE(Records(), back ? QList<int>() : QList<int>{OPERATE_INPUT_GAMUT_G});
            // Takes back the green drag, so that each round starts from the same markers and with
            // no records.
            if (!back)
                UndoOperation();
            m_pWall->Settle();
        }
    }

    // A record that another part makes while a marker is held ends the drag and records it first, so that an undo of
    // either gives back what it did.
    void aRecordWhileAMarkerIsHeldComesAfterTheDrag()
    {
        Open();
        const QPointF start = GetPoint(OPERATE_INPUT_GAMUT_R);
        Press(start);
        Move(kFreeSpot);
        RecordOperation(OPERATE_LOCK);
        // The button is still down, but the drag ended with the record, so this must not carry the
        // marker back.
        Move(start);
        Release();
        m_pWall->Settle();
        QCOMPARE(Records(), QList<int>({OPERATE_INPUT_GAMUT_R, OPERATE_LOCK}));
        QVERIFY(IsAt(OPERATE_INPUT_GAMUT_R, kFreeSpot));
    }

    void keepsAMarkerWithinTheAxes()
    {
        Open();
        Press(kInputRed);
        Move({0.79, 0.01});
        // The axes end between 0.79 and 0.81 in x and between 0 and 0.91 in y. Moves beyond them
        // are ignored, not cut off at the edge: otherwise (0.81, 0.3) would already have raised
        // the marker from y = 0.01.
        for (const QPointF outside : {QPointF(0.81, 0.3), QPointF(0.3, -0.01), QPointF(-0.01, 0.3), QPointF(0.3, 0.91)})
            Move(outside);
        Release();
        QVERIFY(IsAt(OPERATE_INPUT_GAMUT_R, {0.79, 0.01}));
        QCOMPARE(QList<int>({Input().nState, Input().nRedState, Input().nGreenState}), QList<int>({4, 4, 0}));
    }

    void picksASquareBeforeTheCircleOnIt()
    {
        // Puts the circle of the input red exactly under the square of the target red, so that a
        // press hits both.
        EditInput([](SInputColorSpace& input) {
            input.dRedX = kTargetRed.x();
            input.dRedY = kTargetRed.y();
        });
        Open();
        Press(kTargetRed);
        Release();
        QVERIFY(Records().isEmpty()); // a click moves nothing
        Press(kTargetRed);
        Move(kTargetRed + QPointF(0.01, 0.0));
        Release();
        QCOMPARE(Records(), {OPERATE_CABINET_GAMUT_R});
    }

    void slidesWhiteAlongTheDaylightLocusUntilItIsPulledOff()
    {
        EditInput([](SInputColorSpace& input) {
            input.nWhiteMode = WHITE_BY_TEMPERATURE;
            input.dCCT = 9000;
        });
        Open();
        Press(Daylight(9000));
        // Higher than the first step can give, which is at most 12960 K, so the check for a
        // falling temperature also holds in the first round.
        double dPrevious = 15000;
        for (int nKelvin = 12000; nKelvin >= 4500; nKelvin -= 500) {
            // The pointer runs beside the curve, not on it, so the temperature has to come from
            // the projection.
            Move(Daylight(nKelvin) + QPointF(-0.005, 0.01));
            m_pWall->Settle();
            QCOMPARE(Input().nWhiteMode, WHITE_BY_TEMPERATURE);
            // Allows 8 percent, because the pointer is off the curve and on whole pixels; at 4500
            // K that is 360 K either way.
            QVERIFY2(qAbs(Input().dCCT / nKelvin - 1) < 0.08, QByteArray::number(Input().dCCT));
            QVERIFY(Input().dCCT <= dPrevious);
            dPrevious = Input().dCCT;
            // The white marker is on the curve at the stored temperature, not under the pointer.
            QCOMPARE(ColorAt(Daylight(Input().dCCT)), QColor(Qt::white));
        }

        // Far from the curve the marker comes off and is placed by chromaticity. Coming back to
        // the curve in the same drag must not attach it again.
        Move(kFreeSpot);
        Move(Daylight(5000));
        Release();
        QCOMPARE(Input().nWhiteMode, WHITE_BY_CHROMATICITY);
        QVERIFY(IsAt(OPERATE_INPUT_GAMUT_W, Daylight(5000)));
    }

    void writesAValidTemperatureAtTheWarmEnd()
    {
        Open();
        Press(kInputWhite);
        // Half a pixel at a time, until the marker slides off the end.
        for (int nStep = 0; nStep < 40 && Input().nWhiteMode == WHITE_BY_TEMPERATURE; ++nStep) {
            Move(Daylight(4100) + QPointF(nStep * 0.0008, 0));
            m_pWall->Settle();
            QVERIFY(Input().dCCT >= 4000);
        }
        // The last temperature written on the curve is its very end, since the conversion refuses
        // anything lower.
        QCOMPARE(Input().dCCT, 4000.0);
    }

    void endsADragOnlyWithItsButtonOrItsView()
    {
        Open();
        Press(kInputGreen);
        const QPoint pos = At(kInputRed);
        // Built by hand because the event has to say that the left button is still down. It falls
        // on the red marker, so taking it for a new press would swap the marker being dragged.
        QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::LeftButton, {});
        QApplication::sendEvent(m_pView->viewport(), &press);
        QApplication::sendEvent(m_pView->viewport(), &release);
        Move(kFreeSpot);
        // No record yet means that the release of the right button has not ended the drag.
        QVERIFY(Records().isEmpty());

        // Leaving the view ends the drag and records it where the marker was, although the left
        // button was never released.
        QTest::keyClick(m_pView, Qt::Key_Escape);
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_CANVAS);
        QCOMPARE(Records(), {OPERATE_INPUT_GAMUT_G});
        m_pWall->Area().SetView(CUi::VIEW_DYNAMIC);
        // Back in the view, the rest of the old gesture must find no drag to continue, so green
        // stays and no second record appears.
        Move(kTargetRed);
        Release();
        QVERIFY(IsAt(OPERATE_INPUT_GAMUT_G, kFreeSpot));
        QCOMPARE(Records().size(), 1);
    }

    void zoomsWithinItsLimits_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("tool");
        QTest::addColumn<double>("to"); // 0 is the fitted scale
        // One step is a factor of 1.2: 1.5 / 1.2 = 1.25. Below 1:1 the view goes to the fitted
        // scale, as 1.1 / 1.2 = 0.92 would.
        QTest::newRow("out") << 1.5 << int{Tool::TOOL_ZOOM_OUT} << 1.25;
        QTest::newRow("out to 1:1") << 1.2 << int{Tool::TOOL_ZOOM_OUT} << 1.0;
        QTest::newRow("out below 1:1") << 1.1 << int{Tool::TOOL_ZOOM_OUT} << 0.0;
        QTest::newRow("in") << 8.3 << int{Tool::TOOL_ZOOM_IN} << 9.96;
        // The step would give 10.2 and is refused as a whole, so the scale stays at 8.5; 9.96 in
        // the row before is still allowed.
        QTest::newRow("in beyond the limit") << 8.5 << int{Tool::TOOL_ZOOM_IN} << 8.5;
        QTest::newRow("fit") << 3.0 << int{Tool::TOOL_ZOOM_FIT} << 0.0;
    }

    void zoomsWithinItsLimits()
    {
        QFETCH(double, from);
        QFETCH(int, tool);
        QFETCH(double, to);
        Open();
        const double dFitted = Scale();
        Click(Tool::TOOL_ZOOM_IN);
        Click(Tool::TOOL_ZOOM_IN);
        m_pView->setTransform(QTransform::fromScale(from, from));
        Click(tool);
        QCOMPARE(Scale(), to > 0 ? to : dFitted);
    }

    void answersKeysWheelAndPan()
    {
        Open();
        const double dFitted = Scale();
        const auto steps = [&] {
            m_pWall->Settle();
            // Counts zoom steps from the fitted scale as a logarithm to base 1.2: a ratio of 1.728
            // gives 3. Rounding removes the floating-point remainder.
            return qRound(std::log(Scale() / dFitted) / std::log(1.2));
        };
        // The keys have to work with the focus in the view as well as in the toolbar.
        for (QWidget* pFocus : std::initializer_list<QWidget*>{m_pView, Bar()}) {
            QTest::keyClick(pFocus, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(steps(), 1);
            QTest::keyClick(pFocus, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
            SendWheel(m_pView->viewport(), At(kFreeSpot), 120, Qt::ControlModifier);
            SendWheel(m_pView->viewport(), At(kFreeSpot), 120, Qt::ControlModifier | Qt::ShiftModifier);
            // Three inputs came after the first step but only two more count, so one combination
            // of modifiers must leave the scale alone.
            QCOMPARE(steps(), 3);
            QTest::keyClick(pFocus, Qt::Key_Minus, Qt::ControlModifier);
            QTest::keyClick(pFocus, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            // The minus key took one step back. Had Ctrl+Shift+F fitted the view, as Ctrl+F does
            // below, this would be 0.
            QCOMPARE(steps(), 2);

            m_pView->verticalScrollBar()->setValue(100);
            // No marker is at this spot, so the drag moves the picture. It follows the pointer: 40
            // pixels down take the scroll bar from 100 to 60.
            SendDrag(m_pView->viewport(), At(kFreeSpot), At(kFreeSpot) + QPoint(0, 40));
            QCOMPARE(m_pView->verticalScrollBar()->value(), 60);
            QTest::keyClick(pFocus, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(steps(), 0);
        }

        QTest::keyClick(Bar(), Qt::Key_Escape);
        QVERIFY(!m_pView->isVisible());
        // The hub still delivers the signal after the view has closed, and a hidden view must not
        // zoom.
        emit CWallFixture::Hub()->SignalDynamicView(DYNAMIC_ZOOM_IN);
        QCOMPARE(steps(), 0);
    }

    void togglesTheStandardGamuts()
    {
        Open();
        const QImage shown = Picture();
        QVERIFY(Button(Tool::TOOL_STANDARD_GAMUT)->isChecked());
        Click(Tool::TOOL_STANDARD_GAMUT);
        QVERIFY(!g_pConfigControl->IsShowStandardGamut() && Picture() != shown);
        Click(Tool::TOOL_STANDARD_GAMUT);
        QVERIFY(g_pConfigControl->IsShowStandardGamut() && Picture() == shown);
    }

    void setsAndFollowsTheTestPattern()
    {
        Open();
        QVERIFY(Button(Tool::TOOL_VIDEO)->isChecked());
        int nID = Tool::TOOL_RED;
        // Colours of seven consecutive buttons, beginning with red. 6 is left out because no
        // button sets it, so the last button gives 7.
        for (const int nColor : {0, 1, 2, 3, 4, 5, 7}) {
            Click(nID++);
            QVERIFY(g_pPrcOtherControl->IsTestPattern());
            QCOMPARE(g_pPrcOtherControl->GetTestPatternColor(), nColor);
        }
        // Cyan comes first so that its button is checked when 6 arrives; a colour without a button
        // leaves the checked one as it was.
        for (const int nColor : {int{TEST_PATTERN_CYAN}, 6}) { // no button has the second
            g_pPrcOtherControl->SetTestPatternColor(nColor);
            m_pWall->Settle();
            QVERIFY(Button(Tool::TOOL_CYAN)->isChecked());
        }
        Click(Tool::TOOL_VIDEO);
        QVERIFY(!g_pPrcOtherControl->IsTestPattern());
    }

    void changesLanguageAndExits()
    {
        Open();
        const CBracketLanguage language;
        // The new texts reach the button later, so this waits for them. The string has to match
        // the source text letter by letter inside the brackets.
        QTRY_COMPARE(Button(Tool::TOOL_MAGENTA)->toolTip(), "[Set output to megenta]");
        // This tip comes from the runtime control, not from a fixed text of the toolbar, so it is
        // compared with what the control returns.
        QCOMPARE(Button(Tool::TOOL_UNDO)->toolTip(), g_pRuntimeControl->GetUndoText());

        auto* pExit = Bar()->findChildren<CIconTextHorButton*>().constLast();
        QCOMPARE(pExit->GetText(), "[Exit]");
        QTest::mouseClick(pExit, Qt::LeftButton);
        QCOMPARE(g_pRuntimeControl->GetCurrentView(), CUi::VIEW_CANVAS);
    }
};

VIEWAREA_TEST_MAIN(CGamutViewTest)
#include "GamutViewTest.moc"
