#include "GraphicsScene.h"

CGraphicsScene::CGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    setItemIndexMethod(NoIndex);
}
