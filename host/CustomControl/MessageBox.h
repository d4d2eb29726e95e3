#pragma once

#include "CustomControlExport.h"

#include <QDialog>
#include <QMap>

class QAbstractButton;
class QLabel;
class QLayout;

/// A modal box with an icon, a plain text and a row of buttons. Esc or closing it never confirms: the answer is then
/// BUTTON_NO when the box offers No and no Cancel, and BUTTON_CANCEL otherwise. Asked from a pop-up, the box is a
/// pop-up itself, headed by its title, so that a press outside it declines.
class CUSTOMCONTROL_EXPORT CMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum StandardButton
    {
        BUTTON_NONE = 0,
        BUTTON_OK = 1,
        BUTTON_YES = 2,
        BUTTON_NO = 4,
        BUTTON_CANCEL = 8,
    };
    Q_ENUM(StandardButton)
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    static StandardButton question(QWidget* parent, const QString& strTitle, const QString& strText,
                                   StandardButtons buttons = {BUTTON_YES, BUTTON_NO},
                                   StandardButton defaultButton = BUTTON_NO);
    static StandardButton information(QWidget* parent, const QString& strTitle, const QString& strText,
                                      StandardButtons buttons = BUTTON_OK, StandardButton defaultButton = BUTTON_OK);
    static StandardButton warning(QWidget* parent, const QString& strTitle, const QString& strText,
                                  StandardButtons buttons = BUTTON_OK, StandardButton defaultButton = BUTTON_OK);

    /// Null for a button that the box does not offer.
    QAbstractButton* GetButton(StandardButton button) const { return m_mapButtons.value(button); }
    QString GetText() const;

private:
    CMessageBox(QWidget* parent, const QString& strIconPath, const QString& strText, StandardButtons buttons,
                StandardButton defaultButton);

    static StandardButton Ask(QWidget* parent, const QString& strIconPath, const QString& strTitle,
                              const QString& strText, StandardButtons buttons, StandardButton defaultButton);
    void BecomePopup(const QString& strTitle);
    QLayout* CreateMessageRow(const QString& strIconPath);
    QLayout* CreateButtonRow(StandardButtons buttons, StandardButton defaultButton);

    QLabel* m_pTextLabel;
    QMap<StandardButton, QAbstractButton*> m_mapButtons;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CMessageBox::StandardButtons)
