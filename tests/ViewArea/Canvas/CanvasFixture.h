#pragma once

#include "CabinetGroupItem.h"
#include "CabinetItem.h"
#include "CanvasCommands.h"
#include "CanvasProject.h"
#include "CanvasView.h"
#include "CanvasViewData.h"
#include "WallFixture.h"

/// The canvas of a view area, driven in scene coordinates.
class CCanvasFixture : public CWallFixture
{
public:
    /// Opens the window on what the controls hold, which becomes the undo baseline.
    void Show();

    CCanvasView* View() const { return Find<CCanvasView>(); }
    static CCanvasViewData* Store() { return CCanvasViewData::GetInstance(); }
    CCabinetItem* Item(int nCabinet) const;
    QColor ColorAt(QPoint pt) const;

    template <class TItem>
    QList<TItem*> Items() const
    {
        return FilterItems<TItem>(View()->scene()->items());
    }

    QList<int> History() { return Sim().Runtime().GetRecordedOperations(); }

    void Menu(int nCode) { Area().DealMenuBarActicon(nCode); }
    void Action(int nAction, const QVariant& value = {}) { Invoke("ActionSlots", nAction, value); }
    void Property(int nType, const QVariant& value = {}) { Invoke("PropertyToView", nType, value); }
    /// Selects in the control and settles.
    void Select(const QList<int>& cabinets);

    void Press(QPoint pt, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    /// With the buttons and modifiers of the press, if one is held.
    void Move(QPoint pt);
    void Release(QPoint pt);
    void Click(QPoint pt, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    /// Presses at the first point and releases at the last.
    void Drag(const QList<QPoint>& path, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});

    /// Settles, and then describes the first way in which the store or the items differ from the controls, if any.
    QString FindMismatch();
    /// Undoes, then redoes, the last record: describes the first wall that is not in step or differs from the one
    /// expected (`DescribeWall`), if any.
    QString FindUndoRedoMismatch(const QStringList& before, const QStringList& after);

private:
    void Invoke(const char* pszSlot, int nCode, const QVariant& value);

    Qt::MouseButton m_button = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers;
};

/// Settles, and fails unless the canvas shows what the controls hold and is not busy.
#define VERIFY_IN_STEP(wall) QCOMPARE((wall).FindMismatch(), QString())
/// Fails unless undo gives back the wall before and redo the wall after.
#define VERIFY_UNDONE_AND_REDONE(wall, before, after) QCOMPARE((wall).FindUndoRedoMismatch(before, after), QString())
