#pragma once

#include "ItemTools.h"

class CCabinetItem;

/// One link of a data string: an arrow from one cabinet to the next, with its head in the middle. It owns neither.
class CConnectLineItem : public QGraphicsLineItem
{
public:
    static constexpr int Type = ITEM_CONNECT_LINE;

    CConnectLineItem(CCabinetItem* pStart, CCabinetItem* pEnd, QGraphicsItem* parent = nullptr);

    void SetStartItem(CCabinetItem* pItem) { m_pStartItem = pItem; }
    CCabinetItem* GetStartItem() const { return m_pStartItem; }
    void SetEndItem(CCabinetItem* pItem) { m_pEndItem = pItem; }
    CCabinetItem* GetEndItem() const { return m_pEndItem; }
    void SetColor(const QColor& color) { m_color = color; }
    QColor GetColor() const { return m_color; }

    /// Follows the two cabinets, and hides while either is hidden.
    void UpdatePosition();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    /// Empty when the link is too short for one.
    QPolygonF GetArrowHead() const;
    QLineF GetDrawnLine() const;

    CCabinetItem* m_pStartItem;
    CCabinetItem* m_pEndItem;
    QColor m_color{kStringColor};
};
