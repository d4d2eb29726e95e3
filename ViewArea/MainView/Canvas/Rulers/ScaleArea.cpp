#include "ScaleArea.h"

CScaleArea::CScaleArea(QWidget* parent)
    : QWidget(parent)
{
}
