/*
 * Wires cabinets into strings, either by a mouse gesture or by a command on the selection. A
 * gesture fixes its port and button at the press, and each step turns the mouse movement into a
 * path and gives the cabinets on it new positions. These go into the records at once and are
 * queued for sending, while m_bTopologyChanged remembers that something changed until
 * EndTopologyGesture records one edit for the whole gesture. The commands work on the selected
 * cabinets instead and record their edit straight away.
 */
#include "CanvasView.h"

#include "CabinetControl.h"
#include "CabinetItem.h"
#include "Ports.h"
#include "RuntimeControl.h"
#include "Segment.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

/// The visible cabinets under a straight path, in the order in which it reaches them.
QList<SCanvasCabinetRecord*> FindTouched(const CabinetMap& cabinets, const QVector<QPoint>& path)
{
    std::vector<std::pair<std::ptrdiff_t, SCanvasCabinetRecord*>> hits;
    // The path is straight, so the box round its two ends holds all its points, and cabinets
    // outside it are passed over without a walk along the path. From (0, 0) to (30, 10) the box is
    // 31 by 11. An empty path gives a null rectangle, which intersects nothing.
    const QRect rcPath = path.isEmpty() ? QRect() : QRect(path.first(), QSize(1, 1)) | QRect(path.last(), QSize(1, 1));
    for (SCanvasCabinetRecord* pRec : cabinets) {
        const QRect rect = pRec->GetRect();
        if (!pRec->m_bVisible || !rect.intersects(rcPath))
            continue;
        const auto* it = std::find_if(path.cbegin(), path.cend(), [&](QPoint pt) { return rect.contains(pt); });
        if (it != path.cend())
            hits.emplace_back(it - path.cbegin(), pRec);
    }
    // Sorted by the index of the first path point inside each cabinet: one entered at point 5
    // comes before one entered at point 40. Overlapping cabinets entered at the same point keep
    // the map's order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    QList<SCanvasCabinetRecord*> touched;
    for (const auto& hit : hits)
        touched.append(hit.second);
    return touched;
}

} // namespace

void CCanvasView::BeginTopologyGesture(QMouseEvent* event)
{
    const QPointF ptScene = mapToScene(event->pos());
    const CCabinetItem* pCabinet = FindCabinetAt(ptScene);
    // The port stays the same for the whole gesture, even if the drag crosses cabinets of another
    // port. A press beside the cabinets takes the current output port.
    m_nTopologyPort = pCabinet ? pCabinet->GetShownInfo().m_nPort : g_pRuntimeControl->GetCurrentOutputPort();
    m_ptTopologyLast = ptScene.toPoint();
    m_topologyButton = event->button();
    m_bTopologyPressed = true;
}

void CCanvasView::StepTopologyGesture(QPoint ptView)
{
    const CEditScope edit(m_pData);
    if (m_topologyButton == Qt::LeftButton)
        ConnectTopologyAt(ptView);
    else if (m_topologyButton == Qt::RightButton)
        DisconnectTopologyAt(ptView);
}

void CCanvasView::EndTopologyGesture()
{
    m_bTopologyPressed = m_bTopologyDragging = false;
    // Reads the flag and clears it for the next gesture. A gesture that changed no position
    // records no edit.
    if (!std::exchange(m_bTopologyChanged, false))
        return;
    m_nSelectionPattern = -1;
    RecordEdit(m_topologyButton == Qt::LeftButton ? OPERATE_CONNECT : OPERATE_DISCONNECT);
}

/// A fast drag must not skip the cabinets between two mouse events.
QVector<QPoint> CCanvasView::AdvanceTopologyPath(QPoint ptScene)
{
    // The last point moves on at every call, dragging or not, so that the next segment starts
    // where this one ended.
    const QPoint ptFrom = std::exchange(m_ptTopologyLast, ptScene);
    return m_bTopologyDragging ? GetSegmentPoints(ptFrom, ptScene) : QVector<QPoint>{ptScene};
}

void CCanvasView::ConnectTopologyAt(QPoint ptView)
{
    g_pRuntimeControl->SetTopologyPort(m_nTopologyPort);
    if (ConnectAlong(AdvanceTopologyPath(mapToScene(ptView).toPoint())))
        UpdateStringItems(m_nTopologyPort);
}

void CCanvasView::DisconnectTopologyAt(QPoint ptView)
{
    g_pRuntimeControl->SetTopologyPort(m_nTopologyPort);
    const QPointF ptScene = mapToScene(ptView);
    // With no item under the point, the step cuts nothing and goes back to select mode instead.
    if (!HasItemAt(ptScene)) {
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
        UpdateCursor();
    } else if (DisconnectAlong(AdvanceTopologyPath(ptScene.toPoint()))) {
        UpdateStringItems(m_nTopologyPort);
    }
}

bool CCanvasView::ConnectAlong(const QVector<QPoint>& path)
{
    // Only unconnected cabinets are searched, so a path that crosses the string again does not
    // renumber it.
    const auto [connected, unconnected] = GetPortRecords(m_nTopologyPort);
    const QList<SCanvasCabinetRecord*> touched = FindTouched(unconnected, path);
    if (touched.isEmpty())
        return false;

    // The string grows at its end in the order of the path: if the next position is 5 and the path
    // reaches B before A, B gets 5 and A gets 6.
    int nNext = GetNextPosition(connected);
    for (SCanvasCabinetRecord* pRec : touched)
        QueueTopologyIndex(pRec, nNext++);
    return true;
}

/// The string ends before the lowest position that is touched.
bool CCanvasView::DisconnectAlong(const QVector<QPoint>& path)
{
    const CabinetMap string = GetPortRecords(m_nTopologyPort).first;
    const QList<SCanvasCabinetRecord*> touched = FindTouched(string, path);
    if (touched.isEmpty())
        return false;

    const auto isEarlier = [](const auto* a, const auto* b) { return a->m_nTopologyIndex < b->m_nTopologyIndex; };
    // In a string with positions 1 to 6, touching 5 and 3 gives a cut at 3, so 3 to 6 leave and 1
    // and 2 keep their numbers. The cut is copied out before the loop, which overwrites the
    // indexes it was read from.
    const int nCut = (*std::min_element(touched.begin(), touched.end(), isEarlier))->m_nTopologyIndex;
    for (SCanvasCabinetRecord* pRec : qAsConst(string)) {
        if (pRec->m_nTopologyIndex >= nCut)
            QueueTopologyIndex(pRec, kNotInString);
    }
    return true;
}

// The record changes at once, so the next step of the drag works with the new position, while the
// control gets it later through the send queue.
void CCanvasView::QueueTopologyIndex(SCanvasCabinetRecord* pRec, int nIndex)
{
    pRec->m_nTopologyIndex = nIndex;
    m_pData->AddSendData(SEND_TOPOLOGY_INDEX, pRec->m_id, nIndex);
    m_bTopologyChanged = true;
}

void CCanvasView::SetSelectionWiring(int nPattern)
{
    for (const int nPort : GetPorts(GetSelectedCabinets(true)))
        m_pData->RewireSelection(nPort, nPattern);
    m_nSelectionPattern = -1;
    UpdateCabinetItem();
    RecordEdit(OPERATE_CONNECT);
}

void CCanvasView::ClearTopology()
{
    const CabinetMap selection = GetSelectedCabinets(true);
    QMap<QUuid, int> changes;
    for (SCanvasCabinetRecord* pRec : selection) {
        pRec->m_nTopologyIndex = kNotInString;
        changes.insert(pRec->m_id, kNotInString);
    }
    // Unlike a gesture, this hands all positions to the control in one direct call, without the
    // send queue.
    g_pCabinetControl->SetTopologyIndexes(changes);
    // Cabinets behind the cleared ones stay in the string, so the rest is renumbered. This comes
    // after the records are cleared, and needs at least one cabinet to tell the port.
    if (!selection.isEmpty())
        m_pData->RenumberTopology(GetCommonPort(selection));
    UpdateCabinetItem();
    RecordEdit(OPERATE_DISCONNECT);
}
