#pragma once

#include "CustomControlExport.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

/// A push button that opens a menu and shows the entry chosen from it. An entry's id is its action's data. The menu
/// stays its owner's, who may change its actions or delete it at any time. Only the user's choice triggers an action.
class CUSTOMCONTROL_EXPORT CDropDownCombox : public QPushButton
{
    Q_OBJECT

public:
    explicit CDropDownCombox(QWidget* parent = nullptr);

    /// Starts on the entry at nCurrentIndex, if there is one. bShowText and bShowIcon say what the button takes over
    /// from the current entry; with bMatchWidth the menu opens at least as wide as the button.
    void SetMenu(QMenu* pMenu, int nCurrentIndex = 0, bool bShowText = true, bool bShowIcon = false,
                 bool bMatchWidth = true);
    /// These two ignore an entry that the menu lacks. With bNotify, a change emits SignalCurrentChanged.
    void SetCurrentIndex(int nIndex, bool bNotify = false);
    void SetCurrentByID(int nID, bool bNotify = false);
    /// Invalid when there is no current entry, or it has left the menu.
    QVariant GetCurSelData() const;

signals:
    void SignalCurrentChanged(int nIndex);

private:
    QList<QAction*> GetEntries() const;
    void SetCurrent(QAction* pAction, bool bNotify);
    void MatchMenuWidth();

    QPointer<QAction> m_pCurrent;
    bool m_bShowText = true;
    bool m_bShowIcon = false;
};
