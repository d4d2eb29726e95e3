#pragma once

#include <QBrush>
#include <QWidget>

/// A part of the colour dialog: a rectangle of gradients in which the mouse drags a marker. Positions run from 0 to 1
/// on both axes.
class CColorField : public QWidget
{
    Q_OBJECT

public:
    CColorField(int nHeight, QWidget* parent);

    /// The layers are painted in order over a chequerboard, each stretched to the field.
    void Show(const QList<QGradient>& layers, QPointF marker);

signals:
    void SignalPicked(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect GetGradientRect() const;
    void Pick(const QMouseEvent* event);

    QList<QGradient> m_layers;
    QPointF m_marker;
};
