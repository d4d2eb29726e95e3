/*
 * Turns simulated hand movements into Qt window events. The position, the held buttons and the
 * modifiers live on between calls and go into each mouse event, so they are updated before it is
 * sent. The target is looked up afresh for each event, since the one before may have opened or
 * closed a pop-up or a dialog.
 */
#include "Desk.h"

#include "Interaction.h"

#include <QApplication>
#include <QTest>

CDesk::CDesk(CWallFixture& wall)
    : m_wall(wall)
{
}

void CDesk::MoveTo(QPoint pos)
{
    m_pos = pos;
    if (!m_buttons)
        QCursor::setPos(pos); // the offscreen cursor would leave and enter windows in the middle of a grab
    SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void CDesk::Press(Qt::MouseButton button)
{
    if (IsHeld(button))
        return;
    m_buttons.setFlag(button, true);
    SendMouse(QEvent::MouseButtonPress, button);
}

void CDesk::Release(Qt::MouseButton button)
{
    if (!IsHeld(button))
        return;
    m_buttons.setFlag(button, false);
    SendMouse(QEvent::MouseButtonRelease, button);
}

void CDesk::TurnWheel(int nDelta)
{
    // With no child widget under the position, the turn is dropped.
    if (QWidget* pWidget = GetTarget()->childAt(GetTarget()->mapFromGlobal(m_pos)))
        SendWheel(pWidget, pWidget->mapFromGlobal(m_pos), nDelta, m_modifiers);
}

void CDesk::PressKey(int nKey)
{
    m_keys.insert(nKey);
    // Key codes up to the tilde equal a character code; an arrow or a function key lies above it
    // and sends no text.
    const QString strText = nKey <= Qt::Key_AsciiTilde ? QString(QChar(nKey)) : QString();
    QTest::simulateEvent(GetTarget()->windowHandle(), true, nKey, m_modifiers, strText, false);
}

void CDesk::RepeatKey(int nKey)
{
    if (!IsKeyHeld(nKey))
        return PressKey(nKey);
    const QString strText = nKey <= Qt::Key_AsciiTilde ? QString(QChar(nKey)) : QString();
    QTest::simulateEvent(GetTarget()->windowHandle(), false, nKey, m_modifiers, {}, true);
    QTest::simulateEvent(GetTarget()->windowHandle(), true, nKey, m_modifiers, strText, true);
}

void CDesk::ReleaseKey(int nKey)
{
    if (m_keys.remove(nKey))
        QTest::simulateEvent(GetTarget()->windowHandle(), false, nKey, m_modifiers, {}, false);
}

void CDesk::LetGo()
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        Release(button);
    // values() is a copy, needed because ReleaseKey takes keys out of the set.
    for (const int nKey : m_keys.values())
        ReleaseKey(nKey);
    m_modifiers = {};
}

QWidget* CDesk::GetTarget() const
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        return pPopup;
    QWidget* pModal = QApplication::activeModalWidget();
    return pModal ? pModal : &m_wall.Area();
}

void CDesk::SendMouse(QEvent::Type type, Qt::MouseButton button)
{
    const bool bQuick = m_bHurried || type != QEvent::MouseButtonPress;
    // With an interval of 400 ms, an unhurried press comes 800 ms after the last event and starts
    // a new click; a hurried one comes after 1 ms. Any mouse event uses the hurry up, a move too.
    m_nTimestampMs += bQuick ? 1 : 2 * QApplication::doubleClickInterval();
    m_bHurried = false;
    QWindow* pWindow = GetTarget()->windowHandle();
    qt_handleMouseEvent(pWindow, pWindow->mapFromGlobal(m_pos), m_pos, m_buttons, button, type, m_modifiers,
                        m_nTimestampMs);
}
