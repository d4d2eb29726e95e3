#pragma once

#include "MessageBox.h"

#include <QAction>
#include <QTimer>
#include <QTranslator>

#include <functional>

class QMenu;

/// A mouse move with buttons held, which QTest::mouseMove cannot send to a widget.
void SendMouseMove(QWidget* pWidget, QPoint pos, Qt::MouseButtons buttons = {}, Qt::KeyboardModifiers modifiers = {});

/// Presses at the first point, moves to the second in a few steps and releases there.
void SendDrag(QWidget* pWidget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = {});

/// One notch is 120.
void SendWheel(QWidget* pWidget, QPoint pos, int nDelta, Qt::KeyboardModifiers modifiers = {});

/// The entry with that text in the menu or one of its sub-menus; null when there is none.
QAction* FindAction(const QMenu* pMenu, const QString& strText);

/// While it lives, hands every modal dialog, every menu and every message box that opens to the handler, which has to
/// close it.
class CModalResponder
{
public:
    explicit CModalResponder(std::function<void(QWidget*)> handler);

private:
    QTimer m_timer;
};

/// While it lives, answers every message box and keeps its text. A box without that button is closed with Esc.
class CMessageBoxResponder
{
public:
    explicit CMessageBoxResponder(CMessageBox::StandardButton answer);

    const QStringList& GetTexts() const { return m_texts; }

private:
    QStringList m_texts;
    CModalResponder m_responder;
};

/// While it lives, the application speaks a language in which every text is the English one in brackets.
class CBracketLanguage : public QTranslator
{
public:
    CBracketLanguage();

    bool isEmpty() const override { return false; }
    QString translate(const char* pszContext, const char* pszSource, const char* pszComment, int n) const override;
};
