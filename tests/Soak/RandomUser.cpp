/*
 * Plays one random action per turn, either as the user's mouse, key, wheel and drop input or as
 * the host's doing. What is held down stays down between turns, so a later action can land inside
 * a gesture that an earlier one left open. User and host draw from the same dice, so one seed
 * feeds both. Menus and dialogs are answered from the responder's timer, which fires in whatever
 * event loop is running, so an answer can come in the middle of another action. Rest ends all this
 * and has to run before the state is checked.
 */
#include "RandomUser.h"

#include "CanvasCommands.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

// The canvas's keys; the digits, the shifted digits, + and - of colour management, and the letters and function keys of
// its toolbar.
constexpr int kKeys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Delete,     Qt::Key_Escape,
                         Qt::Key_Space, Qt::Key_Enter, Qt::Key_Return, Qt::Key_Plus, Qt::Key_Minus,      Qt::Key_1,
                         Qt::Key_2,     Qt::Key_3,     Qt::Key_Exclam, Qt::Key_At,   Qt::Key_NumberSign, Qt::Key_A,
                         Qt::Key_S,     Qt::Key_D,     Qt::Key_F,      Qt::Key_G,    Qt::Key_H,          Qt::Key_J,
                         Qt::Key_V,     Qt::Key_X,     Qt::Key_F1,     Qt::Key_F2,   Qt::Key_F3,         Qt::Key_F4,
                         Qt::Key_F5,    Qt::Key_F6,    Qt::Key_Tab};
// Type looks a key up here to decide whether Shift has to be down with it.
constexpr int kShiftedDigits[] = {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign};
constexpr int kArrowKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
constexpr int kMaxRepeats = 40;
constexpr int kMaxArraySide = 6;
constexpr int kMaxDragStep = 90;
constexpr int kWheelNotch = 120;

// Gathers the entries that can be triggered, depth first. An action that opens a sub-menu is not
// an entry itself, and when it is disabled or hidden, everything below it is left out too.
void CollectEntries(const QMenu* pMenu, QList<QAction*>& entries)
{
    for (QAction* pAction : pMenu->actions()) {
        if (!pAction->isEnabled() || !pAction->isVisible() || pAction->isSeparator())
            continue;
        if (pAction->menu())
            CollectEntries(pAction->menu(), entries);
        else
            entries.append(pAction);
    }
}

// The search covers all descendants. A button counts as visible only if its ancestors are shown
// too, so those on hidden panels drop out. The list may be empty, and callers have to check that
// before they pick from it.
QList<QAbstractButton*> FindUsableButtons(const QWidget* pWindow)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* pButton : pWindow->findChildren<QAbstractButton*>()) {
        if (pButton->isVisible() && pButton->isEnabled())
            buttons.append(pButton);
    }
    return buttons;
}

/// The scene position of one of the input's markers, which are too small to hit by chance and no items of their own.
QPointF PickGamutMarker(CDice& dice)
{
    constexpr QPointF kOrigin(349, 676);
    constexpr double kScale = 613.33;
    const SInputColorSpace input = g_pDynaColorControl->GetInputColorSpace();
    const QPointF point = dice.Pick<QPointF>({{input.dRedX, input.dRedY},
                                              {input.dGreenX, input.dGreenY},
                                              {input.dBlueX, input.dBlueY},
                                              {input.dWhiteX, input.dWhiteY}});
    // The y axis points up in the chart and down in the scene, hence the minus sign. A marker at
    // (0.64, 0.33) comes out at about (741.5, 473.6).
    return kOrigin + QPointF(point.x(), -point.y()) * kScale;
}

} // namespace

// The host keeps a reference to the dice, so they are declared before it. The responder is
// declared last: it is destroyed first, and its timer can no longer call Answer once the other
// members start to go.
CRandomUser::CRandomUser(CWallFixture& wall, unsigned nSeed)
    : m_wall(wall)
    , m_dice(nSeed)
    , m_desk(wall)
    , m_host(wall, m_dice)
    , m_responder([this](QWidget* pModal) { Answer(pModal); })
{
}

void CRandomUser::Act()
{
    // The dice are rolled only while a pop-up is open, so whether one is open also shifts the
    // choices that follow.
    if (QApplication::activePopupWidget() && m_dice.Percent(10))
        QApplication::activePopupWidget()->close();
    if (m_dice.Percent(30))
        m_desk.LetGo();
    HoldModifiers();

    // Repeats in the list below act as weights: Drag holds four of the fifteen places, Click three
    // and Type two.
    if (m_dice.Percent(25)) {
        m_host.Act();
    } else {
        using Self = CRandomUser;
        (this->*m_dice.Pick({&Self::Click, &Self::Click, &Self::Click, &Self::Drag, &Self::Drag, &Self::Drag,
                             &Self::Drag, &Self::Fumble, &Self::Type, &Self::Type, &Self::Nudge, &Self::EditSelection,
                             &Self::TurnWheel, &Self::ClickButton, &Self::DropSignal}))();
    }
    // Even a wait of 0 runs the event loop once, which delivers queued calls and deferred deletes.
    // The longer wait of 30 ms leaves the responder, which looks every 5 ms, time to step in.
    QTest::qWait(m_dice.Percent(5) ? 30 : 0);
}

// Pop-ups can be stacked, and closing the top one makes the one below it active, hence the loop.
// Buttons and keys are let go first, so that no gesture is still open when the pop-ups close.
void CRandomUser::Rest()
{
    m_desk.LetGo();
    while (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    m_host.Rest();
}

void CRandomUser::Click()
{
    const Qt::MouseButton button = m_dice.Percent(80) ? Qt::LeftButton : Qt::RightButton;
    m_desk.MoveTo(Aim());
    m_desk.Press(button);
    m_desk.Release(button);
    // The pointer does not move between the two clicks, so that they can count as a double-click.
    if (m_dice.Percent(15)) {
        m_desk.Hurry();
        m_desk.Press(button);
        m_desk.Release(button);
    }
}

/// Now and then the button stays down, so that whatever comes next happens in the middle of the gesture.
void CRandomUser::Drag()
{
    const Qt::MouseButton button = m_dice.Percent(90) ? Qt::LeftButton : Qt::RightButton;
    m_desk.MoveTo(Aim());
    m_desk.Press(button);
    // One step is drawn and then repeated, so the drag runs in a straight line: with a step of
    // (50, -20) and three moves it ends (150, -60) away from the press.
    const QPoint step = m_dice.In({-kMaxDragStep, -kMaxDragStep, 2 * kMaxDragStep, 2 * kMaxDragStep});
    for (int nMoves = m_dice.Between(1, 4); nMoves > 0; --nMoves) {
        m_desk.MoveTo(m_desk.GetPos() + step);
        // Lets timers, repaints and queued calls run between two moves, as they would under a real
        // hand.
        QCoreApplication::processEvents();
    }
    if (m_dice.Percent(75))
        m_desk.Release(button);
    else
        LetTheHostInterrupt();
}

// Flips the state of one button. It can therefore end a drag that an earlier turn left open, start
// one that later turns carry on, or add a second button to a gesture under way.
void CRandomUser::Fumble()
{
    const Qt::MouseButton button = m_dice.Pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    m_desk.MoveTo(Aim());
    if (m_desk.IsHeld(button))
        m_desk.Release(button);
    else
        m_desk.Press(button);
}

void CRandomUser::Type()
{
    const int nKey = m_dice.Pick(kKeys);
    if (std::find(std::begin(kShiftedDigits), std::end(kShiftedDigits), nKey) != std::end(kShiftedDigits))
        m_desk.SetModifiers(m_desk.GetModifiers() | Qt::ShiftModifier); // as a keyboard sends them
    // The key may still be down from an earlier turn. It is not pressed twice then, but it may be
    // released below.
    if (!m_desk.IsKeyHeld(nKey))
        m_desk.PressKey(nKey);
    if (m_dice.Percent(70))
        m_desk.ReleaseKey(nKey);
}

/// Holds an arrow for a while, now and then changing to another or keeping it down.
void CRandomUser::Nudge()
{
    int nKey = m_dice.Pick(kArrowKeys);
    m_desk.PressKey(nKey);
    for (int nRepeats = m_dice.Between(0, kMaxRepeats); nRepeats > 0; --nRepeats) {
        if (m_dice.Percent(5)) {
            m_desk.ReleaseKey(nKey);
            nKey = m_dice.Pick(kArrowKeys);
        }
        m_desk.RepeatKey(nKey);
    }
    if (m_dice.Percent(80))
        m_desk.ReleaseKey(nKey);
    LetTheHostInterrupt(); // the run stays open until a pause
}

/// Cuts by keys, or uses the side panel to take the selection out of its group or to lay its array out anew.
void CRandomUser::EditSelection()
{
    // The canvas is asked for whatever view is current, so the two slot calls below also reach it
    // while another view is in front.
    QObject* pCanvas = m_wall.Area().GetReciver(CUi::VIEW_CANVAS);
    const int nChoice = m_dice.Between(0, 2);
    if (nChoice == 0) {
        // Replaces the modifiers drawn for this turn, so that Shift or Alt cannot turn the cut
        // into another shortcut.
        m_desk.SetModifiers(Qt::ControlModifier);
        m_desk.PressKey(Qt::Key_X);
        m_desk.ReleaseKey(Qt::Key_X);
    } else if (nChoice == 1) {
        // The slot is found by name at run time. If its name or argument types change, the
        // compiler stays silent; Qt logs a warning and makes no call.
        QMetaObject::invokeMethod(pCanvas, "ActionSlots", Q_ARG(int, ACTION_REMOVE_FROM_GROUP), Q_ARG(QVariant, {}));
    } else {
        const QSize rowsByColumns(m_dice.Between(1, kMaxArraySide), m_dice.Between(1, kMaxArraySide));
        QMetaObject::invokeMethod(pCanvas, "PropertyToView", Q_ARG(int, PROPERTY_ARRAY_SIZE),
                                  Q_ARG(QVariant, rowsByColumns));
    }
}

void CRandomUser::TurnWheel()
{
    m_desk.MoveTo(Aim());
    // With a turn of 0, code that looks at the sign of the delta also meets the case that is
    // neither up nor down.
    m_desk.TurnWheel(m_dice.Pick({-kWheelNotch, kWheelNotch, 0}));
}

void CRandomUser::ClickButton()
{
    m_desk.LetGo();
    const QWidget* pPopup = QApplication::activePopupWidget();
    // An open pop-up takes the mouse, so only its own buttons can be clicked then.
    const QList<QAbstractButton*> buttons = FindUsableButtons(pPopup ? pPopup : &m_wall.Area());
    if (buttons.isEmpty())
        return;
    const QAbstractButton* pButton = m_dice.Pick(buttons);
    m_desk.MoveTo(pButton->mapToGlobal(pButton->rect().center()));
    m_desk.Press(Qt::LeftButton);
    m_desk.Release(Qt::LeftButton);
    if (QApplication::activePopupWidget())
        LetTheHostInterrupt();
}

void CRandomUser::DropSignal()
{
    auto* pView = qobject_cast<QGraphicsView*>(m_wall.Area().GetReciver(CUi::VIEW_INPUTS));
    // There is nothing to drop on while the inputs are hidden, so the turn becomes an ordinary
    // drag.
    if (!pView->isVisible())
        return Drag();

    m_desk.LetGo();
    const SPreviewItemInfo info{m_dice.Pick(m_wall.Sim().InputSignals().GetSignals())};
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // Row, column and a map from role to value: the layout in which Qt's item models write a
    // dragged item.
    stream << 0 << 0 << QMap<int, QVariant>{{kSignalDragInfoRole, QVariant::fromValue(info)}};
    // Overwrites one byte anywhere, so that a length or a type may be damaged as well as the
    // contents. The two integers alone take eight bytes, so there is always a byte to pick.
    if (m_dice.Percent(30))
        payload[m_dice.Between(0, payload.size() - 1)] = static_cast<char>(m_dice.Between(0, 255));

    // The events keep only a pointer to the data, so it has to outlive all three. They are sent
    // synchronously, which makes a local object enough.
    QMimeData data;
    data.setData(kSignalDragFormat, payload);
    const QPoint pos = m_dice.In(pView->viewport()->rect());
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    for (QEvent* pEvent : std::initializer_list<QEvent*>{&enter, &move, &drop})
        QApplication::sendEvent(pView->viewport(), pEvent);
}

void CRandomUser::Answer(QWidget* pModal)
{
    // The dialog stays open on this path, and the responder hands it over again at a later look.
    if (m_dice.Percent(25)) {
        m_wall.Area().DealMenuBarActicon(MENU_UNDO); // so that the view behind rebuilds while this is open
        return;
    }
    if (auto* pMenu = qobject_cast<QMenu*>(pModal))
        return ChooseEntry(pMenu);

    // A file dialog is always cancelled: the test writes no files.
    const QList<QAbstractButton*> buttons = FindUsableButtons(pModal);
    // The check for an empty list has to come before the pick at the end.
    if (qobject_cast<QFileDialog*>(pModal) || buttons.isEmpty() || m_dice.Percent(20)) {
        pModal->close();
        return;
    }
    // The key changes the value or the selection of whatever has the focus, so that the button is
    // not always clicked on an untouched dialog.
    QTest::keyClick(pModal->focusWidget() ? pModal->focusWidget() : pModal, Qt::Key_Down);
    m_dice.Pick(buttons)->click();
}

void CRandomUser::ChooseEntry(QMenu* pMenu)
{
    QList<QAction*> entries;
    CollectEntries(pMenu, entries);
    // Null stands for a menu that is dismissed without a choice.
    QAction* pEntry = entries.isEmpty() || m_dice.Percent(15) ? nullptr : m_dice.Pick(entries);
    // If the chosen action is deleted before its turn comes, Qt discards the call posted to it.
    pMenu->close();
    // Posted, because an entry may open a dialog that this same responder has to answer.
    if (pEntry)
        QMetaObject::invokeMethod(pEntry, &QAction::trigger, Qt::QueuedConnection);
}

void CRandomUser::LetTheHostInterrupt()
{
    if (m_dice.Percent(50))
        m_host.Interrupt();
}

// Looked up anew at each call, because the host may have switched the view or replaced the view
// area since the last one.
QWidget* CRandomUser::GetSurface() const
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        return pPopup;
    return qobject_cast<QWidget*>(m_wall.Area().GetReciver(g_pRuntimeControl->GetCurrentView()));
}

QPoint CRandomUser::Aim()
{
    QWidget* pSurface = GetSurface();
    const auto* pView = qobject_cast<QGraphicsView*>(pSurface);
    // Only items in the visible part count. The list is also empty when the surface is no graphics
    // view, so the return below covers that case and pView is not null after it.
    const QList<QGraphicsItem*> items = pView ? pView->items(pView->viewport()->rect()) : QList<QGraphicsItem*>();
    if (items.isEmpty() || m_dice.Percent(35))
        return pSurface->mapToGlobal(m_dice.In(pSurface->rect()));

    if (g_pRuntimeControl->GetCurrentView() == CUi::VIEW_DYNAMIC)
        return pView->viewport()->mapToGlobal(pView->mapFromScene(PickGamutMarker(m_dice)));

    const QList<QGraphicsItem*> selected = pView->scene()->selectedItems();
    const QGraphicsItem* pItem = m_dice.Pick(!selected.isEmpty() && m_dice.Percent(50) ? selected : items);
    const qreal dMargin = m_dice.Pick({0.0, 10.0}); // a cabinet's face lies that far inside its item
    // With a margin of 10, an item from 0 to 100 gives the edges 10 and 90 and the centre 50.
    const QRectF face = pItem->sceneBoundingRect().adjusted(dMargin, dMargin, -dMargin, -dMargin);
    // The centre is listed twice on each axis. Of the sixteen combinations, four are the middle of
    // the face, four a corner and eight the middle of an edge.
    const QPointF point(m_dice.Pick({face.left(), face.center().x(), face.center().x(), face.right()}),
                        m_dice.Pick({face.top(), face.center().y(), face.center().y(), face.bottom()}));
    const QPoint pos = pView->mapFromScene(point);
    const QRect viewport = pView->viewport()->rect();
    // A selected item may be scrolled out of view, and a large one may have its edge outside; any
    // visible point is taken instead.
    return pView->viewport()->mapToGlobal(viewport.contains(pos) ? pos : m_dice.In(viewport));
}

// Starts from no modifiers, so one held in the last turn goes up unless it is drawn again. The
// three draws are independent, so combinations such as Ctrl+Shift occur too.
void CRandomUser::HoldModifiers()
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, m_dice.Percent(20));
    modifiers.setFlag(Qt::ShiftModifier, m_dice.Percent(10));
    modifiers.setFlag(Qt::AltModifier, m_dice.Percent(10));
    m_desk.SetModifiers(modifiers);
}
