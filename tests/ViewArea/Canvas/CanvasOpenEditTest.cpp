#include "../Layers/PopupTools.h"
#include "CanvasFixture.h"
#include "ChromaBmpItem.h"
#include "ColorDialog.h"
#include "DynamicView.h"
#include "History.h"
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

private slots:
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
        const QList<SOpenEdit> edits = GetOpenEdits();
        for (int i = 0; i < edits.size(); ++i)
            QTest::newRow(edits[i].pszName) << i;
    }

    void anotherProjectEndsAnOpenEditUnrecorded()
    {
        QFETCH(int, nEdit);
        const SOpenEdit edit = GetOpenEdits().at(nEdit);
        edit.open(*this);
        m_pWall->Sim().LoadSampleWall();
        const QStringList loaded = Describe();
        edit.finish(*this);
        VERIFY_IN_STEP(*m_pWall);
        QTest::qWait(600); // past the pause that ends a run of arrows
        QCOMPARE(m_pWall->History(), Numbers());
        QCOMPARE(m_pWall->Sim().Runtime().GetEmptyRecords(), Numbers());
        QCOMPARE(Describe(), loaded);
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
