#include "CanvasView.h"

CCanvasView::CCanvasView(QWidget* parent)
    : QGraphicsView(parent)
{
}
