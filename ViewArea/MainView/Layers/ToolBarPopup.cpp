/*
 * Gives toolbar pop-ups their window style, width and closing behaviour, while a subclass fills
 * them through CreateStrip and Stack and supplies the texts in RetranslateUi, which a language
 * change calls again.
 */
#include "ToolBarPopup.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kStripHeight = 31;

} // namespace

CToolBarPopup::CToolBarPopup(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ToolbarProperty");
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFixedWidth(kWidth);
}

QLabel* CToolBarPopup::CreateStrip()
{
    auto* pLabel = new QLabel(this);
    pLabel->setObjectName("LabelTitle_12px_Space");
    pLabel->setFixedSize(kInnerWidth, kStripHeight);
    return pLabel;
}

void CToolBarPopup::Stack(std::initializer_list<QWidget*> widgets)
{
    auto* pLayout = new QVBoxLayout(this);
    // Leaves one pixel free on each side, so a strip of 278 fits a pop-up of 280.
    pLayout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    pLayout->setSpacing(0);
    for (QWidget* pWidget : widgets)
        pLayout->addWidget(pWidget);
}

void CToolBarPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void CToolBarPopup::mousePressEvent(QMouseEvent* event)
{
    // Replayed, a closing press on the toolbar's button would open the pop-up again.
    setAttribute(Qt::WA_NoMouseReplay);
    // The base handler closes a pop-up on a press outside it, so the attribute has to be set
    // before this call.
    QDialog::mousePressEvent(event);
}
