#include "InputsToolBar.h"

CInputsToolBar::CInputsToolBar(QWidget* parent)
    : CBaseToolBar(parent)
{
    InitUi();
    InitLayout();
}
