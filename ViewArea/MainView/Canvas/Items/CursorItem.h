#pragma once

#include "ItemTools.h"

/// The translucent cabinet that stands in for the mouse pointer while cabinets are being added.
class CCursorItem : public QGraphicsRectItem
{
public:
    static constexpr int Type = ITEM_CURSOR;

    explicit CCursorItem(QGraphicsItem* parent = nullptr);

    void SetCursorRect(const QRect& rect);

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }
};
