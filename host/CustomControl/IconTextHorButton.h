#pragma once

#include "CustomControlExport.h"

#include <QPushButton>

/// A flat toolbar button with an icon left of its text.
class CUSTOMCONTROL_EXPORT CIconTextHorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CIconTextHorButton(QWidget* parent = nullptr);

    /// When on, the text is elided to the width that the button is given; otherwise the button grows with its text.
    void SetFixWidth(bool bFixWidth);
    void SetIcon(const QString& strPath);
    /// The text is shown literally, so it may be a name that the user typed.
    void SetText(const QString& strText);
    /// The whole text, however much of it is shown.
    QString GetText() const { return m_strText; }
    /// For a press that opens a pop-up: the button then hears neither of the release nor of the mouse leaving it.
    void Release();

signals:
    /// The button was hidden, by itself or with its parent. A pop-up that it opened should go too.
    void SignalHide();

protected:
    bool event(QEvent* event) override;

private:
    void UpdateShownText();
    int GetTextWidth() const;

    QString m_strText;
    bool m_bFixWidth = false;
};
