#include "OnlineView.h"

COnlineView::COnlineView(QWidget* parent)
    : QWidget(parent)
{
}
