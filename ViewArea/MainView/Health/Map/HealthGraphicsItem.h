#pragma once

#include <QGraphicsRectItem>
#include <QUuid>

class CHealthInfoOpManage;
struct SHealthPlacement;

/// One cabinet of the sensor map. It keeps no reading: its colour is looked up at every paint.
class CHealthGraphicsItem : public QGraphicsRectItem
{
public:
    /// The operations are the view's, which outlives its items.
    CHealthGraphicsItem(const CHealthInfoOpManage& operations, const SHealthPlacement& placement);

    void SetPortPos(int nPort, int nPos);
    /// Under the pointer the item rises one above this.
    void SetZOrder(int nZ);
    bool IsHovered() const { return m_bHovered; }
    const QUuid& GetId() const { return m_id; }
    /// The EnHealthState that it is painted in.
    int GetState() const;
    QString GetTipText() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void SetHovered(bool bHovered);

    const QUuid m_id;
    const CHealthInfoOpManage& m_operations;
    int m_nBaseZ = 0;
    bool m_bHovered = false;
    int m_nPort = 0;
    int m_nPos = 0;
};
