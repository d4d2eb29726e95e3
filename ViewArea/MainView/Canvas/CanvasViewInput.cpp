#include "CanvasView.h"

#include "CanvasCommands.h"
#include "CanvasDataSendThread.h"
#include "CursorItem.h"
#include "History.h"
#include "ObservingThread.h"
#include "RuntimeControl.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

bool IsArrowKey(int nKey)
{
    return nKey == Qt::Key_Left || nKey == Qt::Key_Up || nKey == Qt::Key_Right || nKey == Qt::Key_Down;
}

bool IsRealSpace(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space && !event->isAutoRepeat();
}

} // namespace

EnCanvasOperateMode CCanvasView::GetOperateMode()
{
    const int nMode = g_pRuntimeControl->GetOperateMode();
    const bool bKnown = nMode >= OPERATE_MODE_SELECT && nMode <= OPERATE_MODE_TOPOLOGY;
    return bKnown ? static_cast<EnCanvasOperateMode>(nMode) : OPERATE_MODE_SELECT;
}

CEditScope CCanvasView::BeginCommand()
{
    EndOpenEdit(); // the run of arrows too
    AbandonGesture();
    m_pSendWorker->Flush();
    // The store, and then the items, catch up with the controls; the detector can store no more from here on.
    static_cast<CObservingThread*>(m_pThread->GetWorker())->CatchUp();
    const CEditScope catchingUp(m_pData);
    QCoreApplication::sendPostedEvents(m_pDetectorInbox, QEvent::MetaCall);
    TakeWallBefore();
    return CEditScope(m_pData);
}

/// A held gesture is an open edit: whatever else changes the controls records what it has changed so far, and another
/// project that the host opens ends it without a record.
void CCanvasView::BeginGesture()
{
    m_bButtonHeld = true;
    qApp->installEventFilter(this);
    SetOpenEdit(this, [this](bool bRecord) { bRecord ? AbandonGesture() : DropGesture(); });
}

/// Qt does not grab the mouse for a press made while another button is down, so its release may go to any widget.
bool CCanvasView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) {
        const auto abandonIfReleased = [this] {
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                AbandonGesture();
        };
        QMetaObject::invokeMethod(this, abandonIfReleased, Qt::QueuedConnection);
    }
    return QGraphicsView::eventFilter(watched, event);
}

void CCanvasView::AbandonGesture()
{
    if (!m_bButtonHeld)
        return;
    RecordDrag();
    EndTopologyGesture();
    ClearPreview();
    if (m_bResizing)
        UpdateCabinetItem(); // brings the concealed cabinets back
    ResetGesture();
}

/// Its moves have been dropped with the closed project's queue; the items follow the new project's controls.
void CCanvasView::DropGesture()
{
    if (!m_bButtonHeld)
        return;
    m_bDragMoved = m_bTopologyChanged = m_bTopologyPressed = m_bTopologyDragging = false;
    ClearPreview();
    const bool bResizing = m_bResizing;
    ResetGesture();
    if (bResizing)
        UpdateCabinetItem(); // brings the concealed cabinets back
}

void CCanvasView::ResetGesture()
{
    if (m_bButtonHeld)
        SetOpenEdit(this, nullptr);
    // A grabber that never sees the release would be sent the next press, wherever that is.
    if (QGraphicsItem* pGrabber = m_pScene->mouseGrabberItem())
        pGrabber->ungrabMouse();
    if (m_bBandActive)
        viewport()->update();

    m_bButtonHeld = m_bPressedOnItem = m_bAltDragArmed = m_bBandAllowed = m_bBandActive = false;
    m_bDragFollowing = m_bDragMoved = false;
    m_setCopySources.clear();
    m_rcCopySources = QRect();
    m_listCopies.clear();
    m_bAddPressed = m_bResizing = false;
    qApp->removeEventFilter(this);
    m_listDragged.clear();
    m_pData->SetDragging(false);
    m_pData->SetPropertyEditing(false);
    if (std::exchange(m_bRefusalShown, false))
        ShowModeTip();
}

void CCanvasView::mousePressEvent(QMouseEvent* event)
{
    const bool bWantsMenu = event->button() == Qt::RightButton && GetOperateMode() == OPERATE_MODE_SELECT;
    if (!bWantsMenu) {
        DispatchPress(event);
        return;
    }

    // The menu takes the release, so this press starts no gesture.
    const QPointF ptScene = mapToScene(event->pos());
    SelectForMenu(ptScene);
    if (m_pScene->selectedItems().isEmpty())
        ShowCanvasMenu();
    else if (IsOnSelection(ptScene))
        ShowCabinetMenu();
}

void CCanvasView::DispatchPress(QMouseEvent* event)
{
    const CEditScope edit = BeginCommand();
    BeginGesture();
    m_pData->SetPropertyEditing(true);

    const EnCanvasOperateMode mode = GetOperateMode();
    if (mode == OPERATE_MODE_ADD)
        PressInAddMode(event);
    else if (mode == OPERATE_MODE_TOPOLOGY)
        BeginTopologyGesture(event);
    else if (mode == OPERATE_MODE_SELECT && event->button() == Qt::LeftButton)
        PressLeft(event);
    else
        QGraphicsView::mousePressEvent(event);
}

void CCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouseScene = mapToScene(event->pos());
    if (event->buttons() == Qt::NoButton)
        AbandonGesture(); // its release went elsewhere

    const EnCanvasOperateMode mode = GetOperateMode();
    if (mode == OPERATE_MODE_SELECT) {
        MoveInSelectMode(event);
    } else if (mode == OPERATE_MODE_ADD) {
        MoveInAddMode(event);
    } else if (mode == OPERATE_MODE_TOPOLOGY && m_bTopologyPressed) {
        m_bTopologyDragging = true;
        StepTopologyGesture(event->pos());
    } else {
        QGraphicsView::mouseMoveEvent(event);
    }
}

/// By the gesture rather than by the mode, which may have changed while the button was held.
void CCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    const CEditScope edit(m_pData);
    const EnCanvasOperateMode mode = GetOperateMode();
    if (mode == OPERATE_MODE_PAN) {
        AbandonGesture();
    } else if (m_bAddPressed) {
        BuildAddArrayPreview(event->pos());
        CommitAddedCabinets();
        if (mode == OPERATE_MODE_ADD)
            MoveAddCursor(event->pos());
    } else if (m_bTopologyPressed) {
        m_bTopologyDragging = false;
        if (event->button() == m_topologyButton)
            StepTopologyGesture(event->pos());
        EndTopologyGesture();
    } else if (m_bResizing) {
        CommitResizedArray();
    } else if (m_bBandActive) {
        FinishRubberBand();
    } else if (mode != OPERATE_MODE_ADD) {
        ShowPagesOfItemAt(mapToScene(event->pos()));
    }
    RecordDrag(); // also when the mode changed while the button was held

    QGraphicsView::mouseReleaseEvent(event);
    ResetGesture();
    emit UpdateNavigator();
}

/// The second press of a double click can start a drag, as any press can.
void CCanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const EnCanvasOperateMode mode = GetOperateMode();
    if (mode == OPERATE_MODE_TOPOLOGY)
        return;
    const CEditScope edit = BeginCommand();
    QGraphicsView::mouseDoubleClickEvent(event);
    if (mode == OPERATE_MODE_SELECT && !m_pScene->selectedItems().isEmpty())
        ActionSlots(ACTION_SELECT_STRING);
    BeginGesture();
    m_pData->SetPropertyEditing(true);
    if (mode != OPERATE_MODE_SELECT || event->button() != Qt::LeftButton)
        return;

    // Selecting the string may have rebuilt the item that took the press.
    const QGraphicsItem* pPressed = m_pScene->mouseGrabberItem();
    ArmDrag(pPressed ? pPressed : FindItemAt(mapToScene(event->pos())), event->pos());
}

/// Any other key ends a run of arrows at once, even a modifier alone: the host may offer its undo only once the run
/// has been recorded, and the Ctrl of a Ctrl+Z comes first.
void CCanvasView::keyPressEvent(QKeyEvent* event)
{
    const int nKey = event->key();
    if (!IsArrowKey(nKey))
        EndNudge();
    if (event->matches(QKeySequence::Cut)) {
        ActionSlots(ACTION_CUT);
        return;
    }
    if (IsArrowKey(nKey)) {
        if (!m_bButtonHeld)
            PressNudgeKey(nKey);
        return;
    }

    if ((nKey == Qt::Key_Escape || nKey == Qt::Key_Enter) && GetOperateMode() == OPERATE_MODE_ADD) {
        LeaveAddMode();
    } else if (IsRealSpace(event)) {
        m_bSpaceHeld = true;
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_PAN);
        UpdateCursor();
    } else if (nKey == Qt::Key_Delete && g_pRuntimeControl->GetViewMode() != VIEW_MODE_HEAT_MAP) {
        ActionSlots(ACTION_DELETE);
    }
    QGraphicsView::keyPressEvent(event);
}

void CCanvasView::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsView::keyReleaseEvent(event);
    if (IsRealSpace(event))
        EndPanning();
    else if (IsArrowKey(event->key()) && !event->isAutoRepeat())
        ReleaseNudgeKey(event->key());
}

void CCanvasView::EndPanning()
{
    m_bSpaceHeld = false;
    if (GetOperateMode() == OPERATE_MODE_PAN) {
        g_pRuntimeControl->SetOperateMode(OPERATE_MODE_SELECT);
        ItemChanged(true);
    }
    UpdateCursor();
}

/// The releases of the keys and buttons that are down now will go elsewhere.
void CCanvasView::LoseInput()
{
    AbandonGesture();
    EndNudge();
    if (m_bSpaceHeld)
        EndPanning();
}

void CCanvasView::UpdateCursor()
{
    const EnCanvasOperateMode mode = GetOperateMode();
    setDragMode(mode == OPERATE_MODE_PAN ? ScrollHandDrag : NoDrag);
    setInteractive(mode != OPERATE_MODE_PAN);
    if (mode == OPERATE_MODE_ADD) {
        ShowAddCursor();
        return;
    }

    m_pCursorItem->hide();
    if (mode == OPERATE_MODE_TOPOLOGY)
        viewport()->setCursor(QCursor(QPixmap(":/image/toolbar/topoCursor.svg"), 0, 0));
    else
        viewport()->setCursor(mode == OPERATE_MODE_PAN ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CCanvasView::enterEvent(QEvent* event)
{
    QGraphicsView::enterEvent(event);
    UpdateCursor();
    if (std::exchange(m_bBandAllowed, false)) {
        m_bBandActive = false;
        viewport()->update();
    }
}

void CCanvasView::leaveEvent(QEvent* event)
{
    QGraphicsView::leaveEvent(event);
    m_pCursorItem->hide();
}

void CCanvasView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    if (m_bSpaceHeld || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        LoseInput();
    else
        ReleaseNudgeKeys(); // the focus went to another widget of the window, by Tab or a click
}
