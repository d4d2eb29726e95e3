#pragma once

#include "CanvasViewRecords.h"
#include "ItemTools.h"

#include <QRegion>

#include <optional>

class CCanvasViewData;

/// The windows of the input signals: grey blocks in the edit modes and the heat map, a stand-in for the video
/// otherwise.
class CActiveAreaItem : public QGraphicsRectItem
{
public:
    static constexpr int Type = ITEM_ACTIVE_AREA;

    explicit CActiveAreaItem(QGraphicsItem* parent = nullptr);

    void SetCanvasRect(const QRect& rect) { m_rcCanvas = rect; }
    void SetActiveAreas(const QList<SActiveArea>& list);
    /// Cabinets have come, gone or moved.
    void InvalidateCabinets();

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    int type() const override { return Type; }

private:
    const QRegion& GetCabinetRegion();
    QRect GetBackgroundRect() const;
    void PaintArea(QPainter* pPainter, const QRect& rcArea, const QRegion& exposed);
    void PaintVideo(QPainter* pPainter, const QRect& rcArea, const QRegion& part) const;

    QRect m_rcCanvas;
    QList<SActiveArea> m_listArea;
    int m_nViewMode = VIEW_MODE_EDIT;
    std::optional<QRegion> m_cabinetRegion; ///< made when a video mode first needs it
    CCanvasViewData* const m_pData;
};
