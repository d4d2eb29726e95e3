#pragma once

#include <QGraphicsRectItem>
#include <QObject>

/// The overlay that frames the selected signals. Its own rectangle is the canvas and is never painted; it takes no
/// mouse input and leaves repainting to the view.
class CInputsSelectBorder : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    explicit CInputsSelectBorder(const QRectF& rect);

    void ClearRects() { m_listRect.clear(); }
    /// In scene coordinates.
    void AddRect(const QRectF& rect) { m_listRect.append(rect); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<QRectF> m_listRect;
};
