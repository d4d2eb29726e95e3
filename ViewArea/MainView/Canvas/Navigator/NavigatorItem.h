#pragma once

#include "NavigatorPicture.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

class CCanvasViewData;

/// The overview in the canvas's corner: a thumbnail and a rectangle for the part that the view shows, which the mouse
/// moves. The thumbnail is drawn off the GUI thread from a copy, ten times a second at most and only when it changed.
class CNavigatorItem : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigatorItem(QWidget* parent);

    void SetViewSize(int nWidth, int nHeight) { m_szView = {nWidth, nHeight}; }

public slots:
    void Refresh();

signals:
    /// The store holds a new scroll position.
    void UpdateViewPos();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ScheduleRefresh();
    void CalcNavigator();
    QRect CalcViewRect() const;
    void MoveViewTo(QPoint pt);
    void UpdateCursorShape(QPoint pt);
    void EndPress();

    CCanvasViewData* const m_pData;
    SNavigatorScene m_scene; ///< from the canvas's top-left corner
    QPoint m_ptCanvas;       ///< that corner in the scene, right of the scene's own in rear edit
    QImage m_imgThumb;
    QRect m_rcView;
    QSize m_szView{0, 0};
    bool m_bRefresh = false; ///< asked for and not yet served
    bool m_bPause = false;   ///< a button is down
    bool m_bDragging = false;
    QTimer m_throttle;
    QFutureWatcher<QImage> m_drawing;
    QThreadPool m_pool; ///< its own, because Qt's image conversions wait for the global one
};
