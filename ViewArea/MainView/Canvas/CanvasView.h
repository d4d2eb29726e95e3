#pragma once

#include "CanvasViewRecords.h"
#include "UiTypes.h"

#include <QGraphicsView>

class CActiveAreaItem;
class CBackgroundItem;
class CCabinetGroupItem;
class CCabinetItem;
class CCanvasDataSendThread;
class CCanvasViewData;
class CConnectLineItem;
class CCursorItem;
class CGridItem;
class CNavigatorItem;
class CWorkerThread;

/// The canvas editor. It shows the store's records as items and turns gestures and commands into edits of the store and
/// the controls. Each concern has a source file of its own, and the members are grouped the same way.
class CCanvasView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CCanvasView(QWidget* parent);
    ~CCanvasView() override;

signals:
    void UpdateNavigator();
    void NotifyOSCMUpdateCabinate();

public slots:
    void UpdateViewScale();
    void UpdateCanvas();
    void UpdateActiveArea();
    void UpdateBackgroupImage();
    void UpdateGrid();
    /// Builds all cabinet, group and line items anew.
    void UpdateCabinetItem(bool bRepaint = false);
    /// Lets the existing items copy their records again.
    void UpdateCabinetInfo();
    void UpdateToggleNavigator();

private slots:
    void ScrollMoved();
    /// With bKeep, property pages that the user is looking at stay.
    void ItemChanged(bool bKeep = false);
    void SelectChanged();
    void ShowCanvasTip(CUi::EnCanvasTip tip);
    void DealMenuBarSignal(int nCode);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // CanvasView.cpp
    void InitView();
    void InitItems();
    void StartWorkers();
    void PlaceNavigator();
    void ShowModeTip();

    CCanvasViewData* const m_pData;
    CWorkerThread* m_pThread = nullptr;
    CWorkerThread* m_pSendThread = nullptr;
    CCanvasDataSendThread* m_pSendWorker = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    QGraphicsRectItem* m_pCanvasRectItem = nullptr;
    CBackgroundItem* m_pBackgroundItem = nullptr;
    CActiveAreaItem* m_pActiveAreaItem = nullptr;
    CGridItem* m_pGridItem = nullptr;
    CCursorItem* m_pCursorItem = nullptr;
    CNavigatorItem* m_pNavigator = nullptr;

    // CanvasViewItems.cpp
    /// Has to come before any record is deleted.
    void DeleteItems();
    void CreateItems();
    void CreateLines(const QMap<int, CCabinetItem*>& string);
    void AnnounceItems();

    QList<CCabinetItem*> m_listCabinetItem;
    QList<CCabinetGroupItem*> m_listGroupItem;
    QList<CConnectLineItem*> m_listLineItem;
    bool m_bItemUpdating = false; ///< many items are changing; the selection is looked at once, afterwards

    // CanvasViewZoom.cpp
    void ZoomByMenu(int nCode);
    void ZoomBy(double dFactor);
    void ZoomFromOrigin(float fScale);
    void ZoomToFit();
    void ZoomToSelection();
    void StoreViewPosition();

    bool m_bApplyingView = false; ///< the scroll bars are following the store
    bool m_bScrollReady = false;  ///< they have moved since the view was shown

    // CanvasViewPainting.cpp
    void PaintHeatLegend(QPainter& painter) const;

    // CanvasViewSelection.cpp
    static QList<int> GetSelectionPages(bool bWithCabinets);
};
