#pragma once

#include "Interaction.h"
#include "Simulation.h"
#include "TestMain.h"
#include "ViewArea.h"
#include "ViewAreaSignalsManage.h"

#include <memory>

/// A view area over the in-memory controls. It starts with an empty project and fresh stores; a test fills the project
/// through Sim() and then opens the window. Like a host, it answers the hub's SignalSetView.
class CWallFixture
{
public:
    CWallFixture();
    ~CWallFixture();
    Q_DISABLE_COPY_MOVE(CWallFixture)

    /// Creates the view area, shows it as the active window with that view, and settles.
    void Open(CUi::EnViewID viewID = CUi::VIEW_CANVAS, QSize size = {1280, 800});
    void Close() { m_pArea.reset(); }

    /// Runs the event loop until every edit has been sent, every worker is idle and all their signals are delivered.
    /// Fails the test when that never happens, as it does not while a mouse button is held on the canvas.
    void Settle();

    CSimulation& Sim() { return m_simulation; }
    CViewArea& Area() { return *m_pArea; }
    static CViewAreaSignalsManage* Hub() { return CViewAreaSignalsManage::GetInstance(); }

    /// The first descendant of the view area with that class.
    template <class T>
    T* Find(const QString& strName = {}) const
    {
        return m_pArea->findChild<T*>(strName);
    }

private:
    QStringList GetBusyWorkers() const;

    CSimulation m_simulation;
    std::unique_ptr<CViewArea> m_pArea;
};
