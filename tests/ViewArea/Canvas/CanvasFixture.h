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

    void Menu(int nCode) { Area().DealMenuBarActicon(nCode); }

    /// Settles, and then describes the first way in which the store or the items differ from the controls, if any.
    QString FindMismatch();
};

/// Settles, and fails unless the canvas shows what the controls hold and is not busy.
#define VERIFY_IN_STEP(wall) QCOMPARE((wall).FindMismatch(), QString())
