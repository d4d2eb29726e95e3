/*
 * Builds a button whose caption and count are two child labels in place of the button's own text,
 * so that each takes its own font and colour. The constructor lays them out and ties the toggled
 * signal to UpdateTextStyle; each setter changes one label and leaves the other as it is.
 */
#include "HealthPushButton.h"

#include "WidgetTools.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr QSize kTextSize{40, 16};
constexpr int kBadgeSize = 14;
constexpr int kBadgeGap = 5;

constexpr char kBadgeStyle[] =
    "QLabel{background-color:#FF2517; font-size: 9px; font-weight: bold;line-height: 11px; color:white}";
constexpr char kCheckedTextStyle[] = "QLabel{color: white; font-size: 12px; font-style: normal;font-weight: "
                                     "bold;line-height: 16px;letter-spacing: 0px;}";
constexpr char kTextStyle[] =
    "QLabel{color: #BABEC4; font-size: 12px; font-style: normal;line-height: 16px; letter-spacing: 0px;}";

} // namespace

CHealthPushButton::CHealthPushButton(QWidget* parent)
    : QPushButton(parent)
    , m_pTextLabel(new QLabel(tr("Health"), this))
    , m_pCountLabel(new QLabel(this))
{
    setObjectName("ToolbarPushButton");

    m_pTextLabel->setFixedSize(kTextSize);
    // A minimum rather than a fixed width: a short number keeps the badge at 14 by 14, and a
    // longer one widens it.
    m_pCountLabel->setMinimumWidth(kBadgeSize);
    m_pCountLabel->setFixedHeight(kBadgeSize);
    m_pCountLabel->setStyleSheet(kBadgeStyle);
    // SetCount does not show the badge, so it stays hidden until SetBadgeVisible(true).
    m_pCountLabel->hide();
    for (QLabel* pLabel : {m_pTextLabel, m_pCountLabel}) {
        pLabel->setAlignment(Qt::AlignCenter);
        // The labels lie over the button and would otherwise be the widgets under the cursor.
        pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addStretch(1);
    pLayout->addWidget(m_pTextLabel);
    pLayout->addSpacing(kBadgeGap);
    pLayout->addWidget(m_pCountLabel);
    pLayout->addStretch(1);

    connect(this, &QAbstractButton::toggled, this, &CHealthPushButton::UpdateTextStyle);
}

void CHealthPushButton::SetText(const QString& strText)
{
    m_pTextLabel->setText(strText);
}

void CHealthPushButton::SetCount(int nCount)
{
    m_pCountLabel->setNum(nCount);
}

void CHealthPushButton::SetBadgeVisible(bool bVisible)
{
    m_pCountLabel->setVisible(bVisible);
}

void CHealthPushButton::UpdateTextStyle(bool bChecked)
{
    m_pTextLabel->setStyleSheet(bChecked ? kCheckedTextStyle : kTextStyle);
    Repolish(m_pTextLabel);
}
