/*
 * Shows an icon label and a text label in place of the button's own content, and fits the button's
 * width to them whenever SetItem changes the item.
 */
#include "SpecialPushButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace {

constexpr int kHeight = 28;
constexpr QSize kIconSize{18, 18};
constexpr int kGap = 4;
constexpr char kTextStyle[] =
    "QLabel{font-size: 12px; font-style: normal; font-weight: 400; line-height: 16px; letter-spacing: 0px;}";

} // namespace

CSpecialPushButton::CSpecialPushButton(QWidget* parent)
    : QPushButton(parent)
    , m_pIconLabel(new QLabel(this))
    , m_pTextLabel(new QLabel(this))
{
    setObjectName("ToolbarPushButton");
    setFixedHeight(kHeight);
    m_pIconLabel->setFixedSize(kIconSize);
    m_pTextLabel->setStyleSheet(kTextStyle);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(kGap, 0, kGap, 0);
    pLayout->setSpacing(kGap);
    pLayout->addWidget(m_pIconLabel);
    pLayout->addWidget(m_pTextLabel);
}

void CSpecialPushButton::SetItem(int nIndex, const QString& strIconPath, const QString& strText)
{
    m_nIndex = nIndex;
    m_pIconLabel->setPixmap(QPixmap(strIconPath));
    m_pTextLabel->setText(strText);
    UpdateLayout();
}

void CSpecialPushButton::hideEvent(QHideEvent* event)
{
    // The menu is a popup window of its own and would stay open without its button. menu() is null
    // while none is set.
    if (menu() && menu()->isVisible())
        menu()->hide();
    QPushButton::hideEvent(event);
}

void CSpecialPushButton::UpdateLayout()
{
    // Drops the cached sizes, so that the width comes from the new text. A text label 50 wide
    // gives 4 + 18 + 4 + 50 + 4 = 80.
    layout()->invalidate();
    setFixedWidth(layout()->minimumSize().width());
}
