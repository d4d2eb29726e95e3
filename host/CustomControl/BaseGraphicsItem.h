#pragma once

#include "CustomControlExport.h"

#include <QGraphicsItem>
#include <QHash>

/// The handles of a stretchable item, clockwise.
enum EnStretchState
{
    STRETCH_NONE = 0,
    STRETCH_TOP_LEFT = 1,
    STRETCH_TOP = 2,
    STRETCH_TOP_RIGHT = 3,
    STRETCH_RIGHT = 4,
    STRETCH_BOTTOM_RIGHT = 5,
    STRETCH_BOTTOM = 6,
    STRETCH_BOTTOM_LEFT = 7,
    STRETCH_LEFT = 8,
};

/// A rectangular item on whole pixels that the left button moves, along with the rest of the selection, or stretches
/// by its edges and corners. A subclass paints it, and limits and follows the changes through the hooks. The move hooks
/// run for setPos as well.
class CUSTOMCONTROL_EXPORT CBaseGraphicsItem : public QGraphicsItem
{
public:
    CBaseGraphicsItem(int nWidth, int nHeight);

    QRectF boundingRect() const override { return {QPointF(), m_size}; }

    /// The mouse neither moves nor stretches a locked item.
    void SetLock(bool bLock);
    bool GetLock() const { return m_bLock; }
    bool IsStretch() const { return m_bPressed && m_nStretchState != STRETCH_NONE; }
    /// How far the item's top-left and bottom-right corners lie from those of the whole selection.
    void SetSelOffset(QPointF topLeft, QPointF bottomRight);
    /// Gives the handles their usual width on screen at the view's present scale.
    void AdjustArea();
    /// The EnStretchState of the handle under a point in item coordinates.
    int GetState(QPoint pos) const;

    /// The item was stretched, or its size on screen changed.
    virtual void SizeChange() {}

protected:
    virtual void UpdateMouseStyle(int nState);
    /// May snap the dragged edge. Like all hooks, it works in scene pixels.
    virtual void DealStretchAttach(QPoint& /*pt*/, int /*nState*/) {}
    /// Has the last word on the stretched rectangle.
    virtual void LimitStretch(QRect& /*rect*/) {}
    /// True when it changed the proposed position.
    virtual bool LimitMovePos(QPoint& /*pt*/) { return false; }
    virtual void DealPosChange(QPoint /*pos*/) {}
    virtual void DealStretchChange() {}
    /// Limits the dragged edge before it is applied to the rectangle. A right or bottom handle lies just outside it.
    virtual void LimitStretchMinAndMax(QRect& rect, QPoint& pt, int nState);
    /// The edges that a corner handle drags.
    virtual QList<int> GetConnerStretchList(int nState);
    virtual void ReleasePosChange(QPoint /*pos*/) {}
    virtual void ReleaseStretchChange() {}

    /// The horizontal scale of the scene's first view; 1 without one.
    double GetViewScale() const;

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool sceneEvent(QEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    static constexpr int kMinWidth = 32;
    static constexpr int kMinHeight = 32;

    bool m_bStretchEnabled = false;
    int m_nStretchState = STRETCH_NONE; ///< the handle that a press would take, or has taken
    bool m_bPressed = false;
    QPointF m_selOffsetTopLeft;
    QPointF m_selOffsetBottomRight;

private:
    void MoveSelection(QPoint offset);
    void Stretch(QPoint offset);
    void StretchEdge(QRect& rect, QPoint offset, int nEdge);
    void EndGesture();

    QSize m_size;
    bool m_bLock = false;
    double m_dHandleWidth = 0.0; ///< item units
    QRect m_pressRect;
    QHash<const QGraphicsItem*, QPointF> m_moveOrigins; ///< of the items that this one is dragging; keys only compared
};
