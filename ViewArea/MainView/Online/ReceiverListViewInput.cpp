/*
 * Turns mouse and keyboard input into box changes. A plain press makes its row the anchor from
 * which a Shift press checks a range, a Ctrl press toggles one row, and the pointer lends a box to
 * the row beneath it. The hovered and pressed rows decide which boxes remain outside check mode.
 */
#include "ReceiverListView.h"

#include "OnlineViewData.h"
#include "ReceiverListModel.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

void CReceiverListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const int nRow = index.row();
    // The flag outlives the press because edit needs it when the button is released.
    m_bRangePress = event->modifiers() == Qt::ShiftModifier && m_nPressRow != kNoRow;

    // In the number column the box takes the click itself, and a second toggle here could undo it.
    if (event->modifiers() == Qt::ControlModifier && index.column() != RECEIVER_COLUMN_NUMBER) {
        SetCheckMode(true);
        if (index.isValid())
            ToggleRow(nRow);
        return;
    }

    CTreeView::mousePressEvent(event);
    if (m_bRangePress) {
        if (index.isValid())
            CheckRange(std::min(m_nPressRow, nRow), std::max(m_nPressRow, nRow));
    } else if (nRow != m_nPressRow) {
        // The new row is stored before HideIdleBox runs; otherwise the old one would still count
        // as pressed and keep its box.
        HideIdleBox(std::exchange(m_nPressRow, nRow));
        setCurrentIndex(index);
    }
}

void CReceiverListView::mouseReleaseEvent(QMouseEvent* event)
{
    CTreeView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        StoreBox(index.row());
}

void CReceiverListView::mouseMoveEvent(QMouseEvent* event)
{
    CTreeView::mouseMoveEvent(event);
    // An invalid index has row -1, the same as kNoRow, so empty space hovers nothing.
    SetHoverRow(indexAt(event->pos()).row());
}

void CReceiverListView::leaveEvent(QEvent* event)
{
    CTreeView::leaveEvent(event);
    SetHoverRow(kNoRow);
}

void CReceiverListView::keyPressEvent(QKeyEvent* event)
{
    CTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        SetCheckMode(false);
}

bool CReceiverListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A range that ends on a row's box has just checked it; the release would toggle it off again.
    if (m_bRangePress && event && event->type() == QEvent::MouseButtonRelease)
        return false;
    return CTreeView::edit(index, trigger, event);
}

void CReceiverListView::ToggleRow(int nRow)
{
    m_pModel->SetBox(nRow, IsRowChecked(nRow) ? BOX_UNCHECKED : BOX_CHECKED);
    OnBoxToggled(nRow);
}

void CReceiverListView::CheckRange(int nFrom, int nTo)
{
    QList<SReceiverKey> keys;
    m_pModel->SetBoxes([&](int nRow) {
        if (nRow < nFrom || nRow > nTo || !IsRowShown(nRow))
            return m_pModel->GetBox(nRow);
        keys.append(m_pModel->GetRow(nRow).GetKey());
        return BOX_CHECKED;
    });
    m_pData->AddCheckedKeys(keys);
    FollowBoxes();
}

void CReceiverListView::SetHoverRow(int nRow)
{
    if (nRow == m_nHoverRow)
        return;
    HideIdleBox(std::exchange(m_nHoverRow, nRow));
    if (!IsRowChecked(nRow))
        m_pModel->SetBox(nRow, BOX_UNCHECKED);
}

void CReceiverListView::HideIdleBox(int nRow)
{
    if (!m_bCheckMode && nRow != m_nHoverRow && nRow != m_nPressRow && !IsRowChecked(nRow))
        m_pModel->SetBox(nRow, BOX_HIDDEN);
}
