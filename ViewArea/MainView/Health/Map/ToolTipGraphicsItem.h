#pragma once

#include <QGraphicsWidget>

/// The tip with a cabinet's readings. It keeps its size at every zoom and leaves the hover to the cabinet below it.
class CToolTipGraphicsItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    CToolTipGraphicsItem();

    /// Repaints only when the text is a new one.
    void SetText(const QString& strText);
    QString GetText() const { return m_strText; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont GetTipFont() const;
    QRectF MeasureText() const;

    QString m_strText;
    QRectF m_bounds;
};
