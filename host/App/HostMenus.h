#pragma once

#include <QMap>
#include <QObject>

class CSimulation;
class QAction;
class QMenu;
class QMenuBar;

/// The host's menus: the six views and the canvas's commands. The commands are disabled outside the canvas, which
/// leaves their keys to the view on display; undo and redo stay in the colour gamut view, which records steps too.
class CHostMenus : public QObject
{
    Q_OBJECT

public:
    CHostMenus(QMenuBar* pMenuBar, CSimulation& simulation);

    /// Enables and checks the entries from the controls.
    void Refresh();

signals:
    void ViewChosen(int nViewID);
    /// An EnMenuBarSignal.
    void CommandChosen(int nCommand);

private:
    void AddViews(QMenu* pMenu);
    void AddCommands(QMenu* pMenu, int nFirst, int nLast);
    void AddPreferences(QMenu* pMenu);
    bool IsAvailable(int nCommand) const;

    CSimulation& m_simulation;
    QMap<int, QAction*> m_mapViews;
    QMap<int, QAction*> m_mapCommands;
};
