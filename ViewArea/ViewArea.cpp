#include "ViewArea.h"

#include "CanvasCommands.h"
#include "History.h"
#include "RuntimeControl.h"
#include "ViewAreaManage.h"

CViewArea::CViewArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("ViewArea");
    m_pManage = new CViewAreaManage(this);
}

CViewArea::~CViewArea()
{
    // The manager takes the views down, which needs this widget and its layout still whole.
    delete m_pManage;
}

void CViewArea::SetView(CUi::EnViewID viewID)
{
    m_pManage->ChangeView(viewID);
}

QObject* CViewArea::GetSender()
{
    return m_pManage->GetSender();
}

QObject* CViewArea::GetReciver(int nViewID)
{
    return m_pManage->GetReciver(nViewID);
}

QObject* CViewArea::GetToolBar(int nToolBarID)
{
    return m_pManage->GetToolBar(nToolBarID);
}

void CViewArea::DealMenuBarActicon(int nAction)
{
    EndOpenEdit(); // also while another view is current: a held gamut marker is the edit before this one
    const int nView = g_pRuntimeControl->GetCurrentView();
    if (nView == CUi::VIEW_CANVAS) {
        emit m_pManage->DealMenuBarSignal(nAction);
    } else if (nView == CUi::VIEW_DYNAMIC && (nAction == MENU_UNDO || nAction == MENU_REDO)) {
        // The colour gamut view records its own steps, and its toolbar steps back through them the same way.
        nAction == MENU_UNDO ? UndoOperation() : RedoOperation();
    }
}
