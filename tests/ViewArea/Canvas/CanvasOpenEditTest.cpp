#include "../Layers/PopupTools.h"
#include "CanvasFixture.h"
#include "ChromaBmpItem.h"
#include "ColorDialog.h"
#include "DynaViewData.h"
#include "DynamicView.h"
#include "History.h"
#include "LayerNodeInfo.h"
#include "LayerTreeWidget.h"
#include "PropertySettingDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>

using Numbers = QList<int>;

namespace {

constexpr QPointF kInputRed(0.708, 0.292);
constexpr QPointF kFreeSpot(0.45, 0.55);
constexpr char kPropertiesTip[] = "Set the canvas properties";
constexpr QPoint kRowRightEdge(100 + 3 * kSide, 164); // of cabinets 0 to 2

/// The field that the label with that ending names.
QWidget* Field(const QWidget* pPopup, const QString& strLabel)
{
    for (QLabel* pLabel : pPopup->findChildren<QLabel*>()) {
        if (pLabel->text().endsWith(strLabel))
            return pLabel->buddy();
    }
    return nullptr;
}

} // namespace

/// An edit that stays open meets a command that changes the wall: a run of arrows, a held gamut marker, a grid colour
/// applied in its dialog and a number typed into the Properties pop-up, against the host's commands and the pop-up's
/// own switch. Whatever the pair, the edit is one step and the command the next, each holding its own change only.
/// Cabinets 0 to 2 stand in a wired row, 3 and 4 are a group below them; the history starts with one record.
class CCanvasOpenEditTest : public QObject
{
    Q_OBJECT

    using Step = std::function<void(CCanvasOpenEditTest&)>;

    struct SOpenEdit
    {
        const char* pszName;
        int nOperateType;
        Step open;
        Step finish; ///< lets go of what the edit held once it has ended, back on the canvas
    };

    struct SCommand
    {
        const char* pszName;
        int nOperateType;
        Step run;
    };

    static QList<SOpenEdit> GetOpenEdits()
    {
        using T = CCanvasOpenEditTest;
        const Step closePopups = [](T& test) { test.ClosePopups(); };
        return {
            {"a run of arrows", OPERATE_MOVE_CABINET,
             [](T& test) {
                 test.m_pWall->Select({0});
                 QTest::keyClick(test.m_pWall->View(), Qt::Key_Right);
             },
             [](T&) {}},
            {"a held gamut marker", OPERATE_INPUT_GAMUT_R,
             [](T& test) {
                 test.m_pWall->Area().SetView(CUi::VIEW_DYNAMIC);
                 test.m_pWall->Settle();
                 QTest::mousePress(test.Gamut()->viewport(), Qt::LeftButton, {}, test.AtGamut(kInputRed));
                 SendMouseMove(test.Gamut()->viewport(), test.AtGamut(kFreeSpot), Qt::LeftButton);
             },
             [](T& test) {
                 if (test.Gamut()->isVisible())
                     QTest::mouseRelease(test.Gamut()->viewport(), Qt::LeftButton, {}, test.AtGamut(kFreeSpot));
                 test.m_pWall->Area().SetView(CUi::VIEW_CANVAS);
             }},
            {"a grid colour applied in its dialog", OPERATE_GRID_COLOR,
             [](T& test) {
                 Click(Field(test.Properties(), "Color"));
                 auto* pCode = test.Properties()->findChild<CColorDialog*>()->findChild<QLineEdit*>();
                 pCode->selectAll();
                 QTest::keyClicks(pCode, "#102030");
             },
             closePopups},
            {"a number typed into the pop-up", OPERATE_GRID_SPACING,
             [](T& test) {
                 auto* pSpacing = qobject_cast<QSpinBox*>(Field(test.Properties(), "Spacing"));
                 pSpacing->selectAll();
                 QTest::keyClicks(pSpacing, "128");
             },
             closePopups},
        };
    }

    /// The open edits and, besides them, the gestures and the layer name, which end by themselves on the canvas.
    static QList<SOpenEdit> GetAllOpenEdits()
    {
        using T = CCanvasOpenEditTest;
        const Step closePopups = [](T& test) { test.ClosePopups(); };
        QList<SOpenEdit> edits = GetOpenEdits();
        edits[0] = {"a run of five arrows", OPERATE_MOVE_CABINET,
                    [](T& test) {
                        test.m_pWall->Select({0});
                        for (int i = 0; i < 5; ++i)
                            QTest::keyClick(test.m_pWall->View(), Qt::Key_Right);
                    },
                    [](T&) {}};
        edits << SOpenEdit{"a held drag", OPERATE_MOVE_CABINET,
                           [](T& test) {
                               test.m_pWall->Press(OnRowOrTower(0));
                               test.m_pWall->Move(OnRowOrTower(0) + QPoint(40, 300));
                           },
                           [](T& test) { test.m_pWall->Release(OnRowOrTower(0) + QPoint(40, 300)); }}
              << SOpenEdit{"a held edge resize", OPERATE_ADD_CABINET, [](T& test) { test.HoldEdgeResize(); },
                           [](T& test) {
                               test.m_pWall->Release(kRowRightEdge + QPoint(2 * kSide, 0));
                               g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
                           }}
              << SOpenEdit{"a typed layer name", OPERATE_RENAME_LAYER, [](T& test) { test.TypeLayerName(); },
                           closePopups};
        return edits;
    }

    /// Each held, with what it records once it ends; 0 and an add are only previews, dropped when it ends early.
    static QList<SOpenEdit> GetHeldGestures()
    {
        using T = CCanvasOpenEditTest;
        const auto release = [](QPoint pt) { return [pt](T& test) { test.m_pWall->Release(pt); }; };
        const QPoint altEnd = OnRowOrTower(0) + QPoint(0, 600);
        const QPoint bandEnd(1000, 900);
        const QPoint addEnd(1400, 1000);
        const QList<SOpenEdit> edits = GetAllOpenEdits();
        return {
            edits.at(4), // the held drag
            {"a held Alt-drag", OPERATE_MOVE_CABINET,
             [altEnd](T& test) {
                 test.m_pWall->Press(OnRowOrTower(0), Qt::LeftButton, Qt::AltModifier);
                 test.m_pWall->Move(altEnd);
             },
             release(altEnd)},
            {"a held band", 0,
             [bandEnd](T& test) {
                 test.m_pWall->Press({700, 700});
                 test.m_pWall->Move(bandEnd);
             },
             release(bandEnd)},
            edits.at(5), // the held edge resize
            {"an array held in add mode", OPERATE_ADD_CABINET,
             [addEnd](T& test) {
                 g_pCabinetControl->ClearSelection();
                 test.StartAdding();
                 test.m_pWall->Press({1000, 800});
                 test.m_pWall->Move(addEnd);
             },
             [addEnd](T& test) {
                 test.m_pWall->Release(addEnd);
                 g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
             }},
            {"a held wiring drag", OPERATE_DISCONNECT,
             [](T& test) {
                 g_pRuntimeControl->SetOperateMode(OPERATE_MODE_TOPOLOGY);
                 test.m_pWall->Settle();
                 test.m_pWall->Press(OnRowOrTower(0), Qt::RightButton);
                 test.m_pWall->Move(OnRowOrTower(1));
             },
             [](T& test) {
                 test.m_pWall->Release(OnRowOrTower(1));
                 g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
             }},
            edits.at(1), // the held gamut marker
        };
    }

    static QList<SCommand> GetCommands()
    {
        using T = CCanvasOpenEditTest;
        return {
            {"host: delete", OPERATE_DELETE,
             [](T& test) {
                 SelectCabinets({1});
                 test.m_pWall->Action(ACTION_DELETE);
             }},
            {"host: paste", OPERATE_PASTE,
             [](T& test) {
                 SelectCabinets({2});
                 test.m_pWall->Action(ACTION_COPY);
                 test.m_pWall->Action(ACTION_PASTE);
             }},
            {"host: move to a new layer", OPERATE_MOVE_TO_LAYER,
             [](T& test) {
                 SelectCabinets({0, 1, 2, 3, 4});
                 test.m_pWall->Action(ACTION_MOVE_TO_LAYER, QUuid());
             }},
            // As a host's side panel does it: it tells the canvas, changes the controls and records.
            {"host: its panel locks", OPERATE_LOCK,
             [](T& test) {
                 test.m_pWall->Property(PROPERTY_EDIT_BEGIN);
                 SelectCabinets({2});
                 test.m_pWall->Sim().Cabinets().SetSelectionLocked(true);
                 test.m_pWall->Sim().Runtime().AddOperateRecord(OPERATE_LOCK);
                 test.m_pWall->Property(PROPERTY_EDIT_END);
             }},
            {"pop-up: cabinet editing off", OPERATE_CABINET_EDIT,
             [](T& test) {
                 test.m_pWall->Area().SetView(CUi::VIEW_CANVAS); // the canvas's toolbar has the pop-up
                 Click(FindButton(test.Properties(), "Cabinets edit enabled"));
             }},
        };
    }

    /// The wall, and the settings that the open edits change.
    static QStringList Describe()
    {
        SCanvasGrid grid;
        g_pCanvasControl->GetGridInfo(grid);
        const SInputColorSpace input = g_pDynaColorControl->GetInputColorSpace();
        QMap<QUuid, SLayerRecord> layers;
        g_pCanvasControl->GetLayerMap(layers);
        QStringList names;
        for (const SLayerRecord& layer : qAsConst(layers))
            names.append(QString::fromStdString(layer.strName));
        return DescribeWall() << QString("grid %1 %2 %3 %4, spacing %5")
                                     .arg(grid.nRed)
                                     .arg(grid.nGreen)
                                     .arg(grid.nBlue)
                                     .arg(grid.nAlpha)
                                     .arg(grid.nSpacing)
                              << QString("input red %1,%2 state %3 %4")
                                     .arg(input.dRedX)
                                     .arg(input.dRedY)
                                     .arg(input.nState)
                                     .arg(input.nRedState)
                              << QString("cabinet editing %1, layers %2")
                                     .arg(g_pCanvasControl->IsCabinetEditEnabled())
                                     .arg(names.join(", "));
    }

    CDynamicView* Gamut() const { return m_pWall->Find<CDynamicView>(); }

    QPoint AtGamut(QPointF chromaticity) const
    {
        const auto* pDiagram = static_cast<CChromaBmpItem*>(Gamut()->items().constFirst());
        return Gamut()->mapFromScene(pDiagram->mapToScene(pDiagram->ToPixel(chromaticity)));
    }

    /// Opens it from the canvas's toolbar unless it is open.
    QWidget* Properties()
    {
        auto* pPopup = m_pWall->Find<CPropertySettingDlg>();
        if (!pPopup || !pPopup->isVisible()) {
            Click(FindButton(&m_pWall->Area(), kPropertiesTip));
            m_pWall->Settle();
        }
        return m_pWall->Find<CPropertySettingDlg>();
    }

    void ClosePopups()
    {
        while (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    }

    void StartAdding()
    {
        g_pRuntimeControl->SetAddCabinetType(DEMO_TYPE_SQUARE);
        const SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
        g_pRuntimeControl->SetAddCabinetSize({param.nWidth, param.nHeight});
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_ADD);
        m_pWall->Settle();
    }

    /// The row's right edge held in add mode and dragged two cells further, without letting go.
    void HoldEdgeResize()
    {
        SelectCabinets({0, 1, 2});
        StartAdding();
        m_pWall->Press(kRowRightEdge);
        m_pWall->Move(kRowRightEdge + QPoint(kSide, 0));
        m_pWall->Move(kRowRightEdge + QPoint(2 * kSide, 0));
    }

    /// Types a name over the first layer's in the layers pop-up, without leaving the editor.
    void TypeLayerName()
    {
        QWidget* pPopup = OpenPopup(*m_pWall, "Create, delete and manage layers");
        QVERIFY(pPopup);
        auto* pTree = pPopup->findChild<CLayerTreeWidget*>();
        QTRY_VERIFY(GetNodeInfo(pTree->currentIndex()).m_rcEye.isValid());
        const QPoint name(120, 16);
        pPopup->setAttribute(Qt::WA_UnderMouse);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, name);
        m_pWall->Settle();
        QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, {}, name);
        auto* pEditor = pTree->findChild<QLineEdit*>();
        QVERIFY(pEditor);
        QTest::keyClicks(pEditor, "Roof");
    }

    /// Undoes and redoes across the two steps, comparing the wall with each one expected.
    void VerifySteps(const QList<QStringList>& walls)
    {
        for (int i = walls.size() - 2; i >= 0; --i) {
            m_pWall->Menu(MENU_UNDO);
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(Describe(), walls[i]);
        }
        for (int i = 1; i < walls.size(); ++i) {
            m_pWall->Menu(MENU_REDO);
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(Describe(), walls[i]);
        }
    }

    std::unique_ptr<CCanvasFixture> m_pWall;
    QStringList m_sampleWall; ///< as loaded into controls that nothing else has touched

private slots:
    void initTestCase()
    {
        CCanvasFixture fresh;
        fresh.Sim().LoadSampleWall();
        m_sampleWall = Describe();
    }

    void init()
    {
        m_pWall = std::make_unique<CCanvasFixture>();
        AddRowAndTower();
        SInputColorSpace input;
        input.bFixed = false;
        g_pDynaColorControl->SetInputColorSpace(input);
        m_pWall->Show();

        m_pWall->Action(ACTION_SHOW_GROUP_NAME, false);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(m_pWall->History(), Numbers{OPERATE_SHOW_GROUP_NAME});
    }

    void cleanup()
    {
        ClosePopups();
        m_pWall.reset();
    }

    void anOpenEditIsAStepOfItsOwn_data()
    {
        QTest::addColumn<int>("nEdit");
        QTest::addColumn<int>("nCommand");
        const QList<SOpenEdit> edits = GetOpenEdits();
        const QList<SCommand> commands = GetCommands();
        for (int i = 0; i < edits.size(); ++i) {
            for (int j = 0; j < commands.size(); ++j)
                QTest::addRow("%s, %s", edits[i].pszName, commands[j].pszName) << i << j;
        }
    }

    void anOpenEditIsAStepOfItsOwn()
    {
        QFETCH(int, nEdit);
        QFETCH(int, nCommand);
        const SOpenEdit edit = GetOpenEdits().at(nEdit);
        const SCommand command = GetCommands().at(nCommand);
        const Numbers earlier = m_pWall->History();
        const QStringList before = Describe();

        // The edit alone, to learn the wall that it leaves.
        edit.open(*this);
        EndOpenEdit();
        edit.finish(*this);
        QCOMPARE(m_pWall->History(), earlier + Numbers{edit.nOperateType});
        VERIFY_IN_STEP(*m_pWall);
        const QStringList edited = Describe();
        QVERIFY(edited != before);
        m_pWall->Menu(MENU_UNDO);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(Describe(), before);

        edit.open(*this);
        command.run(*this);
        edit.finish(*this);
        VERIFY_IN_STEP(*m_pWall);
        QCOMPARE(m_pWall->History(), earlier + Numbers({edit.nOperateType, command.nOperateType}));
        QCOMPARE(m_pWall->Sim().Runtime().GetEmptyRecords(), Numbers());
        QVERIFY(m_pWall->Sim().Runtime().IsEveryEditRecorded());
        const QStringList after = Describe();
        QVERIFY(after != edited);
        VerifySteps({before, edited, after});
    }

    /// The edit belonged to the project that was closed: it ends, and nothing is recorded in the new one.
    void anotherProjectEndsAnOpenEditUnrecorded_data()
    {
        QTest::addColumn<int>("nEdit");
        QTest::addColumn<bool>("bAnnounced");
        const QList<SOpenEdit> edits = GetAllOpenEdits();
        for (int i = 0; i < edits.size(); ++i) {
            QTest::addRow("%s, announced", edits[i].pszName) << i << true;
            QTest::addRow("%s, unannounced", edits[i].pszName) << i << false;
        }
    }

    /// Announced, the edit is recorded in its own project first; unannounced, it ends when the project's change is
    /// heard. Either way nothing that it queued reaches the new project, and nothing is recorded there.
    void anotherProjectEndsAnOpenEditUnrecorded()
    {
        QFETCH(int, nEdit);
        QFETCH(bool, bAnnounced);
        const SOpenEdit edit = GetAllOpenEdits().at(nEdit);
        edit.open(*this);
        // The gamut worker writes each move at once; one that it has under way as the host loads reaches the new
        // project unless the host announces (the guide's window between a load and its notification). So the marker's
        // move is let out first; what is held back or queued at the load, the canvas's moves, must be dropped.
        QTRY_VERIFY(!CDynaViewData::GetInstance()->HasUnsentEdits());
        if (bAnnounced)
            m_pWall->Property(PROPERTY_EDIT_BEGIN);
        m_pWall->Sim().LoadSampleWall();
        if (bAnnounced)
            m_pWall->Property(PROPERTY_EDIT_END);
        edit.finish(*this);
        VERIFY_IN_STEP(*m_pWall);
        QTest::qWait(600); // past the pause that ends a run of arrows
        QCOMPARE(m_pWall->History(), Numbers());
        QCOMPARE(m_pWall->Sim().Runtime().GetEmptyRecords(), Numbers());
        QCOMPARE(Describe(), m_sampleWall);
    }

    void aCommandDuringAHeldGestureEndsItFirst_data()
    {
        QTest::addColumn<int>("nGesture");
        QTest::addColumn<bool>("bPaste"); // or a move to a new layer
        for (int i = 0; i < GetHeldGestures().size(); ++i) {
            QTest::addRow("%s, paste", GetHeldGestures().at(i).pszName) << i << true;
            QTest::addRow("%s, move to a new layer", GetHeldGestures().at(i).pszName) << i << false;
        }
    }

    /// The gesture is a step of its own, if it changed anything, and the command the next. A paste while an array is
    /// being laid out or resized is refused, and the status tip says so until the button is let go of; the array is
    /// then added on the release, as it would have been.
    void aCommandDuringAHeldGestureEndsItFirst()
    {
        QFETCH(int, nGesture);
        QFETCH(bool, bPaste);
        const SOpenEdit gesture = GetHeldGestures().at(nGesture);
        SelectCabinets({2});
        m_pWall->Action(ACTION_COPY);
        m_pWall->Select({0});
        const Numbers earlier = m_pWall->History();
        const QString strTip = m_pWall->View()->statusTip();

        gesture.open(*this);
        const bool bRefused = bPaste && gesture.nOperateType == OPERATE_ADD_CABINET;
        if (bPaste) {
            m_pWall->Action(ACTION_PASTE);
        } else {
            SelectCabinets({0, 1, 2, 3, 4});
            m_pWall->Action(ACTION_MOVE_TO_LAYER, QUuid());
        }
        QCOMPARE(m_pWall->View()->statusTip().startsWith("Release the mouse button"), bRefused);
        gesture.finish(*this);
        VERIFY_IN_STEP(*m_pWall);

        // A refused paste leaves the array to its release; a command drops what was only a preview.
        Numbers expected = earlier;
        if (bRefused)
            expected << OPERATE_ADD_CABINET;
        else if (gesture.nOperateType != OPERATE_ADD_CABINET && gesture.nOperateType != 0)
            expected << gesture.nOperateType;
        if (!bRefused)
            expected << (bPaste ? OPERATE_PASTE : OPERATE_MOVE_TO_LAYER);
        QCOMPARE(m_pWall->History(), expected);
        QCOMPARE(m_pWall->Sim().Runtime().GetEmptyRecords(), Numbers());
        QVERIFY(m_pWall->Sim().Runtime().IsEveryEditRecorded());
        if (bRefused)
            QCOMPARE(m_pWall->View()->statusTip(), strTip);
    }

    void destroyingTheViewAreaRecordsAnOpenEdit_data()
    {
        QTest::addColumn<int>("nEdit");
        const QList<SOpenEdit> edits = GetAllOpenEdits();
        for (int i = 0; i < edits.size(); ++i) {
            if (QByteArray(edits[i].pszName).startsWith("a held") && edits[i].nOperateType != OPERATE_INPUT_GAMUT_R)
                continue; // a held gesture is let go of when its window goes
            QTest::newRow(edits[i].pszName) << i;
        }
    }

    /// As any other end of it would: the edit is one step, and undo takes it back exactly. Nothing runs on a pop-up or
    /// view that is being destroyed (the sanitizers would say).
    void destroyingTheViewAreaRecordsAnOpenEdit()
    {
        QFETCH(int, nEdit);
        const SOpenEdit edit = GetAllOpenEdits().at(nEdit);
        const Numbers earlier = m_pWall->History();
        const QStringList before = Describe();
        edit.open(*this);
        m_pWall->Close();
        QCOMPARE(m_pWall->History(), earlier + Numbers{edit.nOperateType});
        QCOMPARE(m_pWall->Sim().Runtime().GetEmptyRecords(), Numbers());
        QVERIFY(m_pWall->Sim().Runtime().IsEveryEditRecorded());
        const QStringList edited = Describe();
        QVERIFY(edited != before);
        g_pRuntimeControl->Undo();
        QCOMPARE(Describe(), before);
        g_pRuntimeControl->Redo();
        QCOMPARE(Describe(), edited);
    }

    /// The host opens another project, and at once sends a command before the canvas has heard of it: the command acts
    /// on the new wall, on which nothing is selected.
    void aCommandActsOnTheWallThatTheControlsHold()
    {
        for (int nRun = 0; nRun < 16; ++nRun) {
            m_pWall->Select({0, 1, 2, 3, 4});
            m_pWall->Sim().LoadEmptyWall();
            m_pWall->Action(ACTION_MOVE_TO_LAYER, QUuid());
            QList<SLayerRecord> layers;
            g_pCanvasControl->GetLayerList(layers);
            QCOMPARE(layers.size(), 1);
            QCOMPARE(m_pWall->History(), Numbers());
            VERIFY_IN_STEP(*m_pWall);

            AddRowAndTower();
            SelectCabinets({0, 1});
            m_pWall->Action(ACTION_MOVE_TO_LAYER, QUuid());
            QCOMPARE(m_pWall->History(), Numbers{OPERATE_MOVE_TO_LAYER});
            VERIFY_IN_STEP(*m_pWall);
            QCOMPARE(Cabinet(0).layerId, g_pRuntimeControl->GetCurrentLayerID());
            QVERIFY(Cabinet(2).layerId != Cabinet(0).layerId);
        }
    }
};

VIEWAREA_TEST_MAIN(CCanvasOpenEditTest)
#include "CanvasOpenEditTest.moc"
