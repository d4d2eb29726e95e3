#pragma once

#include "CanvasViewRecords.h"
#include "ItemTools.h"

#include <optional>

class CCabinetItem;
class CCanvasViewData;

/// A group's frame and name, with its cabinets as children. Its own type keeps Qt from treating it as one unit, so the
/// cabinets can still be selected singly. The record has to outlive it.
class CCabinetGroupItem : public QGraphicsItemGroup
{
public:
    static constexpr int Type = ITEM_CABINET_GROUP;

    explicit CCabinetGroupItem(QGraphicsItem* parent = nullptr);

    void SetInfo(SCanvasGroupRecord* pInfo);
    SCanvasGroupRecord* GetInfo() const { return m_pInfo; }
    /// The record as the item shows it, to be read without the store's lock.
    const SCanvasGroupRecord& GetShownInfo() const { return m_shown; }
    /// Goes back to the scene's origin, so the cabinets have to be updated next.
    void UpdateFromInfo();
    void UpdateFlags();
    void UpdateLockState();
    bool IsLocked() const { return m_shown.m_bLocked || m_bHasLocked; }

    void SetSelected(bool bSelected);
    void SetVisible(bool bVisible);
    void SetInfoPos(QPoint pt);
    void SetMoveMargins(QPoint ptMin, QPoint ptMax);

    /// While the group is at the scene's origin. It stacks as its first cabinet does.
    void AddCabinet(CCabinetItem* pCabinet);
    QList<CCabinetItem*> GetCabinets() const;
    /// Moves the cabinets' records; the items stay.
    void MoveBy(int dx, int dy) const;
    static void SelectChildren(CCabinetGroupItem* pGroup, bool bSelected);
    /// Writes the places of the group and its cabinets into their records.
    static void UpdateChildPos(CCabinetGroupItem* pGroup);

    /// The outline of the cabinets' faces.
    QRectF GetGroupRect() const;
    /// A cabinet has moved within the group, or changed its size.
    void InvalidateBounds();

    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }

protected:
    /// The view drags the selection.
    void mouseMoveEvent(QGraphicsSceneMouseEvent* /*event*/) override {}
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void DealSelectedChange(bool bSelected);
    QPointF LimitPosition(QPoint pt) const;

    QPoint m_ptMinOffset;
    QPoint m_ptMaxOffset;
    bool m_bShowName = false;
    bool m_bHasLocked = false; ///< one of its cabinets is locked
    bool m_bHasCabinets = false;
    bool m_bUpdating = false;
    mutable std::optional<QRectF> m_rcBounds;
    SCanvasGroupRecord* m_pInfo = nullptr;
    SCanvasGroupRecord m_shown;
    CCanvasViewData* const m_pData;
};
