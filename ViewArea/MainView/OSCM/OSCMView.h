#pragma once

#include "CabinetFinder.h"
#include "OSCMSelection.h"
#include "Observer.h"

#include <QGraphicsView>

/// On-screen colour management: shows the wall's cabinets and lets the user select seams, modules or panels. The host
/// makes the adjustments that the keys ask for. It has no worker; the canvas store tells it of a new selection mode,
/// and the canvas view of changed cabinets.
class COSCMView : public QGraphicsView, public CObserver
{
    Q_OBJECT

public:
    explicit COSCMView(QWidget* parent);
    ~COSCMView() override;

    /// The selection mode changed.
    void Update(int nMessage) override;
    /// Searches the visible cabinets; see CCabinetFinder.
    int FindSeamAt(QPointF scenePos, SLineInfo& first, SLineInfo& second) const;
    /// Builds the cabinets anew, which drops the selection.
    void RebuildCabinets();

signals:
    /// V is held, or no longer.
    void ShowVideo(bool bOn);

public slots:
    /// Follows the canvas store. The selection survives for as long as every seam stays what and where it was, so that
    /// a receiver card coming or going does not interrupt an adjustment.
    void UpdateCabinate();
    /// For the host: moves the selected seams as the arrow key with that code does.
    void PropertyToView(int nProperty, const QVariant& value);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    /// What a click would select: up to two seams, or a module or panel.
    struct SHover
    {
        QPointF scenePos;
        std::vector<SLineInfo> seams;
        QRect rect;
    };

    void InitScene();
    void RetranslateUi();
    void UpdateSceneRect();
    void ClearSelection();
    /// Adds what the mode offers wholly inside the area, or everywhere.
    void SelectWithin(const std::optional<QRectF>& area);
    std::vector<SLineInfo> FindSeamsAt(QPointF scenePos) const;

    // OSCMViewMouse.cpp
    void HoverAt(QPointF scenePos);
    void SetHover(std::optional<SHover> hover);
    void SetBand(std::optional<QRectF> band);
    void RepaintHighlight(QPointF topLeft, QPointF bottomRight);
    void EndPress();
    void ClickRect(const QRect& rect, bool bToggle);
    void ClickSeams(const std::vector<SLineInfo>& seams, bool bToggle);

    // OSCMViewKeyboard.cpp
    void Adjust(int nDelta) const;
    void HoldVideo(bool bHeld);
    /// Their release would go to another widget.
    void ReleaseHeldKeys();
    void MoveSelection(int nKey);
    std::vector<SLineInfo> FindNeighbourSeam(int nKey, int nMode, const SLineInfo& seam) const;

    std::vector<CCabinetRectItem*> m_items; ///< the scene's, in the order of their ids
    CCabinetFinder m_finder;                ///< the visible ones of them
    COSCMSelection m_selection;
    std::optional<SHover> m_hover;
    std::optional<QPointF> m_pressPos; ///< in the scene, while the left button is down
    std::optional<QRectF> m_band;      ///< in the scene, while the drag is large enough
    std::optional<int> m_adjustTarget; ///< 0 to 2, while its digit is held
    bool m_bVideoHeld = false;
};
