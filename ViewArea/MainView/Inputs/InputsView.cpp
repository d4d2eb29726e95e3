#include "InputsView.h"

CInputsView::CInputsView(QWidget* parent)
    : QGraphicsView(parent)
{
}
