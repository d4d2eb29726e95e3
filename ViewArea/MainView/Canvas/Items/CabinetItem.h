#pragma once

#include "CanvasViewRecords.h"
#include "ItemTools.h"

class CCanvasViewData;
class CConnectLineItem;

enum EnStringPos
{
    STRING_HEAD = 0,
    STRING_INNER = 1,
    STRING_TAIL = 2,
};

/// One cabinet on the canvas. It paints from its own copy of its record, and turns changes of its selection and
/// position into the record and queued edits. The record has to outlive it.
class CCabinetItem : public QGraphicsRectItem
{
public:
    static constexpr int Type = ITEM_CABINET;

    explicit CCabinetItem(QGraphicsItem* parent = nullptr);

    void SetInfo(SCanvasCabinetRecord* pInfo);
    SCanvasCabinetRecord* GetInfo() const { return m_pInfo; }
    /// The record as the item shows it, to be read without the store's lock.
    const SCanvasCabinetRecord& GetShownInfo() const { return m_shown; }
    void UpdateFromInfo();

    void SetStringPos(int nPos);
    int GetStringPos() const { return m_nStringPos; }
    void SetInLine(CConnectLineItem* pLine) { m_pInLine = pLine; }
    CConnectLineItem* GetInLine() const { return m_pInLine; }
    void SetOutLine(CConnectLineItem* pLine) { m_pOutLine = pLine; }
    CConnectLineItem* GetOutLine() const { return m_pOutLine; }
    void UpdateLines() const;

    /// How far the face lies inside the selection's bounds, from their top-left and their bottom-right corner.
    void SetMoveMargins(QPoint ptMin, QPoint ptMax);

    // These three edit the record and leave the item as it is.
    void SetPosition(QPoint pt);
    void MoveBy(int dx, int dy);
    void SetSelected(bool bSelected);

    QPointF GetCenter() const { return sceneBoundingRect().center(); }
    QRectF GetCabinetRect() const { return GetFace(this); }
    /// The face with its pen, in item coordinates.
    QRectF GetOutline() const;
    /// In scene coordinates.
    void SetCabinetRect(const QRect& rect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override { return GetOutline().contains(point); }
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }

protected:
    /// The view drags the selection.
    void mouseMoveEvent(QGraphicsSceneMouseEvent* /*event*/) override {}
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QPoint GetParentOffset() const;
    void UpdateStacking(bool bSelected);
    void UpdateGroupBounds() const;
    void QueuePosition(QPoint pt);

    void DealSelectedChange(bool bSelected);
    QPointF LimitPosition(QPoint pt) const;
    void DealMoved();

    QBrush GetFaceBrush() const;
    void PaintOutsideVideo(QPainter* pPainter) const;
    void PaintStringMarks(QPainter* pPainter, double dScale) const;
    void PaintPortNumber(QPainter* pPainter, double dScale) const;
    void PaintIcons(QPainter* pPainter, double dScale);
    void UpdateIconPos(double dScale);
    void PaintTypeDot(QPainter* pPainter, double dScale) const;

    bool m_bDragCheck = false; ///< since the selection changed, the item has not gone far enough for a drag
    QPoint m_ptDragCheck;      ///< where that is measured from
    bool m_bUpdating = false;
    int m_nStringPos = STRING_INNER;
    int m_nViewMode = VIEW_MODE_EDIT;
    bool m_bShowIndex = false;
    QRectF m_rcIcon;
    QPoint m_ptMinOffset;
    QPoint m_ptMaxOffset;
    CConnectLineItem* m_pInLine = nullptr;
    CConnectLineItem* m_pOutLine = nullptr;
    SCanvasCabinetRecord* m_pInfo = nullptr;
    SCanvasCabinetRecord m_shown;
    CCanvasViewData* const m_pData;
};
