#include "ToolButton.h"

#include "LiteralText.h"

CToolButton::CToolButton(QWidget* parent)
    : CPureImageBtn(parent)
{
}

void CToolButton::SetText(const QString& strText)
{
    const QKeySequence keys = shortcut(); // setText replaces it with the text's mnemonic
    setText(LiteralText(strText));
    setShortcut(keys);
}
