#pragma once

#include "Desk.h"
#include "Dice.h"
#include "RandomHost.h"

/// A user who does anything at any time, including in the middle of a gesture, and answers every menu and dialog.
class CRandomUser
{
public:
    CRandomUser(CWallFixture& wall, unsigned nSeed);

    void Act();
    /// Lets go of everything and closes what is open, so that the view area can settle.
    void Rest();

private:
    void Click();
    void Drag();
    void Fumble();
    void Type();
    void Nudge();
    void EditSelection();
    void TurnWheel();
    void ClickButton();
    void DropSignal();
    void Answer(QWidget* pModal);
    void ChooseEntry(QMenu* pMenu);
    /// Half the time, the host acts while the user's gesture, run of arrows, held marker or pop-up is still open.
    void LetTheHostInterrupt();

    QWidget* GetSurface() const;
    /// A global position, as often as not on an item or on its edge.
    QPoint Aim();
    void HoldModifiers();

    CWallFixture& m_wall;
    CDice m_dice;
    CDesk m_desk;
    CRandomHost m_host;
    CModalResponder m_responder;
};
