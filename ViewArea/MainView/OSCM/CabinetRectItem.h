#pragma once

#include "CanvasViewRecords.h"
#include "LineInfo.h"
#include "ModuleGrid.h"

#include <QGraphicsRectItem>

/// One cabinet of the colour management view, divided into its modules. It draws its seams and answers the view's
/// queries in scene coordinates, both according to the canvas store's selection mode.
class CCabinetRectItem : public QGraphicsRectItem
{
public:
    enum
    {
        Type = UserType + 1
    };

    CCabinetRectItem(int nWidth, int nHeight);

    /// The record's two extra fields hold the module rows and columns; less than 1 counts as 1.
    void SetInfo(const SCanvasCabinetRecord& info);
    const SCanvasCabinetRecord& GetInfo() const { return m_info; }
    /// Whether the record would offer the same seams, at the same place on the wall and in its string.
    bool HasSeamsOf(const SCanvasCabinetRecord& info) const;

    /// The module under the point when modules are selected, else the whole cabinet.
    QRectF GetSelectRect(QPointF scenePos) const;
    QList<QRectF> GetSelectRects() const;
    /// The seams on offer, the vertical ones first.
    std::vector<SSeamLine> GetSeamLines() const;
    /// The distance to the nearest seam on offer that passes beside the point; -1 when there is none.
    int HitTestSeam(QPointF scenePos, QLineF& line, bool& bVertical, bool& bInner) const;
    SLineInfo MakeLineInfo(const QLineF& line, bool bInner) const;

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int GetRows() const { return m_info.m_nExtra1; }
    int GetColumns() const { return m_info.m_nExtra2; }
    /// Calls visit(const SSeamLine&, bool bVertical), in item coordinates.
    template <class TVisit>
    void VisitOfferedSeams(TVisit visit) const;
    void PaintSeams(QPainter& painter) const;

    SCanvasCabinetRecord m_info;
    std::shared_ptr<const SModuleGrid> m_pGrid; ///< never null
};
