#pragma once

#include "ItemTools.h"

/// The canvas's dotted grid. It keeps no list of dots: a paint works out those of the exposed part, at most one for
/// each screen pixel, so neither the size of the canvas nor the spacing matters.
class CGridItem : public QGraphicsRectItem
{
public:
    static constexpr int Type = ITEM_GRID;

    explicit CGridItem(QGraphicsItem* parent = nullptr);

    void SetRect(const QRect& rect) { setRect(rect); }
    void SetSpacing(int nSpacing) { m_nSpacing = nSpacing; }
    void SetColor(const QColor& color) { m_color = color; }
    void Refresh() { update(); }

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }

private:
    /// Along one axis, the screen pixels that hold a dot, in ascending order; dFrom and dTo are item coordinates.
    QVector<int> CalcGridPoints(double dFrom, double dTo, double dScale, double dOffset) const;

    int m_nSpacing = 20;
    QColor m_color;
};
