/*
 * Lets a button mirror one action of its menu. The user's choice, an index and an id all end in
 * SetCurrent, which ignores an action that is not in the menu, updates the button and signals only
 * a real change that the caller wants announced.
 */
#include "DropDownCombox.h"

#include <QMenu>

#include <algorithm>

CDropDownCombox::CDropDownCombox(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void CDropDownCombox::SetMenu(QMenu* pMenu, int nCurrentIndex, bool bShowText, bool bShowIcon, bool bMatchWidth)
{
    // Without this, setting the same menu again would connect it twice, and a former menu would
    // still steer the button.
    if (menu())
        menu()->disconnect(this);
    setMenu(pMenu);
    m_pCurrent.clear();
    m_bShowText = bShowText;
    m_bShowIcon = bShowIcon;
    if (!pMenu)
        return;

    connect(pMenu, &QMenu::triggered, this, [this](QAction* pAction) { SetCurrent(pAction, true); });
    if (bMatchWidth)
        connect(pMenu, &QMenu::aboutToShow, this, &CDropDownCombox::MatchMenuWidth);
    SetCurrentIndex(nCurrentIndex);
}

void CDropDownCombox::SetCurrentIndex(int nIndex, bool bNotify)
{
    // An index out of range yields a null action, which SetCurrent ignores.
    SetCurrent(GetEntries().value(nIndex), bNotify);
}

void CDropDownCombox::SetCurrentByID(int nID, bool bNotify)
{
    const QList<QAction*> entries = GetEntries();
    const auto it = std::find_if(entries.cbegin(), entries.cend(),
                                 [nID](const QAction* pAction) { return pAction->data() == QVariant(nID); });
    if (it != entries.cend())
        SetCurrent(*it, bNotify);
}

QVariant CDropDownCombox::GetCurSelData() const
{
    // A deleted action has left m_pCurrent null, which matches no entry, so the pointer is
    // followed only while its action is in the menu.
    return GetEntries().contains(m_pCurrent) ? m_pCurrent->data() : QVariant();
}

QList<QAction*> CDropDownCombox::GetEntries() const
{
    return menu() ? menu()->actions() : QList<QAction*>();
}

void CDropDownCombox::SetCurrent(QAction* pAction, bool bNotify)
{
    // An earlier receiver of the menu's signal may have deleted the action, so look it up before using it.
    const int nIndex = GetEntries().indexOf(pAction);
    if (nIndex < 0)
        return;

    const bool bChanged = m_pCurrent != pAction;
    // Choosing the current entry again still refreshes text and icon, which its owner may have
    // changed.
    m_pCurrent = pAction;
    if (m_bShowText)
        setText(pAction->text());
    if (m_bShowIcon)
        setIcon(pAction->icon());
    if (bChanged && bNotify)
        emit SignalCurrentChanged(nIndex);
}

void CDropDownCombox::MatchMenuWidth()
{
    menu()->setMinimumWidth(qMax(menu()->minimumWidth(), width()));
}
