#pragma once

#include "PureImageBtn.h"

/// A toolbar's button: an icon and, in a tool-button style that has one, a text. It is checkable only when made so.
class CUSTOMCONTROL_EXPORT CToolButton : public CPureImageBtn
{
    Q_OBJECT

public:
    explicit CToolButton(QWidget* parent = nullptr);

    /// Shows the text literally and keeps the button's shortcut.
    void SetText(const QString& strText);
    /// Replaces the text, as after a change of language.
    void ChangeText(const QString& strText) { SetText(strText); }
};
