#pragma once

#include "BaseGraphicsItem.h"
#include "SignalRecords.h"

#include <QThread>

#include <memory>
#include <optional>

class CInputShowWork;

/// One placed input signal, with a live preview while the view grants it one. It stays on the canvas, keeps the
/// signal's aspect lock while it is stretched, and hands every new rectangle to the inputs store.
class CInputsVideoItem : public QObject, public CBaseGraphicsItem
{
    Q_OBJECT

public:
    enum
    {
        Type = 258
    };

    CInputsVideoItem(int nWidth, int nHeight);
    ~CInputsVideoItem() override;

    void SetSignalMask(const SSignalMask& mask);
    /// Starts a preview of the signal on a thread of its own, unless one runs. Without it the item shows no frame.
    void StartPreview();
    bool HasPreview() const { return m_pPreviewWork != nullptr; }
    /// Asks the preview thread to end without waiting for it, so that many can wind down together.
    void StopPreview();
    /// Waits for the preview thread to end and releases it. The destructor does this too.
    void ReleasePreview();
    SSignalMask GetSignalMask() const { return m_mask; }
    /// The layer that the item shows: a signal placed twice has two, each with an item of its own.
    void SetLayerId(const QUuid& id) { m_layerId = id; }
    QUuid GetLayerId() const { return m_layerId; }
    /// For the label and the tooltip.
    void SetSignalName(const QString& strName) { m_strName = strName; }
    /// While set, moves and stretches are not reported as edits.
    void SetUpdating(bool bUpdating) { m_bUpdating = bUpdating; }
    /// Whether the item paints every pixel of its rectangle.
    bool IsOpaque() const;
    /// While set, the item paints nothing, since the view found it under an opaque one. Unless it is selected, it is
    /// hidden too, so that a paint or a search of the scene passes over it at no cost.
    void SetCovered(bool bCovered);
    bool IsCovered() const { return m_bCovered; }
    /// Whether IsOpaque answers otherwise than when the view last sought the covered items: a frame, or the loss of
    /// the last one, or a new scale mode.
    bool HasOpacityChanged() const { return IsOpaque() != m_bCountedOpaque; }
    void CountOpacity() { m_bCountedOpaque = IsOpaque(); }

signals:
    /// A new frame waits to be painted. Without a receiver, the item repaints itself at once.
    void FrameArrived();

public:
    /// The tooltip stands in for the label while that does not fit.
    void SizeChange() override;
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void DealStretchAttach(QPoint& pt, int nState) override;
    void LimitStretch(QRect& rect) override;
    bool LimitMovePos(QPoint& pt) override;
    void DealPosChange(QPoint pos) override;
    void DealStretchChange() override;
    void LimitStretchMinAndMax(QRect& rect, QPoint& pt, int nState) override;
    QList<int> GetConnerStretchList(int nState) override;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    /// Runs on the preview thread.
    static void DealSignalImage(SSignalMask mask, QImage image);
    void UpdateImage();
    /// None outside a scene with a canvas.
    std::optional<QRectF> GetCanvasRect() const;
    void ReportRect(QPointF topLeft) const;

    // InputsVideoItemPainting.cpp
    bool HasRoomForLabel(double dScale) const;
    QStringList GetLabelRows() const;
    /// The cropped part of the current frame; none while there is no frame.
    std::optional<QImage> CutFrame() const;
    void PaintPicture(QPainter& painter) const;
    void PaintLabel(QPainter& painter) const;
    void PaintLockMark(QPainter& painter) const;

    // Both null while the item has no preview. The worker lives on the thread, and is deleted after it has ended.
    std::unique_ptr<QThread> m_pPreviewThread;
    std::unique_ptr<CInputShowWork> m_pPreviewWork;
    SSignalMask m_mask;
    QUuid m_layerId;
    QString m_strName;
    bool m_bUpdating = false;
    bool m_bCovered = false;
    bool m_bCountedOpaque = true;
};

/// The signal's resolution, with 3840 x 2160 standing in for what the control does not know.
QSize GetSignalSize(const SSignalMask& mask);
