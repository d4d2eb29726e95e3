#pragma once

#include "Observer.h"
#include "UiTypes.h"

#include <QMainWindow>
#include <QTimer>

#include <atomic>

class CHostMenus;
class CSidePanel;
class CSimulation;
class CViewArea;

/// The stand-in application's main window: the view area, the menus that drive it, and the side panel that follows it.
class CHostWindow : public QMainWindow, public CObserver
{
    Q_OBJECT

public:
    explicit CHostWindow(CSimulation& simulation);
    ~CHostWindow() override;

    /// Called on whichever thread changed a control.
    void Update(int nMessage) override;

    /// Stores the zoom at which the whole canvas is in view, as a saved project would bring its own. The window is
    /// shown.
    void FitCanvas();

public slots:
    void ShowView(int nViewID);

private slots:
    void FollowControls();
    void ShowStatusTip();
    void AdjustSeams(int nTarget, int nDelta);

private:
    void ConnectHub();
    /// Ends colour management if its toolbar has not. False when the user would rather stay.
    bool LeaveOSCMMode();
    /// Seen from the rear the wall lies right of the canvas's usual place, where it would be out of sight.
    void FollowRearEdit();

    CSimulation& m_simulation;
    CViewArea* m_pViewArea;
    CSidePanel* m_pSidePanel;
    CHostMenus* m_pMenus;
    bool m_bRearEdit = false;
    QTimer m_followTimer;                      ///< merges a burst of notifications into one refresh
    std::atomic<bool> m_bFollowPending{false}; ///< the timer runs, or is about to be started
};
