/*
 * Drives the layers pop-up of a simulated wall with clicks, keys and hand-made drag events, then
 * checks the layers and cabinets that the global controls hold, the operations recorded for undo,
 * and the rows in the tree. init() builds a wall for each test, and Open() clears its history and
 * finds the pop-up and its tree. Several tests change a layer through the controls while the
 * pop-up is open, so that its rows are out of date when the click comes.
 */
#include "LayerNodeInfo.h"
#include "LayerTreeWidget.h"
#include "PopupTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCodec>

namespace {

constexpr char kAdd[] = "Add a new layer";
constexpr char kDelete[] = "Delete selected layer";

// Read anew on each call, top layer first, so index n is also the tree's row n while the rows are
// up to date.
QList<SLayerRecord> Layers()
{
    QList<SLayerRecord> layers;
    g_pCanvasControl->GetLayerList(layers);
    return layers;
}

/// From the top down, a hidden layer in brackets.
QString Stack()
{
    // With Stage hidden above Screen this gives "(Stage),Screen", so one comparison checks order,
    // names and visibility.
    QStringList names;
    for (const SLayerRecord& layer : Layers())
        names.append(QString(layer.bVisible ? "%1" : "(%1)").arg(layer.strName.c_str()));
    return names.join(',');
}

// Goes straight to the control, past the pop-up. The order number is the count so far, read again
// for each name, so each layer lands on top: A, then B, gives "B,A,Stage,Screen" on the sample
// wall.
void AddLayers(const QStringList& names)
{
    for (const QString& strName : names)
        g_pCanvasControl->AddLayer({QUuid::createUuid(), strName.toStdString(), Layers().size(), true});
}

QMap<QUuid, SCabinetInfo> Cabinets()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetCabinetMap(cabinets);
    return cabinets;
}

QSet<QUuid> LayersWithSelection()
{
    QMap<QUuid, SCabinetInfo> cabinets;
    g_pCabinetControl->GetSelectedCabinets(cabinets, false);
    QSet<QUuid> ids;
    for (const SCabinetInfo& cabinet : cabinets)
        ids.insert(cabinet.layerId);
    return ids;
}

} // namespace

class CLayersPopupTest : public QObject
{
    Q_OBJECT

    void Open(CUi::EnViewID viewID = CUi::VIEW_CANVAS)
    {
        // Must come before the pop-up opens: steps from a test's preparation are forgotten, while
        // one that the opening itself records still shows up in Records().
        m_pWall->Sim().ResetHistory();
        m_pWall->Open(viewID);
        Reopen();
    }

    void Reopen()
    {
        m_pPopup = OpenPopup(*m_pWall, "Create, delete and manage layers");
        QVERIFY(m_pPopup);
        m_pTree = m_pPopup->findChild<CLayerTreeWidget*>();
        // Until the eye's hit box is valid, a click at EyePos() has nothing to hit. QTRY_VERIFY
        // runs the event loop while it waits.
        QTRY_VERIFY(GetNodeInfo(m_pTree->currentIndex()).m_rcEye.isValid());
    }

    QModelIndex Row(int nRow) const { return m_pTree->model()->index(nRow, 0); }
    // Viewport coordinates: after a scroll, nRow counts from the topmost row in view, not from the
    // first layer.
    QPoint NamePos(int nRow) const { return {120, nRow * CLayerTreeWidget::kRowHeight + 16}; }
    QPoint EyePos(int nRow) const { return {38, NamePos(nRow).y()}; } // right of the icon, inside its hit box
    void ClickAt(QPoint pos) const { QTest::mouseClick(m_pTree->viewport(), Qt::LeftButton, {}, pos); }
    QList<int> Records() const { return m_pWall->Sim().Runtime().GetRecordedOperations(); }

    QLineEdit* Edit(int nRow)
    {
        m_pWall->Settle();
        // Stands in for a real pointer. A pop-up that is not under the mouse closes when the
        // editor finishes, as opensTheEditorOnAStoredNameOverTheLimit() checks.
        m_pPopup->setAttribute(Qt::WA_UnderMouse);
        ClickAt(NamePos(nRow));
        m_pWall->Settle();
        QTest::mouseDClick(m_pTree->viewport(), Qt::LeftButton, {}, NamePos(nRow));
        return m_pTree->findChild<QLineEdit*>();
    }

    void Finish(QLineEdit* pEditor, Qt::Key key)
    {
        QTest::keyClick(pEditor, key);
        m_pWall->Settle();
    }

    /// The offscreen platform runs no drags, so the events of one are sent by hand.
    void Drop(QPoint pos, const QString& strFormat) const
    {
        // The data is empty: the format alone marks the drag as the tree's own, and the row to
        // move has to come from the press that SendDrag() sent before. The events keep a mere
        // pointer to the data, so it must outlive them.
        QMimeData data;
        data.setData(strFormat, {});
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
        for (QEvent* pEvent : std::initializer_list<QEvent*>{&enter, &move, &drop})
            QApplication::sendEvent(m_pTree->viewport(), pEvent);
    }

    std::unique_ptr<CWallFixture> m_pWall;
    QWidget* m_pPopup = nullptr;
    CLayerTreeWidget* m_pTree = nullptr;

private slots:
    // Fixes the locale's 8-bit encoding, so that text passing through it has the same length on
    // each machine: é takes two bytes.
    void initTestCase() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }

    void init()
    {
        m_pWall = std::make_unique<CWallFixture>();
        m_pWall->Sim().LoadSampleWall();
    }

    // Destroys the wall before init() builds the next. The assignment there would otherwise create
    // the new one while the old one is still alive.
    void cleanup() { m_pWall.reset(); }

    void showsTheLayersAndComesToRest()
    {
        // Sixty wide letters do not fit the row, so its tool tip gives the name in full; a name
        // that fits has none.
        const QString strLong(60, 'W');
        AddLayers({strLong});
        Open();
        QCOMPARE(m_pPopup->size(), QSize(280, 166));
        QCOMPARE(m_pTree->currentIndex(), Row(2));
        QCOMPARE(Row(0).data(Qt::ToolTipRole).toString(), strLong);
        QVERIFY(Row(1).data(Qt::ToolTipRole).toString().isEmpty());

        // Painting must not write to the model without need: each dataChanged makes the view
        // repaint, so the tree would go on painting for ever.
        const QSignalSpy writes(m_pTree->model(), &QAbstractItemModel::dataChanged);
        m_pTree->viewport()->repaint();
        QVERIFY(writes.isEmpty());

        ClickAt(NamePos(1));
        QCOMPARE(g_pRuntimeControl->GetCurrentLayerID(), Layers()[1].id);
        QVERIFY(Records().isEmpty());

        const CBracketLanguage language;
        QTRY_VERIFY(FindButton(m_pPopup, "[All]") && FindButton(m_pPopup, "[Add a new layer]"));
    }

    void addsLayersUpToTheLimit()
    {
        while (Layers().size() < kMaxLayers - 1)
            AddLayers({"Filler"});
        Open();
        Click(FindButton(m_pPopup, kAdd));
        QCOMPARE(Layers().size(), kMaxLayers);
        QCOMPARE(Layers().first().strName, "Layer ");
        QCOMPARE(g_pRuntimeControl->GetCurrentLayerID(), Layers().first().id);
        QCOMPARE(Records(), {OPERATE_ADD_LAYER});
        QVERIFY(!FindButton(m_pPopup, kAdd)->isEnabled());
        QCOMPARE(m_pPopup->height(), 540);

        // The eyes' hit boxes follow a scroll.
        m_pWall->Settle();
        // The bar counts rows: at 3, the row at the top of the viewport is Layers()[3], and the
        // click at EyePos(0) must hide that one, not the first.
        m_pTree->verticalScrollBar()->setValue(3);
        m_pWall->Settle();
        ClickAt(EyePos(0));
        QVERIFY(!Layers()[3].bVisible);
    }

    void asksBeforeDeletingCabinets()
    {
        AddLayers({"Empty"});
        Open();
        const int nCabinets = Cabinets().size();
        {
            const CMessageBoxResponder responder(CMessageBox::BUTTON_NO);
            ClickAt(NamePos(0));
            Click(FindButton(m_pPopup, kDelete));
            QVERIFY(responder.GetTexts().isEmpty());
            // Empty went without a question and the new top row, Stage, is current, so the second
            // click on the same button asks about a layer with cabinets.
            QCOMPARE(g_pRuntimeControl->GetCurrentLayerID(), Layers().first().id);

            Click(FindButton(m_pPopup, kDelete));
            QCOMPARE(responder.GetTexts(), {"Deleting this layer will delete cabinets on this layer.Continue?"});
            QCOMPARE(Stack(), "Stage,Screen");
            QCOMPARE(Cabinets().size(), nCabinets);
            QCOMPARE(Records(), {OPERATE_DELETE_LAYER});
            QCOMPARE(QApplication::activePopupWidget(), m_pPopup);
        }
        {
            // Asked from the pop-up, the box is one itself and has no title bar: it shows its title.
            QStringList shown;
            const CModalResponder responder([&shown](QWidget* pModal) {
                auto* pBox = qobject_cast<CMessageBox*>(pModal);
                if (!pBox)
                    return;
                // A hidden label counts as an empty string, so a title that is set but not shown
                // fails the check.
                for (const QLabel* pLabel : pBox->findChildren<QLabel*>())
                    shown.append(pLabel->isVisible() ? pLabel->text() : QString());
                pBox->GetButton(CMessageBox::BUTTON_NO)->click();
            });
            Click(FindButton(m_pPopup, kDelete));
            QVERIFY2(shown.contains("Layer contains cabinets"), qPrintable(shown.join('|')));
            QCOMPARE(Stack(), "Stage,Screen");
        }
        const CMessageBoxResponder responder(CMessageBox::BUTTON_YES);
        Click(FindButton(m_pPopup, kDelete));
        QCOMPARE(Stack(), "Screen");
        QVERIFY(Cabinets().size() < nCabinets);
        QCOMPARE(Records().size(), 2);
        // The pop-up stays open on the result.
        QCOMPARE(QApplication::activePopupWidget(), m_pPopup);
        QCOMPARE(m_pTree->model()->rowCount(), 1);
        QVERIFY(!FindButton(m_pPopup, kDelete)->isEnabled());
    }

    void keepsTheLastLayerAfterAnUndoBehindItsBack()
    {
        // Starts with one layer. Adding one and undoing that through the control leaves one, while
        // the tree may still list two: the delete must go by the control's count, not by the rows.
        m_pWall->Sim().LoadEmptyWall();
        Open();
        Click(FindButton(m_pPopup, kAdd));
        g_pRuntimeControl->Undo();
        ClickAt(NamePos(1));
        Click(FindButton(m_pPopup, kDelete));
        QCOMPARE(Layers().size(), 1);
    }

    void staleRowsBringNothingBack()
    {
        AddLayers({"Gone"});
        Open();
        g_pCanvasControl->DeleteLayer(Layers().first().id);
        SLayerRecord renamed = Layers().first();
        renamed.strName = "Roof";
        g_pCanvasControl->SetLayer(renamed.id, renamed);

        // The row still says Stage, but the layer is Roof by now: hiding it must change the
        // visibility alone and keep the new name.
        ClickAt(EyePos(1));
        m_pWall->Settle();
        // Still the row of Gone: the click must neither create that layer again nor record a step.
        // Had the first click refreshed the rows, this one would hit Roof and show it again.
        ClickAt(EyePos(0));
        QCOMPARE(Stack(), "(Roof),Screen");
        QCOMPARE(Records().size(), 1);
    }

    void anEyeOnALayerHiddenMeanwhileRecordsNothing()
    {
        Open();
        SLayerRecord layer = g_pCanvasControl->GetLayer(GetLayerID(Row(0)));
        layer.bVisible = false;
        g_pCanvasControl->SetLayer(layer.id, layer);
        QVERIFY(GetNodeInfo(Row(0)).m_bVisible); // the row has not heard of it yet

        // The row shows an open eye, so the click means hide. Turning round the stored value
        // instead would show the layer again.
        ClickAt(EyePos(0));
        QVERIFY(!g_pCanvasControl->GetLayer(layer.id).bVisible);
        QVERIFY(Records().isEmpty());
    }

    void theAllBoxRecordsOnlyAChange()
    {
        SLayerRecord layer = Layers().first();
        layer.bVisible = false;
        g_pCanvasControl->SetLayer(layer.id, layer);
        Open();
        auto* pAll = m_pPopup->findChild<QCheckBox*>();
        QCOMPARE(pAll->checkState(), Qt::PartiallyChecked);
        layer.bVisible = true;
        g_pCanvasControl->SetLayer(layer.id, layer); // the box has not heard of it yet

        // The click asks for all layers to be shown, which they are by now: the box catches up,
        // but there is no step to undo.
        Click(pAll);
        QCOMPARE(Stack(), "Stage,Screen");
        QCOMPARE(pAll->checkState(), Qt::Checked);
        QVERIFY(Records().isEmpty());
        QVERIFY(m_pWall->Sim().Runtime().GetEmptyRecords().isEmpty());
    }

    void neitherAddsNorDeletesDuringColourManagement()
    {
        // With two layers neither the limit nor the rule about the last layer applies, so the view
        // alone disables the buttons.
        Open(CUi::VIEW_OSCM);
        QVERIFY(!FindButton(m_pPopup, kAdd)->isEnabled());
        QVERIFY(!FindButton(m_pPopup, kDelete)->isEnabled());
    }

    void hidesLayersAndDeselectsTheirCabinets()
    {
        g_pCabinetControl->SetCabinetsSelected(Cabinets().keys(), true);
        Open();
        auto* pAll = m_pPopup->findChild<QCheckBox*>();
        const QUuid mainId = Layers()[1].id;

        // A double click whose press slips a little.
        SendDrag(m_pTree->viewport(), EyePos(0), EyePos(0) + QPoint(0, 4));
        // Press, slip and double click together must count as one hide, not turn the layer back
        // on.
        QTest::mouseDClick(m_pTree->viewport(), Qt::LeftButton, {}, EyePos(0));
        QCOMPARE(Stack(), "(Stage),Screen");
        QCOMPARE(g_pRuntimeControl->GetCurrentLayerID(), mainId);
        QCOMPARE(LayersWithSelection(), {mainId});
        QCOMPARE(pAll->checkState(), Qt::PartiallyChecked);

        for (const bool bShow : {true, false, true}) {
            Click(pAll);
            QCOMPARE(Stack(), bShow ? "Stage,Screen" : "(Stage),(Screen)");
            QCOMPARE(pAll->checkState(), bShow ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(GetNodeInfo(Row(0)).m_bVisible, bShow);
        }
        QVERIFY(LayersWithSelection().isEmpty());
        const int nAll = OPERATE_SHOW_ALL_LAYER;
        // The eye's hide is recorded as OPERATE_LAYER_ORDER, once for the whole double click; then
        // each click on the box is one step.
        QCOMPARE(Records(), QList<int>({OPERATE_LAYER_ORDER, nAll, nAll, nAll}));
    }

    void renames_data()
    {
        // The limit is 64 bytes, not 64 letters: 64 times a, or 32 times é at two bytes each, fill
        // it. The b that follows must be refused and leave the rest as it is.
        const QString strFull(64, 'a');
        const QString strWide(32, QChar(0xe9));
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("new name") << QStringList{"Truss"} << Qt::Key_Return << "Truss";
        QTest::newRow("65 bytes") << QStringList{strFull, "b"} << Qt::Key_Return << strFull;
        QTest::newRow("two-byte letters") << QStringList{strWide, "b"} << Qt::Key_Return << strWide;
        QTest::newRow("same name") << QStringList{"Stage"} << Qt::Key_Return << "Stage";
        QTest::newRow("empty") << QStringList{""} << Qt::Key_Return << "Stage";
        QTest::newRow("cancelled") << QStringList{"Truss"} << Qt::Key_Escape << "Stage";
    }

    void renames()
    {
        QFETCH(QStringList, inputs);
        QFETCH(Qt::Key, key);
        QFETCH(QString, name);
        Open();
        QLineEdit* pEditor = Edit(0);
        QVERIFY(pEditor && Row(0).data(LAYER_ROLE_EDITING).toBool());
        // insert() replaces a selection, so the first input takes the place of the old name, which
        // the editor has to open with selected; an empty input clears it.
        for (const QString& strInput : inputs)
            pEditor->insert(strInput);
        Finish(pEditor, key);

        QCOMPARE(Stack(), name + ",Screen");
        QCOMPARE(GetNodeInfo(Row(0)).m_strName, name);
        QVERIFY(!Row(0).data(LAYER_ROLE_EDITING).toBool());
        QCOMPARE(Records(), name == "Stage" ? QList<int>() : QList<int>{OPERATE_RENAME_LAYER});
    }

    void opensTheEditorOnAStoredNameOverTheLimit()
    {
        // Longer than typing allows, but the control takes it. The editor must open on all 70
        // letters: a cut would turn a mere Return into a rename.
        const QString strLong(70, 'x');
        AddLayers({strLong});
        Open();
        Finish(Edit(1), Qt::Key_Return);
        QLineEdit* pEditor = Edit(0);
        QCOMPARE(pEditor->text(), strLong);
        QVERIFY(m_pPopup->isVisible());

        // Takes back what Edit() set: with the mouse over neither, finishing the edit closes the
        // pop-up too.
        m_pPopup->setAttribute(Qt::WA_UnderMouse, false);
        m_pTree->setAttribute(Qt::WA_UnderMouse, false);
        Finish(pEditor, Qt::Key_Return);
        QVERIFY(Records().isEmpty());
        QVERIFY(!m_pPopup->isVisible());
    }

    void dropsARowAboveAnother_data()
    {
        const QString strBefore = "B,A,Stage,Screen";
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("stack");
        // A dragged row lands directly above the one it is dropped on: B, from row 0 onto Stage in
        // row 2, goes between A and Stage.
        QTest::newRow("downward") << 0 << 2 << "Item Data"
                                  << "A,B,Stage,Screen";
        QTest::newRow("upward") << 2 << 0 << "Item Data"
                                << "Stage,B,A,Screen";
        QTest::newRow("onto itself") << 1 << 1 << "Item Data" << strBefore;
        QTest::newRow("below the rows") << 1 << 4 << "Item Data" << strBefore;
        QTest::newRow("foreign data") << 2 << 0 << "text/plain" << strBefore;
    }

    void dropsARowAboveAnother()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QString, format);
        QFETCH(QString, stack);
        AddLayers({"A", "B"});
        Open();
        const QString strBefore = Stack();
        const QUuid id = Layers()[from].id;
        // Starts a drag within the row, which tells the tree what Drop() is to move.
        SendDrag(m_pTree->viewport(), NamePos(from), NamePos(from) + QPoint(40, 0));
        Drop(NamePos(onto), format);

        QCOMPARE(Stack(), stack);
        QCOMPARE(GetLayerID(m_pTree->currentIndex()), id);
        QCOMPARE(Records(), stack == strBefore ? QList<int>() : QList<int>{OPERATE_LAYER_ORDER});
    }
};

VIEWAREA_TEST_MAIN(CLayersPopupTest)
#include "LayersPopupTest.moc"
