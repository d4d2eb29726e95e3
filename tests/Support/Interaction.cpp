/*
 * Sends made-up mouse and wheel input straight to a widget, and answers menus and dialogs from a
 * timer. The timer is needed because a modal dialog or menu holds up the code that opened it,
 * while its own event loop still lets timers fire. The message box responder is a filter on top of
 * the general one.
 */
#include "Interaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

constexpr int kDragSteps = 4;
constexpr int kLookIntervalMs = 5;

} // namespace

void SendMouseMove(QWidget* pWidget, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    // Marks the event as coming from the window system. It goes to notify directly, because
    // sendEvent would clear that mark.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(pWidget, &event);
}

void SendDrag(QWidget* pWidget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A move with no button down comes first, so that the widget's hover state fits the point of
    // the press.
    SendMouseMove(pWidget, from, {}, modifiers);
    QTest::mousePress(pWidget, button, modifiers, from);
    // Multiplying before dividing makes the last step land exactly on the end point: a drag of 10
    // pixels passes through 3, 5, 8 and 10.
    for (int nStep = 1; nStep <= kDragSteps; ++nStep)
        SendMouseMove(pWidget, from + (to - from) * nStep / kDragSteps, button, modifiers);
    QTest::mouseRelease(pWidget, button, modifiers, to);
}

void SendWheel(QWidget* pWidget, QPoint pos, int nDelta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(pos, pWidget->mapToGlobal(pos), {}, {0, nDelta}, {}, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

// Searches depth first and compares the whole text, including any ampersand that marks a mnemonic.
// A sub-menu's own title matches before its entries do.
QAction* FindAction(const QMenu* pMenu, const QString& strText)
{
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == strText)
            return pAction;
        if (QAction* pFound = pAction->menu() ? FindAction(pAction->menu(), strText) : nullptr)
            return pFound;
    }
    return nullptr;
}

CModalResponder::CModalResponder(std::function<void(QWidget*)> handler)
{
    QObject::connect(&m_timer, &QTimer::timeout, [handler = std::move(handler)] {
        // A menu or message box on top goes before the dialog behind it. Other pop-ups, such as a
        // combo box's list, are passed over in favour of the active modal widget.
        QWidget* pPopup = QApplication::activePopupWidget();
        if (!qobject_cast<QMenu*>(pPopup) && !qobject_cast<CMessageBox*>(pPopup))
            pPopup = nullptr;
        if (QWidget* pModal = pPopup ? pPopup : QApplication::activeModalWidget())
            handler(pModal);
    });
    m_timer.start(kLookIntervalMs);
}

CMessageBoxResponder::CMessageBoxResponder(CMessageBox::StandardButton answer)
    : m_responder([this, answer](QWidget* pModal) {
        auto* pBox = qobject_cast<CMessageBox*>(pModal);
        if (!pBox)
            return;
        // The text is read before the click, which may close the box.
        m_texts.append(pBox->GetText());
        if (QAbstractButton* pButton = pBox->GetButton(answer))
            pButton->click();
        else
            QTest::keyClick(pBox, Qt::Key_Escape);
    })
{
}

CBracketLanguage::CBracketLanguage()
{
    QCoreApplication::installTranslator(this);
    // Qt only posts the language change to the windows. Delivering it here means that they have
    // handled it before the constructor returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString CBracketLanguage::translate(const char* pszContext, const char* pszSource, const char* /*pszComment*/,
                                    int /*n*/) const
{
    // Qt's own contexts hold key names and the layout direction.
    return *pszContext == 'C' ? QString("[%1]").arg(pszSource) : QString();
}
