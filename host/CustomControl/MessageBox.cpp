/*
 * Runs a modal box and returns the way it was closed as one button value. The three static
 * functions differ only in the icon that they hand to Ask, which builds the box, blocks in its
 * event loop and deletes it before returning. A click ends that loop through done() with the
 * button's own enum value, so the dialog's result code is the answer. QDialog::Rejected, which no
 * button sends, is translated by GetEscapeAnswer.
 */
#include "MessageBox.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kMargin = 20;
constexpr int kSpacing = 16;
constexpr int kButtonSpacing = 8;
constexpr int kIconSize = 32;
constexpr int kTextWidth = 320;
constexpr QSize kMinButtonSize(80, 28);

struct SButtonRow
{
    CMessageBox::StandardButton button;
    const char* pText;
};

// The order here is the order in the row, however the caller combines the flags. The texts are
// only marked for translation; CreateButtonRow passes them to tr(), so the context has to stay the
// name of the class.
constexpr SButtonRow kButtons[] = {
    {CMessageBox::BUTTON_OK, QT_TRANSLATE_NOOP("CMessageBox", "OK")},
    {CMessageBox::BUTTON_YES, QT_TRANSLATE_NOOP("CMessageBox", "Yes")},
    {CMessageBox::BUTTON_NO, QT_TRANSLATE_NOOP("CMessageBox", "No")},
    {CMessageBox::BUTTON_CANCEL, QT_TRANSLATE_NOOP("CMessageBox", "Cancel")},
};

// With Yes and No the result is BUTTON_NO. With OK alone it is BUTTON_CANCEL, which that box does
// not show, so a caller should test for the confirming answer.
CMessageBox::StandardButton GetEscapeAnswer(CMessageBox::StandardButtons buttons)
{
    const bool bOnlyNo = buttons.testFlag(CMessageBox::BUTTON_NO) && !buttons.testFlag(CMessageBox::BUTTON_CANCEL);
    return bOnlyNo ? CMessageBox::BUTTON_NO : CMessageBox::BUTTON_CANCEL;
}

} // namespace

CMessageBox::StandardButton CMessageBox::question(QWidget* parent, const QString& strTitle, const QString& strText,
                                                  StandardButtons buttons, StandardButton defaultButton)
{
    return Ask(parent, ":/image/control/message/question.svg", strTitle, strText, buttons, defaultButton);
}

CMessageBox::StandardButton CMessageBox::information(QWidget* parent, const QString& strTitle, const QString& strText,
                                                     StandardButtons buttons, StandardButton defaultButton)
{
    return Ask(parent, ":/image/control/message/information.svg", strTitle, strText, buttons, defaultButton);
}

CMessageBox::StandardButton CMessageBox::warning(QWidget* parent, const QString& strTitle, const QString& strText,
                                                 StandardButtons buttons, StandardButton defaultButton)
{
    return Ask(parent, ":/image/control/message/warning.svg", strTitle, strText, buttons, defaultButton);
}

QString CMessageBox::GetText() const
{
    return m_pTextLabel->text();
}

CMessageBox::CMessageBox(QWidget* parent, const QString& strIconPath, const QString& strText, StandardButtons buttons,
                         StandardButton defaultButton)
    : QDialog(parent)
    , m_pTextLabel(new QLabel(this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pTextLabel->setTextFormat(Qt::PlainText); // messages quote names that the user typed
    m_pTextLabel->setText(strText);
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setMinimumWidth(kTextWidth);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->setSpacing(kSpacing);
    // Ties the box to its layout's size hint: the user cannot resize it, and it makes room by
    // itself for the title that BecomePopup may insert later.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addLayout(CreateMessageRow(strIconPath));
    pLayout->addLayout(CreateButtonRow(buttons, defaultButton));
}

CMessageBox::StandardButton CMessageBox::Ask(QWidget* parent, const QString& strIconPath, const QString& strTitle,
                                             const QString& strText, StandardButtons buttons,
                                             StandardButton defaultButton)
{
    // Not on the stack: a parent that is destroyed while the box is open deletes it.
    const QPointer<CMessageBox> pBox = new CMessageBox(parent, strIconPath, strText, buttons, defaultButton);
    pBox->setWindowTitle(strTitle);
    // Qt closes the open pop-ups when a modal window shows, and an open pop-up takes all the input. Asked from a
    // pop-up, the box is one itself, stacked on the asking one, which therefore stays open on the answer's result.
    if (parent && parent->window()->windowType() == Qt::Popup)
        pBox->BecomePopup(strTitle);
    // If the parent is destroyed during this nested event loop, exec() returns Rejected, pBox has
    // turned null and the delete does nothing, so the caller still gets the escape answer.
    const int nResult = pBox->exec();
    delete pBox;
    // Rejected is 0 and no row of kButtons has that value, so a click is never mistaken for Esc.
    return nResult == QDialog::Rejected ? GetEscapeAnswer(buttons) : static_cast<StandardButton>(nResult);
}

/// A pop-up has no title bar, so the title heads the box, inside the frame that the style sheet gives it.
void CMessageBox::BecomePopup(const QString& strTitle)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setObjectName("MessageBoxPopup");
    auto* pTitleLabel = new QLabel(this);
    pTitleLabel->setObjectName("LabelTitle_12px");
    pTitleLabel->setTextFormat(Qt::PlainText);
    pTitleLabel->setText(strTitle);
    // The constructor installed a QVBoxLayout, so the cast holds; index 0 is above the message
    // row.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, pTitleLabel);
}

// The row has no parent yet; the constructor's addLayout takes ownership of it. Without an icon
// file the text gets the whole width.
QLayout* CMessageBox::CreateMessageRow(const QString& strIconPath)
{
    auto* pRow = new QHBoxLayout;
    if (QFile::exists(strIconPath)) { // the icons are the host's resources
        auto* pIconLabel = new QLabel(this);
        pIconLabel->setPixmap(QIcon(strIconPath).pixmap(kIconSize));
        pRow->addWidget(pIconLabel, 0, Qt::AlignTop);
    }
    pRow->addWidget(m_pTextLabel, 1);
    return pRow;
}

QLayout* CMessageBox::CreateButtonRow(StandardButtons buttons, StandardButton defaultButton)
{
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(kButtonSpacing);
    pRow->addStretch();
    for (const SButtonRow& row : kButtons) {
        if (!buttons.testFlag(row.button))
            continue;
        auto* pButton = new QPushButton(tr(row.pText), this);
        pButton->setMinimumSize(kMinButtonSize);
        connect(pButton, &QPushButton::clicked, this, [this, answer = row.button] { done(answer); });
        // A default that the box does not offer matches no row, which leaves the choice to Qt.
        if (row.button == defaultButton) {
            pButton->setDefault(true);
            pButton->setFocus();
        }
        m_mapButtons.insert(row.button, pButton);
        pRow->addWidget(pButton);
    }
    return pRow;
}
