#include "HealthMainView.h"

CHealthMainView::CHealthMainView(QWidget* parent)
    : QWidget(parent)
{
}
