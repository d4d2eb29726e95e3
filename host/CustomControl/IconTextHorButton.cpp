/*
 * Keeps the whole text in m_strText and derives what the button shows from it. UpdateShownText
 * therefore runs after each change of text, icon or mode and, with a fixed width, of size, font or
 * style.
 */
#include "IconTextHorButton.h"

#include "LiteralText.h"

#include <QEvent>
#include <QStyleOptionButton>

namespace {

constexpr int kHeight = 28;
constexpr QSize kIconSize(16, 16);
constexpr int kIconSpacing = 4; // what Qt's styles leave between a button's icon and its text

} // namespace

CIconTextHorButton::CIconTextHorButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(kHeight);
    setIconSize(kIconSize);
}

void CIconTextHorButton::SetFixWidth(bool bFixWidth)
{
    m_bFixWidth = bFixWidth;
    UpdateShownText();
}

void CIconTextHorButton::SetIcon(const QString& strPath)
{
    setIcon(QIcon(strPath));
    UpdateShownText();
}

void CIconTextHorButton::SetText(const QString& strText)
{
    m_strText = strText;
    UpdateShownText();
}

void CIconTextHorButton::Release()
{
    // Clears the hover and pressed states by hand, as the mouse events that normally do so will
    // not arrive.
    setAttribute(Qt::WA_UnderMouse, false);
    setDown(false);
}

bool CIconTextHorButton::event(QEvent* event)
{
    // The base class goes first, so that the text is measured after it has dealt with the change.
    const bool bHandled = QPushButton::event(event);
    switch (event->type()) {
    case QEvent::Hide:
        emit SignalHide();
        break;
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (m_bFixWidth)
            UpdateShownText();
        break;
    default:
        break;
    }
    return bHandled;
}

void CIconTextHorButton::UpdateShownText()
{
    setText(LiteralText(m_bFixWidth ? fontMetrics().elidedText(m_strText, Qt::ElideRight, GetTextWidth()) : m_strText));
}

int CIconTextHorButton::GetTextWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int nContents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    // With contents 100 wide and a 16 pixel icon, 100 - 16 - 4 = 80 pixels remain for the text.
    return icon().isNull() ? nContents : nContents - iconSize().width() - kIconSpacing;
}
