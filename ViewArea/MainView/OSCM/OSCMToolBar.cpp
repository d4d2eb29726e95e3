#include "OSCMToolBar.h"

COSCMToolBar::COSCMToolBar(QWidget* parent)
    : CBaseToolBar(parent)
{
    InitUi();
    InitLayout();
}
