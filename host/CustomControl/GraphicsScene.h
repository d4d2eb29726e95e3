#pragma once

#include "CustomControlExport.h"

#include <QGraphicsScene>

/// A scene of a few, often moving items, one of which is the canvas that bounds the others.
class CUSTOMCONTROL_EXPORT CGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CGraphicsScene(QObject* parent = nullptr);

    /// The item is added to the scene like any other and has to outlive those that it bounds.
    void SetCanvasItem(QGraphicsItem* pItem) { m_pCanvasItem = pItem; }
    QGraphicsItem* GetCanvasItem() const { return m_pCanvasItem; }
    /// Every item, the hidden ones too, by z value and then by stacking order, the topmost first.
    QList<QGraphicsItem*> GetItemsTopmostFirst() const;

private:
    QGraphicsItem* m_pCanvasItem = nullptr;
};
