/*
 * Builds the frame of a page, a title above a vertical layout to which derived pages append in
 * order, and sends properties to views. The view's slot is called by name, so its name and
 * argument types are matched at run time, not by the compiler.
 */
#include "PanelPage.h"

#include "ViewArea.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 8;

} // namespace

CPanelPage::CPanelPage(const QString& strTitle, SPanelContext context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_pLayout(new QVBoxLayout(this))
{
    auto* pTitle = new QLabel(strTitle, this);
    pTitle->setObjectName("LabelTitle_12px");
    // The side panel's layout has margins of its own, and a page's would add to them.
    m_pLayout->setContentsMargins({});
    m_pLayout->setSpacing(kSpacing);
    m_pLayout->addWidget(pTitle);
}

void CPanelPage::SendToView(int nViewID, int nProperty, const QVariant& value) const
{
    QMetaObject::invokeMethod(m_context.viewArea.GetReciver(nViewID), "PropertyToView", Q_ARG(int, nProperty),
                              Q_ARG(QVariant, value));
}

void CPanelPage::AddHint(const QString& strText)
{
    auto* pHint = new QLabel(strText, this);
    pHint->setObjectName("HintText");
    pHint->setWordWrap(true);
    m_pLayout->addWidget(pHint);
}
