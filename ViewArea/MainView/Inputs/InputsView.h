#pragma once

#include "InputsViewData.h"

#include <QGraphicsView>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <map>
#include <set>
#include <vector>

class CGraphicsScene;
class CInputsSelectBorder;
class CInputsVideoItem;
class CInputsViewDataSendThread;
class CWorkerThread;
class QMenu;
class QTimer;
struct SDraggedSignal;

/// Shows the output canvas with every placed input signal, and lets the user arrange them. Every change of the
/// arrangement replaces all items; while the user holds one, or its menu is open, that has to wait. Each preview runs
/// on a thread of its own, so only kMaxLivePreviews signals get one, those in sight first, and a drop places at most
/// kMaxSignalsPerDrop, which the status tip then says: whatever the controls hold or another program drags in, threads
/// and descriptors stay bounded. The items show only what the store holds, so that building thousands of them waits on
/// no control.
class CInputsView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int kMaxLivePreviews = 64;
    static constexpr int kMaxSignalsPerDrop = 64;

    enum EnMenuAction
    {
        ACTION_BRING_TO_FRONT = 0,
        ACTION_SEND_TO_BACK = 1,
        ACTION_LOCK = 2,
        ACTION_UNLOCK = 3,
        ACTION_DELETE = 4,
    };

    explicit CInputsView(QWidget* parent);
    ~CInputsView() override;

    /// Applies an EnMenuAction to the selected signals.
    void DealMenuAction(int nAction);

public slots:
    /// For the host: an SSignalMask, and a QRectF in canvas pixels.
    void SetSignalLayerRect(const QVariant& mask, const QVariant& rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitScene();
    void StartWorkers();
    void RetranslateUi();
    void DealNotify(EnInputViewDataTypes changed);
    /// Shows the changes reported so far, unless the user is in the middle of something.
    void ApplyChanges();
    void SetCanvasSize(QSize size);
    void RebuildVideoItems();
    void AddVideoItem(const SSignalMask& mask, const SInputSignalLayer& layer, const QString& strName, bool bSelected);
    /// Of the runtime control's current signal, the layers that the user chose; none, which stands for every layer of
    /// the signal, when the host chose the signal or those layers are gone.
    QSet<QUuid> GetCurrentLayers(const std::vector<SInputSignalLayer>& layers, const SSignalMask& current) const;
    /// Makes the item's signal the current one, and remembers which of its layers the user chose.
    void SetCurrentItem(const CInputsVideoItem* pItem);
    /// Between these, the selection is not framed item by item but once at the end.
    void BeginAddingItems();
    void EndAddingItems();
    void RemoveVideoItems();
    /// By z value, and of equal ones the later in the scene, which stacks above. Sorted again only after the items or
    /// their z values changed.
    const QList<CInputsVideoItem*>& GetItemsTopmostFirst() const;
    /// Gives the previews to the topmost items in sight, then to the topmost of the others, and takes them from the
    /// rest; then hides what lies under others.
    void UpdatePreviews();
    /// After every change of the arrangement, and before a paint when a preview changed its opacity: a stack of many
    /// signals would otherwise fill the same pixels once per signal, and every paint, search and hover would go
    /// through all of them.
    void UpdateCoveredItems();
    void SetCoveredItems(const QList<CInputsVideoItem*>& items, const std::vector<bool>& covered);
    /// Of the item that sent it. Every paint goes through all items, also the hidden ones, so the new frames of all
    /// previews are painted together, after a pause that follows what the last paint took.
    void QueueFrame();
    void PaintQueuedFrames();
    /// A band selects what it touches, also what lies out of sight under another signal.
    void RevealCoveredItems(const QRectF& band);
    void FitView();
    void AdjustItemsToScale();
    QList<CInputsVideoItem*> GetSelectedItems() const;
    void DealSelectionChanged();
    void UpdateBorder();

    // InputsViewEditing.cpp
    CInputsVideoItem* GetVideoItemAt(QPoint pos) const;
    /// Ends a move or stretch whose mouse release will not come.
    void LetGoOfItem();
    void SnapSelectedItems();
    void ShowContextMenu();
    bool HasDistinctZValue(const CInputsVideoItem* pItem) const;
    void BringToFront(CInputsVideoItem* pItem);
    void SendToBack(CInputsVideoItem* pItem);
    void DeleteSelectedLayers();
    /// Of each signal, the ranks of the layers removed. Each layer leaves its own place: a signal's n-th place in the
    /// layout belongs to its n-th layer. Keyed by all five fields, which tells apart what the masks' equality does not.
    std::map<SSignalMask, std::set<int>> RemoveSelectedLayers() const;
    static void DropPlaces(std::vector<SSignalMask>& masks, const std::map<SSignalMask, std::set<int>>& removed);
    /// A signal's layers as the control lists them, and the rank of each.
    struct SLayersOfSignal
    {
        explicit SLayersOfSignal(const QList<QUuid>& layerIds);

        QList<QUuid> ids; ///< oldest first
        QHash<QUuid, int> ranks;
    };
    /// By the item's layer; by its signal when it shows none.
    bool MoveLayer(const CInputsVideoItem& item, bool bToFront) const;
    void SetLayerLock(const CInputsVideoItem& item) const;

    // InputsViewDrop.cpp
    void PlaceSignals(const QList<SDraggedSignal>& dragged, QPoint viewPos);
    /// The status tip tells how many signals a drop of more than kMaxSignalsPerDrop brought; 0 gives the usual tip.
    void ShowCutDrop(int nDragged);
    SInputSignalLayer MakeDroppedLayer(const SDraggedSignal& dragged, QPoint viewPos, int nZOrder) const;

    CInputsViewData& m_store = *CInputsViewData::GetInstance();
    CGraphicsScene* m_pScene = nullptr;
    QGraphicsRectItem* m_pCanvasItem = nullptr;
    QList<CInputsVideoItem*> m_listVideoItem; ///< in the layout's order
    CInputsSelectBorder* m_pSelectBorder = nullptr;
    CWorkerThread* m_pViewThread = nullptr;
    CWorkerThread* m_pSendThread = nullptr;
    CInputsViewDataSendThread* m_pSendWorker = nullptr;
    QSize m_lastSize;
    int m_nUnappliedChanges = 0; ///< EnInputViewDataTypes bits
    int m_nCutDropSize = 0;      ///< of the last drop, when it was cut; until the next drop or until the view is left
    bool m_bAddingItems = false;
    QList<CInputsVideoItem*> m_listPreviewed; ///< those given a preview
    mutable QList<CInputsVideoItem*> m_listTopmostFirst;
    mutable bool m_bStackChanged = true; ///< m_listTopmostFirst is to be sorted again
    QSet<CInputsVideoItem*> m_setFramed; ///< with a new frame to paint
    QTimer* m_pFrameTimer = nullptr;
    qint64 m_nLastPaintNs = 0; ///< how long the view's last paint took
    // Of the signal that the user chose last, the layers chosen: the one clicked, or those that a drop placed.
    SSignalMask m_chosenMask;
    QSet<QUuid> m_chosenLayers;
    QPointer<QMenu> m_pMenu; ///< while it is open
};
