#include "OSCMView.h"

COSCMView::COSCMView(QWidget* parent)
    : QGraphicsView(parent)
{
}
