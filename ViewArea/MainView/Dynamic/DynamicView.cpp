#include "DynamicView.h"

CDynamicView::CDynamicView(QWidget* parent)
    : QGraphicsView(parent)
{
}
