/*
 * Draws a frame and a name around a group's cabinets and keeps the group's record in step with the
 * item. UpdateFromInfo copies the record into m_shown, from which the item paints, and edits write
 * to both. In the other direction, Qt reports selection, moves and changes of children to
 * itemChange, which updates the records and tells the control about selection. m_bUpdating marks
 * changes that come from the record, so that they are not taken for the user's. The bounds are
 * kept until a child changes, because computing them visits all the children.
 */
#include "CabinetGroupItem.h"

#include "CabinetItem.h"
#include "CanvasViewData.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr double kInitialZ = 4.0;
constexpr double kFrameWidth = 2.0;
constexpr int kNamePointSize = 20;
constexpr QMargins kNameMargins{4, 4, 6, 6};

} // namespace

CCabinetGroupItem::CCabinetGroupItem(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
    , m_pData(CCanvasViewData::GetInstance())
{
    setZValue(kInitialZ);
}

void CCabinetGroupItem::SetInfo(SCanvasGroupRecord* pInfo)
{
    m_pInfo = pInfo;
    UpdateFromInfo();
}

void CCabinetGroupItem::UpdateFromInfo()
{
    if (!m_pInfo) {
        hide();
        return;
    }

    // While this is set, itemChange neither limits the setPos below nor writes it back to the
    // records.
    const QScopedValueRollback updating(m_bUpdating, true);
    SetMoveMargins({}, {});
    m_shown = m_pData->Read(*m_pInfo);
    m_bShowName = m_pData->GetInfoFlags().m_bShowGroupName;
    // Needed although UpdateLockState follows, since that refreshes the flags only when the
    // cabinets' lock state changes. The mode or the group's own lock may have changed as well.
    UpdateFlags();
    UpdateLockState();
    setVisible(m_shown.m_bVisible);
    // Hiding a selected item makes Qt deselect it, and itemChange then clears the record. An item
    // that was not selected gets no such call, so a record that still says selected is cleared
    // here.
    if (m_shown.m_bSelected && !m_shown.m_bVisible)
        DealSelectedChange(false);
    setSelected(m_shown.m_bSelected);
    setPos(0, 0);
}

void CCabinetGroupItem::UpdateFlags()
{
    // A group moves in the plain edit mode only, unlike single cabinets, which also move in rear
    // edit. One locked cabinet holds the whole group.
    const bool bMovable =
        m_pData->GetInfoFlags().m_bCabinetEditEnabled && m_pData->GetViewMode() == VIEW_MODE_EDIT && !IsLocked();
    setFlags(bMovable ? kMovableItemFlags : ItemIsSelectable);
}

void CCabinetGroupItem::UpdateLockState()
{
    const QList<CCabinetItem*> cabinets = GetCabinets();
    // Asks the cabinets' records and not their shown copies, which may not have been refreshed
    // yet.
    const bool bHasLocked = std::any_of(cabinets.begin(), cabinets.end(), [this](const CCabinetItem* pCabinet) {
        return pCabinet->GetInfo() && m_pData->Read(pCabinet->GetInfo()->m_bLocked);
    });
    if (std::exchange(m_bHasLocked, bHasLocked) != bHasLocked)
        UpdateFlags();
}

void CCabinetGroupItem::SetSelected(bool bSelected)
{
    if (m_pInfo)
        m_pData->Edit([&] { m_pInfo->m_bSelected = m_shown.m_bSelected = bSelected; });
    // If this changes the state of an item in a scene, itemChange passes it on to the control.
    setSelected(bSelected);
}

void CCabinetGroupItem::SetVisible(bool bVisible)
{
    if (m_pInfo)
        m_pData->Edit([&] { m_pInfo->m_bVisible = m_shown.m_bVisible = bVisible; });
    setVisible(bVisible);
}

// Writes the record only; the item does not move and the control is not told.
void CCabinetGroupItem::SetInfoPos(QPoint pt)
{
    if (!m_pInfo)
        return;
    m_pData->Edit([&] {
        m_pInfo->m_nX = m_shown.m_nX = pt.x();
        m_pInfo->m_nY = m_shown.m_nY = pt.y();
    });
}

void CCabinetGroupItem::SetMoveMargins(QPoint ptMin, QPoint ptMax)
{
    m_ptMinOffset = ptMin;
    m_ptMaxOffset = ptMax;
}

void CCabinetGroupItem::AddCabinet(CCabinetItem* pCabinet)
{
    // Lets the frame and the name appear on top of the cabinets.
    pCabinet->setFlag(ItemStacksBehindParent);
    pCabinet->setParentItem(this);
    // The cabinet's z comes from its record, so the first one needs its SetInfo before it is
    // added.
    if (!std::exchange(m_bHasCabinets, true))
        setZValue(pCabinet->zValue());
}

QList<CCabinetItem*> CCabinetGroupItem::GetCabinets() const
{
    return FilterItems<CCabinetItem>(childItems());
}

void CCabinetGroupItem::MoveBy(int dx, int dy) const
{
    for (CCabinetItem* pCabinet : GetCabinets())
        pCabinet->MoveBy(dx, dy);
}

void CCabinetGroupItem::SelectChildren(CCabinetGroupItem* pGroup, bool bSelected)
{
    for (CCabinetItem* pCabinet : pGroup->GetCabinets()) {
        pCabinet->setSelected(bSelected);
        // setSelected reports nothing when the item already has that state, so the record is
        // written and sent explicitly.
        pCabinet->SetSelected(bSelected);
    }
}

void CCabinetGroupItem::UpdateChildPos(CCabinetGroupItem* pGroup)
{
    if (!pGroup || !pGroup->m_pInfo)
        return;
    pGroup->SetInfoPos(pGroup->scenePos().toPoint());
    for (CCabinetItem* pCabinet : pGroup->GetCabinets()) {
        pCabinet->SetPosition(pCabinet->scenePos().toPoint());
        // Moving a parent leaves its children's own positions alone. They get no position change
        // from Qt, so their lines have to be told here.
        pCabinet->UpdateLines();
    }
}

QRectF CCabinetGroupItem::GetGroupRect() const
{
    const QRectF rcBounds = boundingRect();
    // The children's bounds include the margin around each face, which is taken off again. An
    // empty rectangle would turn negative.
    return rcBounds.isEmpty() ? rcBounds : rcBounds - kItemMargins;
}

void CCabinetGroupItem::InvalidateBounds()
{
    if (!m_rcBounds)
        return;
    // Called while the old bounds are still held, so that Qt can clear the place that the group
    // leaves.
    prepareGeometryChange();
    m_rcBounds.reset();
}

QRectF CCabinetGroupItem::boundingRect() const
{
    if (!m_rcBounds)
        m_rcBounds = childrenBoundingRect();
    return *m_rcBounds;
}

void CCabinetGroupItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    const QRectF rcFrame = GetGroupRect();
    if (!m_pInfo || rcFrame.isEmpty())
        return;
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(QPen(m_shown.m_color, kFrameWidth));
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawRect(rcFrame);
    if (!m_bShowName)
        return;

    QFont font = pPainter->font();
    font.setPointSize(kNamePointSize);
    pPainter->setFont(font);
    const QRect rcName = rcFrame.toRect();
    pPainter->drawText(rcName - kNameMargins, Qt::AlignLeft | Qt::AlignTop,
                       pPainter->fontMetrics().elidedText(m_shown.m_strName, Qt::ElideRight, rcName.width()));
}

QVariant CCabinetGroupItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const bool bChildrenChanged = change == ItemChildAddedChange || change == ItemChildRemovedChange;
    if (bChildrenChanged)
        InvalidateBounds();
    // Groups are filled before they enter the scene, so that no cabinet costs a look at all the others.
    if (!scene() || !m_pInfo)
        return value;

    // The group's record follows when cabinets join or leave, and a locked one may have come or
    // gone.
    if (bChildrenChanged) {
        SetInfoPos(scenePos().toPoint());
        UpdateLockState();
    } else if (change == ItemSelectedChange) {
        DealSelectedChange(value.toBool());
    } else if (change == ItemPositionChange && !m_bUpdating) {
        // The value returned here replaces the position that Qt was about to set.
        return LimitPosition(value.toPoint());
    } else if (change == ItemPositionHasChanged && !m_bUpdating) {
        UpdateChildPos(this);
        m_pData->SetDragging(true);
    }
    return value;
}

void CCabinetGroupItem::DealSelectedChange(bool bSelected)
{
    // The margins hold for one selection and must not limit a later drag.
    if (!bSelected)
        SetMoveMargins({}, {});
    // An echo of the control's own change could overwrite its next one.
    if (m_bUpdating && bSelected == m_shown.m_bSelected)
        return;
    m_pData->Edit([&] { m_pInfo->m_bSelected = m_shown.m_bSelected = bSelected; });
    m_pData->AddSendData(SEND_GROUP_SELECTED, m_shown.m_id, bSelected);
}

QPointF CCabinetGroupItem::LimitPosition(QPoint pt) const
{
    // Returning the present position refuses the move.
    if (!m_pData->IsSelectionMovable())
        return pos();
    // The group's origin is not its corner: after a refresh it lies at (0, 0) while the cabinets
    // may start at (300, 200). The corner is what gets clamped, so the difference is added before
    // and taken off after. Were the corner held at x 0, the group's position would be -300.
    const QPoint faceOffset = GetFace(this).topLeft() - pos().toPoint();
    return ClampToScene(pt + faceOffset, *scene(), m_ptMinOffset) - faceOffset;
}
