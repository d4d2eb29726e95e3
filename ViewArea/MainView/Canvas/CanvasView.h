#pragma once

#include "ArrayLayout.h"
#include "CanvasViewData.h"
#include "OperateType.h"
#include "WallState.h"

#include <QGraphicsView>
#include <QSet>

#include <functional>
#include <memory>
#include <tuple>

class CActiveAreaItem;
class CArrayPreview;
class CBackgroundItem;
class CCabinetGroupItem;
class CCabinetItem;
class CCanvasDataSendThread;
class CConnectLineItem;
class CCursorItem;
class CGridItem;
class CNavigatorItem;
class CWorkerThread;
class QMenu;
class QTimer;
struct SCabinetParam;

/// The canvas editor. It shows the store's records as items and turns gestures and commands into edits of the store and
/// the controls. Each concern has a source file of its own, and the members are grouped the same way.
///
/// The items may be rebuilt between any two events, so a gesture remembers ids and points, or drops its items then. A
/// press and every editing command start with BeginCommand, which ends whatever gesture was running.
class CCanvasView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CCanvasView(QWidget* parent);
    ~CCanvasView() override;

signals:
    void UpdateNavigator();
    void NotifyOSCMUpdateCabinate();

public slots:
    void UpdateViewScale();
    void UpdateCanvas();
    void UpdateActiveArea();
    void UpdateBackgroupImage();
    void UpdateGrid();
    /// Builds all cabinet, group and line items anew.
    void UpdateCabinetItem(bool bRepaint = false);
    /// Lets the existing items copy their records again.
    void UpdateCabinetInfo();
    void UpdateToggleNavigator();
    void UpdateCursor();

private slots:
    void ScrollMoved();
    /// With bKeep, property pages that the user is looking at stay.
    void ItemChanged(bool bKeep = false);
    void SelectChanged();
    /// An EnPropertyToView.
    void PropertyToView(int nType, const QVariant& value);
    void ShowCanvasTip(CUi::EnCanvasTip tip);
    /// An EnMenuBarSignal.
    void DealMenuBarSignal(int nCode);
    /// An EnCanvasAction.
    void ActionSlots(int nAction, const QVariant& value = QVariant());

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // CanvasView.cpp
    void InitView();
    void InitItems();
    void StartWorkers();
    void PlaceNavigator();
    void ShowModeTip();
    void ShowTip(const QString& strTip);
    void FollowOperateMode();

    CCanvasViewData* const m_pData;
    CWorkerThread* m_pThread = nullptr;
    QObject* m_pDetectorInbox = nullptr; ///< queues the detector's calls apart from the host's
    CWorkerThread* m_pSendThread = nullptr;
    CCanvasDataSendThread* m_pSendWorker = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    QGraphicsRectItem* m_pCanvasRectItem = nullptr;
    CBackgroundItem* m_pBackgroundItem = nullptr;
    CActiveAreaItem* m_pActiveAreaItem = nullptr;
    CGridItem* m_pGridItem = nullptr;
    CCursorItem* m_pCursorItem = nullptr;
    CNavigatorItem* m_pNavigator = nullptr;

    // CanvasViewItems.cpp
    /// Has to come before any record is deleted.
    void DeleteItems();
    void CreateItems();
    void CreateLine(CCabinetItem* pFrom, CCabinetItem* pTo);
    void IndexPortCabinets();
    /// No commit of the detector has changed the records since the items were built.
    bool ArePortItemsCurrent() const;
    bool CutChangesStacking(int nPort) const;
    /// The port's records, from its items while they are current, which spares a search of the whole store.
    std::pair<CabinetMap, CabinetMap> GetPortRecords(int nPort) const;
    /// After a link or a cut on that port, in place of a rebuild.
    void UpdateStringItems(int nPort);
    void RelinkString(const QList<CCabinetItem*>& cabinets,
                      const QVector<std::pair<CCabinetItem*, CCabinetItem*>>& links);
    void AddLine(CCabinetItem* pFrom, CCabinetItem* pTo);
    QGraphicsItem* GetLineHolder(int nLayerOrder);
    void RetireLine(CConnectLineItem* pLine);
    static void RestackGroup(CCabinetGroupItem* pGroup);
    void AnnounceItems();

    QList<CCabinetItem*> m_listCabinetItem;
    QList<CCabinetGroupItem*> m_listGroupItem;
    QList<CConnectLineItem*> m_listLineItem;
    QHash<int, QList<CCabinetItem*>> m_mapPortCabinets; ///< the items of m_listCabinetItem by port, in its order
    quint64 m_nItemsCommit = 0;                ///< the store's count of structure commits when the items were built
    QList<CConnectLineItem*> m_listSpareLine;  ///< owned, hidden and linked to nothing, until a step or a rebuild
    QMap<int, QGraphicsItem*> m_mapLineHolder; ///< the scene's, by layer order, made when first needed and kept
    bool m_bItemUpdating = false;              ///< many items are changing; the selection is looked at once, afterwards

    // CanvasViewZoom.cpp
    void ZoomByMenu(int nCode);
    void ZoomBy(double dFactor);
    void ZoomFromOrigin(float fScale);
    void ZoomToFit();
    void ZoomToSelection();
    void StoreViewPosition();
    void StoreReachedScroll();
    void ReturnToStoredScroll();
    void TakeOverShownScroll();
    QPoint GetScrollBarsPos() const;

    bool m_bApplyingView = false; ///< the scroll bars are following the store
    bool m_bScrollReady = false;  ///< the shown view has applied the stored position

    // CanvasViewPainting.cpp
    void PaintRubberBand(QPainter& painter) const;
    void PaintHeatLegend(QPainter& painter) const;

    // CanvasViewInput.cpp
    /// An unknown mode counts as selecting.
    static EnCanvasOperateMode GetOperateMode();
    /// Ends the running gesture, lets the queued edits reach the controls ahead of any direct call, and holds the
    /// detector off.
    [[nodiscard]] CEditScope BeginCommand();
    void BeginGesture();
    /// What the gesture has already changed is recorded; what it only previews is dropped.
    void AbandonGesture();
    /// Ends the gesture unrecorded: the project that it changed has been closed.
    void DropGesture();
    void ResetGesture();
    void DispatchPress(QMouseEvent* event);
    void EndPanning();
    void LoseInput();

    QPointF m_ptMouseScene;
    bool m_bButtonHeld = false;
    bool m_bRefusalShown = false; ///< the status tip says why a command did nothing; until the gesture ends
    bool m_bSpaceHeld = false;

    // CanvasViewSelection.cpp
    static QList<int> GetSelectionPages(bool bWithCabinets);
    CabinetMap GetSelectedCabinets(bool bWithGroups) const;
    GroupMap GetSelectedGroups() const;
    void UpdateMoveLimits(const QList<QGraphicsItem*>& selection);
    void ShowPagesOfItemAt(QPointF ptScene);
    /// Changes the selection of all items and announces it once.
    void SelectItems(const std::function<bool(const QGraphicsItem*)>& isWanted);
    void SelectAll();
    bool SelectLike(bool (*isAlike)(const SCanvasCabinetRecord&, const SCanvasCabinetRecord&));
    void ClearSelectedRecords();

    // CanvasViewPicking.cpp
    /// The topmost cabinet or group, seen through the arrows; null when there is none.
    QGraphicsItem* FindItemAt(QPointF ptScene) const;
    /// Whether FindItemAt would find one.
    bool HasItemAt(QPointF ptScene) const;
    CCabinetItem* FindCabinetAt(QPointF ptScene) const;
    void PressLeft(QMouseEvent* event);
    /// True when it has dealt with the press.
    bool HandlePressModifiers(QMouseEvent* event);
    bool ToggleItemAt(QPointF ptScene, const QList<QGraphicsItem*>& selection);
    bool IsOnSelection(QPointF ptScene) const;
    void SelectForMenu(QPointF ptScene);
    void MoveRubberBand();
    void FinishRubberBand();

    bool m_bBandAllowed = false;
    bool m_bBandActive = false;
    bool m_bBandLeftward = false;
    QPointF m_ptBandOrigin;
    QRectF m_rcBand;

    // CanvasViewDragging.cpp
    QList<QGraphicsItem*> GetSelectionInOrder() const;
    QList<QGraphicsItem*> GetMovableSelection() const;
    void MoveInSelectMode(QMouseEvent* event);
    void ArmDrag(const QGraphicsItem* pPressed, QPoint ptView);
    void SelectPressedItem();
    void DragSelection();
    void MoveDraggedItem(QGraphicsItem* pItem, QPointF pt);
    void SnapSelection();
    QPoint SnapToGrid(const QRect& rcMoved, int nSpacing) const;
    QVector<QRect> GetSnapTargets(const QRect& rcMoved, bool bWithSelected, bool bWithSources = true) const;
    void RecordDrag();
    void MoveSelectionBy(int nKey);

    QSet<QUuid> m_setCopySources; ///< the cabinets that the running Alt-drag has copied; no snap targets for the copies
    QRect m_rcCopySources;        ///< their faces' bounds
    QList<QUuid> m_listCopies;    ///< the copies that it drags, in id order
    bool m_bPressedOnItem = false; ///< on one that can be dragged
    bool m_bAltDragArmed = false;
    QPoint m_ptDragPress; ///< in the viewport
    /// The pointer has gone far enough from the press for the selection to follow it, or Alt has made copies.
    bool m_bDragFollowing = false;
    bool m_bDragMoved = false; ///< something has moved since the drag was last recorded
    QPointF m_ptDragLast;      ///< where the mouse was when the selection last followed it
    /// Each dragged item and its offset from the mouse. Emptied when the items change, and filled by the next move.
    QVector<std::pair<QGraphicsItem*, QPointF>> m_listDragged;

    // CanvasViewAdding.cpp
    static SCanvasGroupRecord MakeGroupRecord(const QString& strName);
    static SCanvasGroupRecord MakeArrayGroup();
    void ShowAddCursor();
    void MoveAddCursor(QPoint ptView);
    void SnapAddCursor();
    void PressInAddMode(QMouseEvent* event);
    void MoveInAddMode(QMouseEvent* event);
    void BeginAdding();
    void CalcArrayLayout(QPoint ptEnd);
    void BuildAddArrayPreview(QPoint ptView);
    void CommitAddedCabinets();
    void LeaveAddMode();
    void ShowPreview(const QVector<QPoint>& cells, bool bInGroup);
    void ClearPreview();
    QPoint KeepInControls(const QRect& rcScene) const;
    void KeepArrayInControls(SArrayLayout& layout, QSize pitch) const;

    std::unique_ptr<CArrayPreview> m_pPreview;
    SCanvasCabinetRecord m_model; ///< what the cabinets of the add or resize gesture have in common
    int m_nPortRoom = 0;          ///< how many of them their port takes
    bool m_bAsGroup = false;
    QPoint m_ptCursorOffset; ///< from the cursor item's top-left corner to the mouse
    bool m_bAddPressed = false;
    QPoint m_ptArrayStart;
    bool m_bColumnFirst = false; ///< this and the pattern carry over from one drag to the next
    int m_nWiringPattern = 0;

    // CanvasViewResizing.cpp
    bool GetSelectedArrayFrame(QRect* pFrame) const;
    EnResizeHandle HitTestResizeHandles(QPoint ptView);
    void BeginResizing(QPoint ptView);
    void BuildResizeArrayPreview(QPoint ptView);
    void ConcealResizedItems();
    void CommitResizedArray();
    QUuid ChooseResizedGroup();
    void ApplyResizePreview(const QUuid& groupId);
    void ResizeArray(int nRows, int nCols);

    bool m_bResizing = false;
    EnResizeHandle m_nHandle = HANDLE_NONE;
    QPoint m_ptResizePress;
    QRect m_rcArray;                             ///< whole cells of the pitch
    QSize m_szResizePitch;                       ///< from one column, and one row, of the array to the next
    std::optional<SArrayLayout> m_resizedLayout; ///< of the preview shown
    int m_nResizePattern = 0;
    QUuid m_idResizeGroup;
    QMap<QUuid, QPoint> m_mapResizeOldItems; ///< the array's cabinets at the press, and their top-left corners
    int m_nSelectionPattern = -1;            ///< kept from one ResizeArray to the next

    // CanvasViewTopology.cpp
    void BeginTopologyGesture(QMouseEvent* event);
    void StepTopologyGesture(QPoint ptView);
    void EndTopologyGesture();
    void ConnectTopologyAt(QPoint ptView);
    void DisconnectTopologyAt(QPoint ptView);
    QVector<QPoint> AdvanceTopologyPath(QPoint ptScene);
    // True when the string changed.
    bool ConnectAlong(const QVector<QPoint>& path);
    bool DisconnectAlong(const QVector<QPoint>& path);
    void QueueTopologyIndex(SCanvasCabinetRecord* pRec, int nIndex);
    void SetSelectionWiring(int nPattern);
    void ClearTopology();

    bool m_bTopologyPressed = false;
    bool m_bTopologyDragging = false;
    bool m_bTopologyChanged = false;
    Qt::MouseButton m_topologyButton = Qt::NoButton; ///< the left links, the right cuts
    int m_nTopologyPort = 0;
    QPoint m_ptTopologyLast;

    // CanvasViewRecording.cpp
    /// The wall as it is now is the one that the next record is measured against.
    void TakeWallBefore();
    /// Records the edit, unless the wall is the one taken before it.
    void RecordEdit(EnOperateType type);
    /// An arrow pressed while a mouse button is held does nothing.
    void PressNudgeKey(int nKey);
    void ReleaseNudgeKey(int nKey);
    void ReleaseNudgeKeys();
    QList<QUuid> GetSelectedIds() const;
    /// The host may change the selection while the keys rest.
    void EndNudgeOfOtherSelection();
    /// Records the open run of arrow keys.
    void EndNudge();
    /// Ends the open run, recording it unless its project has been closed.
    void CloseNudge(bool bRecord);

    SWallState m_wallBefore;
    QTimer* m_pNudgePause = nullptr;
    QSet<int> m_setNudgeKeys;            ///< the arrow keys that are down
    QList<QUuid> m_listNudged;           ///< the selection that the run moves
    QMap<QUuid, QPoint> m_mapNudgedFrom; ///< where its cabinets stood in the controls before the run
    bool m_bNudging = false;

    // CanvasViewCommands.cpp
    void RunEditAction(int nAction, const QVariant& value);
    void SetSwitch(bool SCanvasInfoFlags::*pFlag, bool bOn);

    // CanvasViewEditing.cpp
    void GroupSelection();
    void UngroupSelection();
    /// False when no cabinet is selected.
    bool SetSelectionGroup(const QUuid& groupId);
    void DeleteSelection();
    void MoveSelectionToLayer(QUuid layerId);
    void SendSelectionToBack();
    void ChangeSelectionType();
    void SetCabinetsType(const QList<QUuid>& ids, const SCabinetParam& param);
    void ArrangeSelection(int nMode);

    // CanvasViewClipboard.cpp
    void CopySelection(bool bCut);
    void Paste();
    /// Whether it made copies.
    bool DuplicateSelection();
    void InsertCopies(const QList<SCanvasCabinetRecord*>& cabinets, const QList<SCanvasGroupRecord*>& groups);

    // CanvasViewMenus.cpp
    struct SMenuEntry;
    void ShowCanvasMenu();
    void ShowCabinetMenu();
    void FillCabinetMenu(QMenu* pMenu);
    void AddGroupMenu(QMenu* pMenu, bool bEnabled);
    void AddLayerMenu(QMenu* pMenu, bool bEnabled);
    void AddEntries(QMenu* pMenu, std::initializer_list<SMenuEntry> entries);
    QAction* AddEntry(QMenu* pMenu, const SMenuEntry& entry);
};
