#pragma once

#include "Dice.h"
#include "WallFixture.h"

/// A host that switches views and sends menu codes and slot calls at any time, with good values and bad ones.
class CRandomHost
{
public:
    CRandomHost(CWallFixture& wall, CDice& dice);

    void Act();
    /// What a host may do while the user is in the middle of something: a command, a panel's edit, a view switch,
    /// another wall, announced or not, or a new view area in place of this one.
    void Interrupt();
    /// Ends the property edit that may be open, as every host has to.
    void Rest();

private:
    void SwitchView();
    void SendMenuCode();
    void SendCanvasAction();
    void EditCanvasProperty();
    void DriveOtherViews();
    void ChangeChoices();
    void OpenAnotherWall();
    void RecreateViewArea();

    QVariant MakeValue();
    static void Invoke(QObject* pReceiver, const char* pszSlot, int nID, const QVariant& value = {});
    QObject* GetCanvas() const { return m_wall.Area().GetReciver(CUi::VIEW_CANVAS); }

    CWallFixture& m_wall;
    CDice& m_dice;
};
