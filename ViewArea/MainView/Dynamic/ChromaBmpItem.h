#pragma once

#include "CCT2ColorCoord.h"
#include "ColorRecords.h"
#include "LocusShader.h"

#include <QGraphicsItem>

#include <array>
#include <optional>

class CDynaViewData;

/// The CIE 1931 chromaticity diagram: the coloured spectral locus, vivid inside the measured gamut of the first
/// selected cabinet type, the standard gamuts and the daylight locus. Circles mark the input's colour space and squares
/// the cabinet type's targets. Dragging one writes through the store on every move and is one undo step.
class CChromaBmpItem : public QGraphicsItem
{
public:
    CChromaBmpItem(QGraphicsItem* parent, int nWidth, int nHeight);
    ~CChromaBmpItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Places all markers from the store and the controls.
    void UpdateGamut();
    /// Shows or hides the standard gamuts and stores that setting.
    void ShowStandardGamut();

    QPointF ToPixel(QPointF chromaticity) const;

protected:
    bool sceneEvent(QEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static constexpr float kMargin = 24.0F;
    static constexpr float kMaxX = 0.8F;
    static constexpr float kMaxY = 0.9F;

    enum EnMarker
    {
        MARKER_NONE = -1,
        MARKER_RED,
        MARKER_GREEN,
        MARKER_BLUE,
        MARKER_WHITE,
    };
    static constexpr EnMarker kPrimaries[] = {MARKER_RED, MARKER_GREEN, MARKER_BLUE};

    struct SHit
    {
        EnMarker marker = MARKER_NONE;
        bool bInput = false; ///< a circle, not a square
    };

    struct SLocusColor
    {
        QPointF point;
        QColor color;
    };

    // ChromaBmpItem.cpp
    void InitGeometry();
    void InitGamutPaths();
    CLocusShader CreateShader() const;
    QPointF ToChromaticity(QPointF pixel) const;
    void DrawLocus(QPainter* painter, const QRectF& exposed) const;
    void DrawStandardGamuts(QPainter* painter) const;
    void DrawMeasuredGamut(QPainter* painter) const;
    void DrawDaylight(QPainter* painter, const QRectF& exposed) const;
    void DrawMarkers(QPainter* painter) const;

    // ChromaBmpItemMarkers.cpp
    QRectF GetMarkerRect(QPointF chromaticity) const;
    void PlaceInputMarkers();
    void PlaceCabinetMarkers();
    SHit HitTest(QPointF pos) const;
    QRectF& GetHeldRect();
    void MoveHeldMarker(QPointF pos);
    void MoveWhiteMarker(QPointF pos);
    void DealMarkerMoved();
    void WriteInputMarker(QPointF chromaticity);
    void WriteTarget(QPointF chromaticity);
    /// Records the drag, unless bRecord is false because the project that it changed has been closed.
    void FinishDrag(bool bRecord = true);
    void GiveBackPress();

    CDynaViewData* const m_pData;
    const int m_nWidth;
    const int m_nHeight;
    const float m_fScale; ///< pixels per unit of chromaticity
    const CCT2ColorCoord m_colorCoord;

    QPolygonF m_polygonLocus;
    QList<SLocusColor> m_listLocusColor;
    SLocusImages m_images; ///< made by the first paint, as most runs never open this view
    QPainterPath m_pathStandardGamut;
    QPainterPath m_pathDaylight;
    bool m_bShowStandardGamut;

    std::array<QRectF, 4> m_rectInput; ///< by EnMarker, like the next two
    std::array<QRectF, 3> m_rectTarget;
    std::array<QRectF, 3> m_rectMeasured;
    bool m_bShowTarget = false;
    bool m_bInputFixed = false;
    bool m_bWhiteOnLocus = false; ///< white is given by a temperature and slides along the daylight locus

    bool m_bDragging = false;
    QWidget* m_pEditOwner = nullptr; ///< the view that took the press; input elsewhere ends the drag
    bool m_bMarkerMoved = false;     ///< the held marker has been written since the press
    QPointF m_ptPressCentre;         ///< of the held marker, as the press found it
    // What the held marker's records held at the press, and what the drag wrote last.
    SInputColorSpace m_inputAtPress;
    SInputColorSpace m_inputWritten;
    std::optional<uint> m_heldType; ///< the cabinet type whose target is held, if it still is the one shown
    SCabinetColorSpace m_cabinetAtPress;
    SCabinetColorSpace m_cabinetWritten;
    EnMarker m_nMarker = MARKER_NONE;
    bool m_bInputMarker = false;
};
