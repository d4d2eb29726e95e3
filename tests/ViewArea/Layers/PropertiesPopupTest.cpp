/*
 * Drives the canvas properties pop-up through its fields, buttons and dialogs, and checks what
 * reaches the canvas control and which undo steps are recorded. init() opens the pop-up on a new
 * wall, so a test that needs other starting values hides it, sets them through the control and
 * opens it again. A custom size waits for OK, while presets, grid and background apply at once.
 * Fields are found by their labels, and the modal dialogs are answered by responders set up before
 * the click that opens them.
 */
#include "ColorDialog.h"
#include "DropDownCombox.h"
#include "PopupTools.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// 8 x 1024 x 1024, the largest background file accepted: one byte more is refused.
constexpr qint64 kEightMiB = 8388608;

SCanvasBackground Background()
{
    SCanvasBackground background;
    g_pCanvasControl->GetBackgroundInfo(background);
    return background;
}

SCanvasGrid Grid()
{
    SCanvasGrid grid;
    g_pCanvasControl->GetGridInfo(grid);
    return grid;
}

} // namespace

class CPropertiesPopupTest : public QObject
{
    Q_OBJECT

    void Open()
    {
        m_pPopup = OpenPopup(*m_pWall, "Set the canvas properties");
        QVERIFY(m_pPopup);
    }

    // Matched by the ending because the pixel labels have a number in front: " Pixels" finds the
    // count, but not the label that ends in " Pixels max". Null when none matches.
    QLabel* Label(const QString& strEnding) const
    {
        for (QLabel* pLabel : m_pPopup->findChildren<QLabel*>()) {
            if (pLabel->text().endsWith(strEnding))
                return pLabel;
        }
        return nullptr;
    }

    QWidget* Field(const QString& strLabel) const { return Label(strLabel)->buddy(); }
    // Serves spin boxes with and without decimals alike. The box holds the value to its range and
    // signals a change, as it does for typing.
    void Set(const QString& strLabel, const QVariant& value) const { Field(strLabel)->setProperty("value", value); }
    // Found by position among the pop-up's tool buttons: another one created before these two
    // would shift both.
    QToolButton* Ok() const { return m_pPopup->findChildren<QToolButton*>().at(0); }
    QToolButton* Cancel() const { return m_pPopup->findChildren<QToolButton*>().at(1); }
    CDropDownCombox* Presets() const { return m_pPopup->findChild<CDropDownCombox*>(); }
    QList<int> Records() const { return m_pWall->Sim().Runtime().GetRecordedOperations(); }

    /// A small picture, padded or cut to that many bytes.
    QString WriteImage(qint64 nBytes) const
    {
        const QString strPath = m_dir.filePath("stage.png");
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Bytes after the end of a PNG do not keep it from loading, so padding tests the size
        // alone. Cut to 4 bytes, not even the 8-byte signature is left.
        return image.save(strPath) && QFile::resize(strPath, nBytes) ? strPath : QString();
    }

    /// Returns what the user was told. An empty path cancels the file dialog.
    QString Browse(const QString& strPath, bool bVanishes = false) const
    {
        // Both responders must be in place before the click, which returns once the file dialog
        // and a message after it are done with.
        const CMessageBoxResponder boxes(CMessageBox::BUTTON_OK);
        const CModalResponder chooser([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            if (!pDialog)
                return;
            if (strPath.isEmpty()) {
                pDialog->reject();
                return;
            }
            pDialog->findChild<QLineEdit*>("fileNameEdit")->setText(strPath);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(pDialog)->accept();
            // Removed after the dialog has taken the path, so that it is the pop-up that fails to
            // open the file.
            if (bVanishes)
                QFile::remove(strPath);
        });
        Click(FindButton(m_pPopup, "Browse..."));
        return boxes.GetTexts().join('|');
    }

    std::unique_ptr<CWallFixture> m_pWall;
    QWidget* m_pPopup = nullptr;
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        m_pWall->Open();
        Open();
    }

    void cleanup() { m_pWall.reset(); }

    void showingReadsTheControlsAndWritesNothing()
    {
        m_pPopup->hide();
        g_pCanvasControl->SetCanvasSize({640, 2000}); // narrower than the box can show
        g_pCanvasControl->SetGridInfo({1, 2, 300, 255, 100});
        g_pCanvasControl->SetBackgroundInfo({true, false, {}, 2.5, 30, 40}, false);
        g_pCanvasControl->SetCabinetEditEnabled(false);
        Open();

        QCOMPARE(Field("Height")->property("value"), 2000);
        QCOMPARE(Field("Spacing")->property("value"), 100);
        QCOMPARE(Field("Scale")->property("value"), 2.5);
        QVERIFY(Field("Color")->styleSheet().contains("rgba(0, 0, 0, 0)"));
        QVERIFY(!FindButton(m_pPopup, "Cabinets edit enabled")->isChecked());
        QVERIFY(!Field("X")->isEnabled() && !Ok()->isVisible());
        // The box cannot show 640. Had filling it counted as an edit, its own least width would
        // have replaced the canvas's; the blue of 300 stays for the same reason.
        QCOMPARE(g_pCanvasControl->GetCanvasRect().width(), 640);
        QCOMPARE(Grid().nBlue, 300);
        QVERIFY(Records().isEmpty());
    }

    void showsTheBackgroundScaleThatIsDrawn_data()
    {
        QTest::addColumn<double>("dScale");
        QTest::addColumn<double>("dShown");
        QTest::addColumn<double>("dAfterStepDown");
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        // Scales are offered from 0.1 to 10 in steps of 0.1, so 1e12 shows as 10 and steps down to
        // 9.9. At 0.1 there is no step left, so a stored 0 or minus infinity is not written over.
        QTest::newRow("2.5") << 2.5 << 2.5 << 2.4;
        QTest::newRow("1e12") << 1e12 << 10.0 << 9.9;
        QTest::newRow("infinity") << kInfinity << 10.0 << 9.9;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 0.9;
        QTest::newRow("0, kept at the least") << 0.0 << 0.1 << 0.0;
        QTest::newRow("minus infinity, kept") << -kInfinity << 0.1 << -kInfinity;
    }

    /// A project or a host may hold any scale; the canvas draws it held to the offered range, and no number as 1.
    void showsTheBackgroundScaleThatIsDrawn()
    {
        QFETCH(double, dScale);
        QFETCH(double, dShown);
        QFETCH(double, dAfterStepDown);
        m_pPopup->hide();
        g_pCanvasControl->SetBackgroundInfo({true, true, WriteImage(kEightMiB).toStdString(), dScale, 0, 0}, true);
        Open();

        QCOMPARE(Field("Scale")->property("value").toDouble(), dShown);
        QTest::keyClick(Field("Scale"), Qt::Key_Down);
        QCOMPARE(Background().dScale, dAfterStepDown);
    }

    void appliesAPresetAtOnce()
    {
        FindAction(Presets()->menu(), "1920 x 1080 @ 120 Hz")->trigger();
        QCOMPARE(g_pCanvasControl->GetFrameRate(), 120.0);
        FindAction(Presets()->menu(), "1280 x 720 @ 60 Hz")->trigger();
        QCOMPARE(g_pCanvasControl->GetCanvasRect().size(), QSize(1280, 720));
        QCOMPARE(m_pPopup->height(), 492);
        QVERIFY(!Field("Width")->isVisible());

        FindAction(Presets()->menu(), "Custom")->trigger();
        QCOMPARE(g_pCanvasControl->GetSizePreset(), kCustomSizePreset);
        QCOMPARE(Presets()->text(), "Custom");
        QCOMPARE(Presets()->menu()->actions().size(), 6);
        QCOMPARE(m_pPopup->height(), 652);
        // Custom starts from the size in force, 1280 x 720, so there is nothing to confirm yet and
        // OK and Cancel stay hidden.
        QCOMPARE(Field("Width")->property("value"), 1280);
        QVERIFY(Field("Width")->isVisible() && !Ok()->isVisible() && !Cancel()->isVisible());
        QCOMPARE(Records(), QList<int>({OPERATE_CANVAS_SIZE, OPERATE_CANVAS_SIZE, OPERATE_CANVAS_SIZE}));

        // The preset that is chosen already changes nothing.
        FindAction(Presets()->menu(), "Custom")->trigger();
        QCOMPARE(Records().size(), 3);
    }

    void holdsACustomSizeToThePixelBudget()
    {
        const auto isRefused = [this] { return !Ok()->isEnabled() && Label(" Pixels")->objectName() == "RedText"; };
        // The budget is 4096 x 2160 at 60 Hz: 8,847,360 pixels a frame, or 530,841,600 a second.
        // One row more, or 60.01 Hz, goes over it.
        Set("Width", 4096);
        Set("Height", 2161);
        QVERIFY(isRefused());
        Set("Height", 2160);
        QVERIFY(Ok()->isEnabled() && Label(" Pixels")->objectName().isEmpty());
        Set("Frame rate", 60.01);
        QVERIFY(isRefused());
        Click(Cancel());
        QCOMPARE(Field("Width")->property("value"), 1920);

        // Lets the box take 262144, which is 2^18. Times 2^14 rows, the product is 0 in 32 bits,
        // so a count of that width would seem to fit the budget.
        qobject_cast<QSpinBox*>(Field("Width"))->setMaximum(262144);
        Set("Width", 262144);
        Set("Height", 16384); // 2^32 pixels
        QVERIFY(isRefused());
        QVERIFY(Records().isEmpty());

        // 1000 x 16384 is more than a frame may have at 60 Hz, but at 25 Hz it makes 409,600,000
        // pixels a second and fits. Until OK is pressed the canvas keeps its size.
        Set("Width", 1000);
        Set("Frame rate", 25);
        QCOMPARE(g_pCanvasControl->GetCanvasRect().size(), QSize(1920, 1080));
        Click(Ok());
        QCOMPARE(g_pCanvasControl->GetCanvasRect().size(), QSize(1000, 16384));
        QCOMPARE(g_pCanvasControl->GetFrameRate(), 25.0);
        QCOMPARE(Records(), {OPERATE_CANVAS_SIZE});
        QVERIFY(!Ok()->isVisible() && !Cancel()->isVisible());
    }

    void enterPressesNoButton()
    {
        int nOpened = 0;
        // Closes whatever opens, so that a button pressed by Enter shows up in the count instead
        // of holding up the test.
        const CModalResponder responder([&](QWidget* pModal) {
            ++nOpened;
            pModal->close();
        });
        QTest::keyClick(Field("Spacing"), Qt::Key_Return);
        QCOMPARE(nOpened, 0);
        QCOMPARE(QApplication::activePopupWidget(), m_pPopup);
    }

    void keepsGroupedNumbersInAnotherLanguage()
    {
        // A failed check returns early; the guard still puts the default locale back, or later
        // tests would run in French.
        const auto restore = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
        QLocale::setDefault(QLocale::French);
        // 1920 x 1000 makes 1,920,000, grouped the French way with spaces. The change of language
        // below must replace the words and keep the grouping.
        Set("Height", 1000);
        const CBracketLanguage language;
        QTRY_VERIFY(Label("[ Pixels]"));
        // simplified() turns the locale's no-break spaces into plain ones.
        QCOMPARE(Label("[ Pixels]")->text().simplified(), "1 920 000[ Pixels]");
        QCOMPARE(Label("[ Pixels max]")->text().simplified(), "8 847 360[ Pixels max]");
    }

    void refusesAFileThatIsNoBackground()
    {
        QCOMPARE(Browse({}), "");
        QCOMPARE(Browse(WriteImage(kEightMiB + 1)), "Image size exceeds 8 MB.");
        QCOMPARE(Browse(WriteImage(4)), "The file is not an image.");
        QFile huge(m_dir.filePath("huge.png"));
        // A grey picture's header of 19 bytes that claims 900 million pixels, under a name that
        // says PNG. It has to be refused by its stated size, as no pixels follow. The flush puts
        // the bytes on disk while the file is still open.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write("P5 30000 30000 255\n") > 0 && huge.flush());
        QCOMPARE(Browse(huge.fileName()), "The image has too many pixels.");
        QCOMPARE(Browse(WriteImage(kEightMiB), true), "The file cannot be opened.");
        QVERIFY(!Background().bHasFile);
        QVERIFY(Records().isEmpty());
        QCOMPARE(QApplication::activePopupWidget(), m_pPopup);
    }

    void setsAndClearsTheBackground()
    {
        Set("Width", 2000);
        const QString strPath = WriteImage(kEightMiB);
        QCOMPARE(Browse(strPath), "");
        QCOMPARE(Background().strPath, strPath.toStdString());
        QCOMPARE(Field("Width")->property("value"), 2000); // browsing keeps a size that waits for OK

        Click(FindButton(m_pPopup, "Show"));
        QTest::keyClick(Field("Scale"), Qt::Key_Up);
        Set("X", 30);
        Set("Y", 40);
        QVERIFY(Background().bShow);
        QCOMPARE(Background().dScale, 1.1);
        QCOMPARE(QPoint(Background().nX, Background().nY), QPoint(30, 40));

        Click(FindButton(m_pPopup, "Clear"));
        QVERIFY(!Background().bHasFile && g_pCanvasControl->GetBackgroundImage().isNull());
        QVERIFY(!FindButton(m_pPopup, "Clear")->isEnabled());
        // One step for each edit in turn: X and Y are set separately, so the offset is there
        // twice. The width that still waits for OK is not among them.
        QCOMPARE(Records(),
                 QList<int>({OPERATE_BACKGROUND_IMAGE, OPERATE_BACKGROUND_SHOW, OPERATE_BACKGROUND_SCALE,
                             OPERATE_BACKGROUND_OFFSET, OPERATE_BACKGROUND_OFFSET, OPERATE_BACKGROUND_CLEAR}));
    }

    void setsTheGridAndTheEditSwitch()
    {
        Set("Spacing", 128);
        Click(FindButton(m_pPopup, "Cabinets edit enabled"));
        QVERIFY(!g_pCanvasControl->IsCabinetEditEnabled());

        Click(Field("Color"));
        auto* pDialog = m_pPopup->findChild<CColorDialog*>();
        auto* pCode = pDialog->findChild<QLineEdit*>();
        pCode->selectAll();
        // Hex 10, 20 and 30 are 16, 32 and 48. The grid takes the colour while the dialog is open,
        // but the step is recorded when it closes.
        QTest::keyClicks(pCode, "#102030");
        QCOMPARE(QList<int>({Grid().nRed, Grid().nGreen, Grid().nBlue, Grid().nSpacing}),
                 QList<int>({16, 32, 48, 128}));
        // Where the mouse is when the colour dialog closes decides about the pop-up: over it, it
        // stays; 20 pixels to its left, as below, it closes too.
        QCursor::setPos(m_pPopup->geometry().center());
        pDialog->close();
        QVERIFY(m_pPopup->isVisible());

        // Closed without a change, it records nothing.
        Click(Field("Color"));
        QCursor::setPos(m_pPopup->geometry().topLeft() - QPoint(20, 0));
        pDialog->close();
        QVERIFY(!m_pPopup->isVisible());
        QCOMPARE(Records(), QList<int>({OPERATE_GRID_SPACING, OPERATE_CABINET_EDIT, OPERATE_GRID_COLOR}));
    }

    // An edit writes only what it changes: what an undo or the host changed after the pop-up was filled stays.
    void anEditKeepsWhatChangedSinceThePopupWasFilled()
    {
        // init() has already opened the pop-up, so its fields still hold the earlier values.
        // Writing a whole grid or background back from them would wipe out these changes.
        g_pCanvasControl->SetGridInfo({1, 2, 3, 255, 96});
        g_pCanvasControl->SetBackgroundInfo({true, false, {}, 2.5, 30, 40}, false);
        Click(Field("Color"));
        auto* pDialog = m_pPopup->findChild<CColorDialog*>();
        auto* pCode = pDialog->findChild<QLineEdit*>();
        pCode->selectAll();
        QTest::keyClicks(pCode, "#102030");
        QCursor::setPos(m_pPopup->geometry().center());
        pDialog->close();
        Set("Scale", 2.0);
        Set("Spacing", 96); // behind the controls, and now set to what they hold: no step that changes nothing
        Set("X", 30);

        QCOMPARE(QList<int>({Grid().nRed, Grid().nGreen, Grid().nBlue, Grid().nSpacing}), QList<int>({16, 32, 48, 96}));
        const SCanvasBackground background = Background();
        QCOMPARE(std::make_tuple(background.bShow, background.dScale, background.nX, background.nY),
                 std::make_tuple(true, 2.0, 30, 40));
        QCOMPARE(Records(), QList<int>({OPERATE_GRID_COLOR, OPERATE_BACKGROUND_SCALE}));
    }

    // What the controls hold when an edit ends is what counts: an undo, or the host, may have got there first.
    void recordsNothingThatTheControlsAlreadyHold()
    {
        const SCanvasGrid before = Grid();
        Click(Field("Color"));
        auto* pDialog = m_pPopup->findChild<CColorDialog*>();
        auto* pCode = pDialog->findChild<QLineEdit*>();
        pCode->selectAll();
        QTest::keyClicks(pCode, "#102030");
        // Puts the old colour back while the dialog is open, as an undo would. When it closes, the
        // grid is as it was when it opened, so there is nothing to record.
        g_pCanvasControl->SetGridInfo(before);
        QCursor::setPos(m_pPopup->geometry().center());
        pDialog->close();

        QVERIFY(g_pCanvasControl->IsCabinetEditEnabled());
        g_pCanvasControl->SetCabinetEditEnabled(false);
        // The box is still checked, so the click means off, which the control is already.
        Click(FindButton(m_pPopup, "Cabinets edit enabled"));
        QVERIFY(!g_pCanvasControl->IsCabinetEditEnabled());
        QCOMPARE(Records(), QList<int>());

        QCOMPARE(Browse(WriteImage(kEightMiB)), "");
        SCanvasBackground cleared = Background();
        cleared.bHasFile = false;
        cleared.strPath.clear();
        g_pCanvasControl->SetBackgroundInfo(cleared, true);
        // With the lines above, this acts out a clear done elsewhere, record included; the click
        // on Clear below must not add a second.
        g_pRuntimeControl->AddOperateRecord(OPERATE_BACKGROUND_CLEAR);
        QVERIFY(FindButton(m_pPopup, "Clear")->isEnabled()); // it has not heard of it yet
        Click(FindButton(m_pPopup, "Clear"));
        QCOMPARE(Records(), QList<int>({OPERATE_BACKGROUND_IMAGE, OPERATE_BACKGROUND_CLEAR}));
        QVERIFY(m_pWall->Sim().Runtime().GetEmptyRecords().isEmpty());
    }

    void aTypedNumberIsOneUndoStep()
    {
        auto* pSpacing = qobject_cast<QSpinBox*>(Field("Spacing"));
        pSpacing->selectAll();
        // Typing passes through 1 and 12 on the way to 128, yet one step is recorded for them all.
        QTest::keyClicks(pSpacing, "128\r");
        QCOMPARE(Grid().nSpacing, 128);

        pSpacing->selectAll();
        QTest::keyClicks(pSpacing, "256");
        // Without Return, closing the pop-up ends the edit, which must be neither lost nor left
        // unrecorded.
        m_pPopup->close();
        QCOMPARE(Grid().nSpacing, 256);
        QCOMPARE(Records(), QList<int>({OPERATE_GRID_SPACING, OPERATE_GRID_SPACING}));
    }

    void closesWithItsColourDialogWhenTheViewChanges()
    {
        Click(Field("Color"));
        // The colour dialog is still open, so leaving the view has to close it together with the
        // pop-up.
        m_pWall->Area().SetView(CUi::VIEW_INPUTS);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

VIEWAREA_TEST_MAIN(CPropertiesPopupTest)
#include "PropertiesPopupTest.moc"
