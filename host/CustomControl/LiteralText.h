#pragma once

#include <QString>

/// The text for a button or a menu entry that shows every '&' instead of taking it for a mnemonic.
inline QString LiteralText(QString strText)
{
    return strText.replace(QLatin1Char('&'), QLatin1String("&&"));
}
