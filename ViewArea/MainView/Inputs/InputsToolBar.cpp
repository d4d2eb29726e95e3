/*
 * Fills the base toolbar with an exit button, hides its layers button, and leaves the inputs view
 * on a click or the exit key.
 */
#include "InputsToolBar.h"

#include "IconTextHorButton.h"
#include "InputsExit.h"

#include <QHBoxLayout>

CInputsToolBar::CInputsToolBar(QWidget* parent)
    : CBaseToolBar(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // InitCustomUi creates the exit button, which must exist before the connect below.
    InitUi();
    InitLayout();
    connect(m_pExitBtn, &QAbstractButton::clicked, this, &ExitInputsView);
}

void CInputsToolBar::keyPressEvent(QKeyEvent* event)
{
    if (IsInputsExitKey(*event))
        ExitInputsView();
    CBaseToolBar::keyPressEvent(event);
}

void CInputsToolBar::RetranslateUi()
{
    m_pExitBtn->SetText(tr("Exit"));
}

void CInputsToolBar::InitCustomUi()
{
    m_pLayersBtn->hide();
    m_pExitBtn = new CIconTextHorButton(this);
    m_pExitBtn->SetIcon(":/image/toolbar/exit.svg");
    m_pExitBtn->setFixedHeight(kButtonSize);
    RetranslateUi();
}

void CInputsToolBar::AddCustomWidgets(QHBoxLayout* pLayout)
{
    pLayout->addWidget(m_pExitBtn);
    pLayout->addStretch();
}
