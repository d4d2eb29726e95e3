#pragma once

#include "HealthInfoOpManage.h"
#include "Observer.h"

#include <QGraphicsView>

class CDeferredUpdate;
class CHealthGraphicsItem;
class CToolTipGraphicsItem;
class QTimer;

/// The sensor map: every cabinet at its place on the canvas, in the colour of its state in the store's category, with a
/// caption, a legend and a tip that follows the pointer.
class CHealthGraphicsView : public QGraphicsView, public CObserver
{
    Q_OBJECT

public:
    explicit CHealthGraphicsView(QWidget* parent);
    ~CHealthGraphicsView() override;

    /// Rebuilds the cabinets from the store and keeps the zoom.
    void UpdateItems();
    void FitScene();
    /// The hovered cabinet, if it lies under that point of the viewport.
    CHealthGraphicsItem* GetHoverItem(const QPoint& pos) const;
    /// Shows the present readings.
    void Update(int nMessage) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DeleteItems();
    void FollowCursor();
    void HideTipOffCabinets();
    void DropTip();
    bool DropsRepaintOfShow(const QEvent* event, bool bViewport);

    CHealthInfoOpManage m_operations;
    QList<CHealthGraphicsItem*> m_listItem; ///< owned, in the order of the placements
    CToolTipGraphicsItem* const m_pTip;     ///< the scene's
    CHealthGraphicsItem* m_pHoverItem = nullptr;
    QTimer* const m_pTipTimer;
    QTimer* const m_pHideTimer;
    CDeferredUpdate* const m_pItemUpdate;
    QSize m_fittedSize;
    QPoint m_pointerPos; ///< in the viewport, at the last move; asking the window system for it is costly
    /// One flag for the view and one for its viewport.
    struct SShowRequests
    {
        bool bView = false;
        bool bViewport = false;
    };
    bool m_bShownPaintAwaited = false;   ///< no paint yet since the view was last shown
    SShowRequests m_pendingShowRequests; ///< posted by the last show and not yet come
    SShowRequests m_droppedShowRequests; ///< needless after the first paint, until the event loop's next turn
};
