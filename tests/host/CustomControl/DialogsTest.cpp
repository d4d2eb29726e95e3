/*
 * Drives dialogs as a user would, by clicks and keys, and checks what they report: the answer of a
 * message box, the colours a colour dialog signals, and the type a cabinet type dialog confirms.
 * The message box blocks its caller, so its user is played by a timer that fires while the box is
 * open. The type dialog is built only after a small library has been installed in
 * g_pCabinetLibControl.
 */
#include "CabinetLibControl.h"
#include "ColorDialog.h"
#include "MessageBox.h"
#include "SetCabinetType.h"
#include "TestMain.h"
#include "TreeView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Lists types 11 and 12 only, yet makes up a record for whatever number it is asked for. That lets
// a test hand the dialog type 99, which the list does not offer.
class CTwoTypeLibrary : public CCabinetLibControl
{
public:
    void GetCabinetParamList(QList<SCabinetParam>& params) const override
    {
        params = {GetCabinetParam(11), GetCabinetParam(12)};
    }

    SCabinetParam GetCabinetParam(int nType) const override
    {
        SCabinetParam param;
        param.nType = nType;
        param.strName = "Type " + std::to_string(nType);
        // The width tells the types apart: 11 gives 176 and 12 gives 192.
        param.nWidth = nType * 16;
        return param;
    }

    bool HasFirmware(int, int) const override { return false; }
};

} // namespace

class CDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxAnswers_data()
    {
        QTest::addColumn<int>("nButtons");
        QTest::addColumn<CMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QString>("strAction");
        QTest::addColumn<CMessageBox::StandardButton>("answer");
        const int nYesNo = CMessageBox::BUTTON_YES | CMessageBox::BUTTON_NO;
        const int nOkCancel = CMessageBox::BUTTON_OK | CMessageBox::BUTTON_CANCEL;
        QTest::newRow("a button") << nYesNo << CMessageBox::BUTTON_NO << "yes" << CMessageBox::BUTTON_YES;
        QTest::newRow("the default") << nYesNo << CMessageBox::BUTTON_NO << "enter" << CMessageBox::BUTTON_NO;
        // The default is Yes in this row, so an Esc that merely took the default would be noticed.
        QTest::newRow("Esc is No") << nYesNo << CMessageBox::BUTTON_YES << "escape" << CMessageBox::BUTTON_NO;
        QTest::newRow("closing cancels") << nOkCancel << CMessageBox::BUTTON_OK << "close"
                                         << CMessageBox::BUTTON_CANCEL;
        // A box that is destroyed while it is open must still give its caller an answer, and again
        // not the default.
        QTest::newRow("the parent goes") << nYesNo << CMessageBox::BUTTON_YES << "destroy" << CMessageBox::BUTTON_NO;
    }

    void messageBoxAnswers()
    {
        QFETCH(int, nButtons);
        QFETCH(CMessageBox::StandardButton, defaultButton);
        QFETCH(QString, strAction);
        // Held by pointer so that the timer can destroy it, and the box with it, in the middle of
        // the question.
        auto pParent = std::make_unique<QWidget>();
        // Must be set up before the question, which does not return until it is answered. The
        // timer then fires inside the box's own event loop, when the box can already be found
        // among the parent's children.
        QTimer::singleShot(0, this, [&] {
            auto* pBox = pParent->findChild<CMessageBox*>();
            if (strAction == "yes")
                pBox->GetButton(CMessageBox::BUTTON_YES)->click();
            else if (strAction == "close")
                pBox->close();
            else if (strAction == "destroy")
                pParent.reset();
            else
                QTest::keyClick(pBox, strAction == "enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        // The row holds the buttons as a plain int, and QFlag lets it convert to a flags type.
        QTEST(CMessageBox::question(pParent.get(), "Layers",
                                    "Deleting this layer will delete the cabinets on it. Continue?", QFlag(nButtons),
                                    defaultButton),
              "answer");
    }

    void colorDialogReportsEditsAndKeepsTheRest()
    {
        CColorDialog dialog;
        const QSignalSpy changed(&dialog, &CColorDialog::ColorChanged);
        dialog.SetCurColor(QColor(10, 120, 200, 77));
        dialog.show();
        // The spy was listening before the colour was set, so this shows that a colour set by code
        // is not reported.
        QVERIFY(changed.isEmpty());

        // The field is found by its place among the children, so a widget added ahead of it in the
        // dialog would shift the index.
        QWidget* pAlphaField = dialog.findChildren<QWidget*>().at(2);
        QTest::mouseClick(pAlphaField, Qt::LeftButton, {}, pAlphaField->rect().topRight());
        QCOMPARE(changed.size(), 1);
        // The far right of the field stands for 255. Only the alpha changes, from 77, and the
        // other three values stay.
        QCOMPARE(changed.last().first().value<QColor>(), QColor(10, 120, 200, 255));

        dialog.SetCurColor(QColor(0, 0, 0, 77));
        auto* pCodeEdit = dialog.findChild<QLineEdit*>();
        pCodeEdit->selectAll();
        QTest::keyClicks(pCodeEdit, "ff8001");
        // Six characters were typed but just one report was added, so unfinished codes stay
        // silent. ff8001 reads as 255, 128, 1, and the alpha of 77 is kept.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().value<QColor>(), QColor(255, 128, 1, 77));
    }

    void colorDialogReportsEachHideButNotItsDestruction()
    {
        auto pPopup = std::make_unique<QWidget>(nullptr, Qt::Popup);
        pPopup->show();
        // The popup owns the dialog, so resetting the popup below destroys the dialog too.
        auto* pDialog = new CColorDialog(pPopup.get());
        const QSignalSpy hidden(pDialog, &CColorDialog::ColorHide);
        const QSize size = pDialog->size();
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(pDialog));
        QCOMPARE(pDialog->size(), size);
        QTest::keyClick(pDialog, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(hidden.size(), 1);
        // Esc has to close the dialog alone and not the popup it belongs to.
        QVERIFY(pPopup->isVisible());

        pDialog->show();
        pPopup.reset();
        // The dialog was visible when it was destroyed, yet the count stays at 1. The spy keeps
        // its list after the sender is gone.
        QCOMPARE(hidden.size(), 1);
    }

    void cabinetTypeIsConfirmedOnlyWithAChoice()
    {
        CTwoTypeLibrary library;
        // Puts the former pointer back at the end of the test, also when a check fails and returns
        // early; otherwise the global would point at a destroyed library. The dialog is declared
        // later, so it goes first.
        const QScopedValueRollback<CCabinetLibControl*> installed(g_pCabinetLibControl, &library);
        CSetCabinetType dialog;
        dialog.SetSelectParam(library.GetCabinetParam(11));
        QCOMPARE(dialog.GetSelectParam().nType, 11);

        dialog.SetSelectParam(library.GetCabinetParam(99));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        // With type 99 nothing in the list is chosen, so Return must not accept the dialog and the
        // type reads as 0.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.GetSelectParam().nType, 0);

        auto* pList = dialog.findChild<CTreeView*>();
        // Row 1 is the second type, 12, which the width of 192 confirms below.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                          pList->visualRect(pList->model()->index(1, 1)).center());
        QTest::keyClick(pList, Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(dialog.GetSelectParam().nWidth, 192);
    }
};

VIEWAREA_TEST_MAIN(CDialogsTest)
#include "DialogsTest.moc"
