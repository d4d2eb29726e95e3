#pragma once

#include <QGraphicsItem>

/// The grid and the axis labels behind the chromaticity diagram: x from 0 to 0.8 and y from 0 to 0.9.
class CCoordPathItem : public QGraphicsItem
{
public:
    CCoordPathItem(QGraphicsItem* parent, int nWidth, int nHeight);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void AddRows(const QFont& font);
    void AddColumns(const QFont& font);
    /// Adds a labelled line and, unless it is the last, the finer lines up to the next one.
    void AddLines(const QLineF& line, QPointF direction, bool bLast);

    const int m_nWidth;
    const int m_nHeight;
    const float m_fStep; ///< between two labelled lines; a whole number of pixels
    const float m_fMinorStep;
    QPainterPath m_pathText;
    QPainterPath m_pathMajor;
    QPainterPath m_pathMinor;
};
