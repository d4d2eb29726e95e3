#include "DynamicToolBar.h"

CDynamicToolBar::CDynamicToolBar(QWidget* parent)
    : CBaseToolBar(parent)
{
    InitUi();
    InitLayout();
}
