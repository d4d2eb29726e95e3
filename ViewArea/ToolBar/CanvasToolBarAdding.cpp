/*
 * Enters and leaves the mode in which cabinets are placed on the canvas. StartAdding settles the
 * cabinet type and size, sets the operating mode and marks the current output port; ExitAdding and
 * EscapeAdding both undo the mode, the property page, the tip and the port. A step added to
 * StartAdding that lasts beyond the call needs its counterpart in both.
 */
#include "CanvasToolBar.h"

#include "Controls.h"
#include "PropertyPages.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

/// The type that the connected receivers report, when the library has it; otherwise the library's first.
SCabinetParam ProposeType(SCabinetParam param, const QList<SCabinetParam>& library)
{
    // If type 7 is reported, a library of {3, 7} gives 7 and one of {3, 5} gives 3. With nothing
    // reported the first entry is taken.
    QList<int> reported;
    g_pReceiverControl->GetReceiverCabinetTypes(reported);
    if (!reported.isEmpty())
        param = g_pCabinetLibControl->GetCabinetParam(reported.first());

    if (library.isEmpty())
        return param.nType == 0 ? param : SCabinetParam();
    const auto isSameType = [&](const SCabinetParam& entry) { return entry.nType == param.nType; };
    return param.nType != 0 && std::any_of(library.cbegin(), library.cend(), isSameType) ? param : library.first();
}

void ChooseAddType()
{
    SCabinetParam param = g_pRuntimeControl->GetAddCabinetParam();
    QList<SCabinetParam> library;
    g_pCabinetLibControl->GetCabinetParamList(library);

    // A chosen type is kept while the library has entries. With an empty library it is dropped for
    // a default SCabinetParam.
    if (param.nType == 0 || library.isEmpty()) {
        param = param.nType == 0 ? ProposeType(param, library) : SCabinetParam();
        g_pRuntimeControl->SetAddCabinetType(param.nType);
    }
    g_pRuntimeControl->SetAddCabinetSize({param.nWidth, param.nHeight});
}

} // namespace

void CCanvasToolBar::StartAdding()
{
    ChooseAddType();
    g_pRuntimeControl->SetOperateMode(OPERATE_MODE_ADD);
    RefreshToolState();
    // Has to follow RefreshToolState, which moves the focus to the Layers button while its pop-up
    // is open.
    setFocus(Qt::OtherFocusReason); // so that Escape arrives here
    ShowPropertyPages({PROPERTY_ADD_CABINET});
    emit ShowCanvasTip(CUi::TIP_ADD_CABINET);
    g_pCabinetControl->ClearSelection();
    g_pOutputPortControl->SetAddCabinetPort(g_pRuntimeControl->GetCurrentOutputPort(), true);
}

void CCanvasToolBar::ExitAdding()
{
    g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
    g_pCabinetControl->ClearSelection();
    RefreshToolState();
    ShowPropertyPages({});
    emit ShowCanvasTip(CUi::TIP_CANVAS);
    g_pOutputPortControl->SetAddCabinetPort(kNoPort, false);
}

/// Unlike Exit, it leaves the refresh to the worker. The canvas tells the host of its new tip.
void CCanvasToolBar::EscapeAdding()
{
    g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
    g_pCabinetControl->ClearSelection();
    ShowPropertyPages({});
    emit ShowCanvasTip(CUi::TIP_CANVAS);
    g_pOutputPortControl->SetAddCabinetPort(kNoPort, false);
}

void CCanvasToolBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && g_pRuntimeControl->GetOperateMode() == OPERATE_MODE_ADD)
        EscapeAdding();
    // Passed on in every case, so Escape can still reach the parent widget after it has ended the
    // adding.
    QWidget::keyPressEvent(event);
}
