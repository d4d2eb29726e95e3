#pragma once

#include "ScaleData.h"

#include <QWidget>

#include <functional>

class CWorkerThread;
struct SRuler;

/// A ruler of the canvas: ticks for the zoom and scroll position, and over them a band for the selection's extent.
class CScaleArea : public QWidget
{
    Q_OBJECT

public:
    explicit CScaleArea(QWidget* parent);
    ~CScaleArea() override;

    bool SetDirection(bool bVertical);
    void Redraw();

signals:
    void UpdatePaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawScale();
    void DrawSelect();
    QPixmap DrawPicture(const std::function<void(QPainter&, const SRuler&)>& paint) const;

    CScaleData m_data;
    CWorkerThread* m_pThread;
    bool m_bVertical = false;
};
