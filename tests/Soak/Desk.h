#pragma once

#include "WallFixture.h"

#include <QEvent>
#include <QSet>
#include <QWidget>

/// A mouse and a keyboard. Their events enter at the window, as the platform's do, so that grabs, hover, focus,
/// shortcuts and pop-ups all behave as they do for a user. Positions are global.
class CDesk
{
public:
    /// The window is the wall's view area, whichever one it is at the time.
    explicit CDesk(CWallFixture& wall);

    void MoveTo(QPoint pos);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    /// A press right after a release in the same place then counts as a double click.
    void Hurry() { m_bHurried = true; }
    void TurnWheel(int nDelta);
    void PressKey(int nKey);
    /// What the platform sends while a key is held: a release and a press, both marked as repeats.
    void RepeatKey(int nKey);
    void ReleaseKey(int nKey);
    void SetModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }
    Qt::KeyboardModifiers GetModifiers() const { return m_modifiers; }
    /// Takes the hands off every button and key.
    void LetGo();

    QPoint GetPos() const { return m_pos; }
    bool IsHeld(Qt::MouseButton button) const { return m_buttons.testFlag(button); }
    bool IsKeyHeld(int nKey) const { return m_keys.contains(nKey); }

private:
    /// The open pop-up or dialog, else the main window.
    QWidget* GetTarget() const;
    void SendMouse(QEvent::Type type, Qt::MouseButton button);

    CWallFixture& m_wall;
    QPoint m_pos;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    QSet<int> m_keys;
    int m_nTimestampMs = 0;
    bool m_bHurried = false;
};
