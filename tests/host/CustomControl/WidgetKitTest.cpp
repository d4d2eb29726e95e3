/*
 * Checks small widgets one at a time: the shortcut of a tool button, the shortened text of an icon
 * button, a drop-down box that follows a menu owned elsewhere, and a header whose columns can be
 * sorted. Each test builds its own widgets, acts on them through setters, actions or mouse clicks,
 * and compares their text, data and signals.
 */
#include "DropDownCombox.h"
#include "HeaderView.h"
#include "IconTextHorButton.h"
#include "TestMain.h"
#include "ToolButton.h"
#include "TreeView.h"

#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>

class CWidgetKitTest : public QObject
{
    Q_OBJECT

private slots:
    void toolButtonKeepsItsShortcutWithANewText()
    {
        CToolButton button;
        button.setShortcut(Qt::Key_R);
        // Qt takes an ampersand in a button's text as a mnemonic and replaces the shortcut with
        // it, so this text would turn R into Alt+D if it were passed on as it is.
        button.ChangeText("R&D");
        QCOMPARE(button.shortcut(), QKeySequence(Qt::Key_R));
        QVERIFY(!button.isCheckable());
    }

    void iconTextButtonElidesLiterallyAndHidesWithItsParent()
    {
        QWidget bar;
        CIconTextHorButton button(&bar);
        const QSignalSpy hidden(&button, &CIconTextHorButton::SignalHide);
        button.SetFixWidth(true);
        button.SetText("A&B left of the stage");
        button.setFixedWidth(80);
        bar.show();
        // A doubled ampersand shows as a single one and makes no shortcut.
        QVERIFY(button.text().startsWith("A&&B"));
        QVERIFY(!button.text().endsWith("stage"));
        QVERIFY(button.shortcut().isEmpty());

        button.setFixedWidth(300);
        // The whole text is back once there is room, so the button must keep it apart from the
        // shortened one it shows.
        QCOMPARE(button.text(), "A&&B left of the stage");
        bar.hide();
        QCOMPARE(hidden.size(), 1);
    }

    void dropDownFollowsItsMenuWithoutTriggeringIt()
    {
        QObject owner;
        auto pMenu = std::make_unique<QMenu>();
        // The actions belong to owner and not to the menu, so they outlive the menu when it is
        // destroyed below.
        const auto add = [&](const QString& strText, int nID) {
            auto* pAction = new QAction(strText, &owner);
            pAction->setData(nID);
            pMenu->addAction(pAction);
            return pAction;
        };
        const QSignalSpy triggered(pMenu.get(), &QMenu::triggered);
        CDropDownCombox box;
        QAction* pAll = add("All", -1);
        box.SetMenu(pMenu.get(), 0, true, false, true);
        QCOMPARE(box.text(), "All");

        QAction* pLater = add("Later", 7);
        box.SetCurrentByID(7, true);
        // No entry has the number 99, and index 2 is past the two entries, so neither call changes
        // the choice.
        box.SetCurrentByID(99, true);
        box.SetCurrentIndex(2, true);
        QCOMPARE(box.text(), "Later");
        QCOMPARE(box.GetCurSelData(), 7);
        QVERIFY(triggered.isEmpty());

        delete pLater;
        // Deleting the chosen action must leave the box with no choice, not with the data of a
        // dead action.
        QVERIFY(!box.GetCurSelData().isValid());
        pAll->trigger();
        QCOMPARE(box.text(), "All");

        pMenu.reset();
        // The menu is gone by now, so there is nothing to choose, and the call must do no harm.
        box.SetCurrentIndex(0, true);
        QVERIFY(!box.GetCurSelData().isValid());
        pMenu = std::make_unique<QMenu>();
        box.SetMenu(pMenu.get(), 0, true, false, true);
        // The box was given an empty menu and still has to follow an action that is added later.
        add("New", 3)->trigger();
        QCOMPARE(box.GetCurSelData(), 3);
    }

    void headerKeepsItsTitlesAndTogglesOnlySortableColumns()
    {
        QStandardItemModel model(1, 3);
        CTreeView list;
        auto* pHeader = new CHeaderView;
        pHeader->SetHeaderList({"Time", "Severity", "Port"});
        pHeader->SetColumnCanSort(1, true);
        pHeader->SetColumnCanSort(2, true);
        pHeader->SetDefaultSortBy(1);
        list.setModel(&model);
        list.setHeader(pHeader);
        list.resize(400, 200);
        list.show();
        QCOMPARE(model.headerData(2, Qt::Horizontal), "Port");
        QCOMPARE(list.visualRect(model.index(0, 0)).height(), CTreeView::GetRowHeight());

        const QSignalSpy toggled(pHeader, &CHeaderView::SignalToggled);
        // Column 1 is the default, so its first click flips it to true. Column 2 starts at false,
        // then goes to true and back to false. Column 0 cannot be sorted, so six clicks give four
        // signals.
        for (const int nColumn : {1, 2, 0, 2, 2, 0}) {
            // Aims well inside the column, as a press near its edge would take hold of the resize
            // handle.
            const QPoint position(pHeader->sectionViewportPosition(nColumn) + 30, pHeader->height() / 2);
            QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, position);
        }
        const QList<QVariantList> expected = {{1, true}, {2, false}, {2, true}, {2, false}};
        QCOMPARE(QList<QVariantList>(toggled), expected);
        QVERIFY(pHeader->isSortIndicatorShown());
        QCOMPARE(pHeader->sortIndicatorSection(), 2);

        // Clearing drops the titles from the model, so the header has to write its own again once
        // the columns are back.
        model.clear();
        model.setColumnCount(3);
        QCOMPARE(model.headerData(1, Qt::Horizontal), "Severity");
    }
};

VIEWAREA_TEST_MAIN(CWidgetKitTest)
#include "WidgetKitTest.moc"
