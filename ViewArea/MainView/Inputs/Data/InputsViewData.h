#pragma once

#include "SignalRecords.h"
#include "Store.h"
#include "ThreadSendData.h"

#include <QHash>
#include <QMap>
#include <QReadWriteLock>
#include <QSize>
#include <QTimer>

#include <vector>

/// The kind of a queued edit, and the bits with which a refresh reports what changed.
enum EnInputViewDataTypes : int
{
    INPUT_VIEW_LAYOUT = 1,      ///< nothing, and an SInputSignalLayout
    INPUT_VIEW_LAYER = 2,       ///< an SSignalMask, and the QRectF that the view shows already
    INPUT_VIEW_LAYER_BATCH = 4, ///< whether the store takes the rectangles too, and a QList<SThreadSendData> of them
    INPUT_VIEW_CANVAS_SIZE = 8, ///< never queued
    INPUT_VIEW_HOST_RECT = 16,  ///< an SSignalMask, and a QRectF that the view has yet to show
};

Q_DECLARE_METATYPE(EnInputViewDataTypes)

/// Names one layer of a signal that may be placed more than once. As the first value of a queued rectangle it reads as
/// the signal's SSignalMask too.
struct SSignalLayerKey
{
    SSignalMask mask;
    QUuid id;
};

Q_DECLARE_METATYPE(SSignalLayerKey)

/// The inputs view's copy of the signal arrangement, and the queue of edits on their way to the input-signal control.
/// Rectangles come in bursts, so they are held back for a moment and sent as one batch. Safe from any thread, except
/// that edits are handed in and released in the GUI thread, which owns the timer.
///
/// A signal placed twice has two layers. The records by signal hold the layer that the signal's mask names in the
/// control; the placed layers hold one record per place of the layout, in its order, each of its own layer.
class CInputsViewData : public QObject, public CStore<CInputsViewData>
{
    Q_OBJECT

public:
    CInputsViewData();

    SInputSignalLayout GetLayout() const;
    void SetLayout(const SInputSignalLayout& layout);
    /// The default record when the signal has none.
    SInputSignalLayer GetLayer(const SSignalMask& mask) const;
    void SetLayer(const SSignalMask& mask, const SInputSignalLayer& layer);
    void SetLayerRect(const SSignalMask& mask, const SSignalRect& rect);
    void SetLayerMap(const QMap<SSignalMask, SInputSignalLayer>& layers);
    /// All records at once, so that a rebuild takes the lock once however many signals there are.
    QMap<SSignalMask, SInputSignalLayer> GetLayerMap() const;
    /// The layer of each place of the layout, in its order; shorter than the layout while the view worker has yet to
    /// read the places that a drop added.
    std::vector<SInputSignalLayer> GetPlacedLayers() const;
    /// Of the placed layer with that id, and of the signal's record when it names that layer.
    void SetPlacedLayerRect(const QUuid& id, const SSignalRect& rect);
    /// What the items show of the placed signals beside their layers, as the view worker read it.
    QMap<SSignalMask, QString> GetSignalNames() const;
    QSize GetCanvasSize() const;
    void SetCanvasSize(QSize size);

    /// From the moment an edit is handed in until the send worker has written it and asked for more.
    bool HasPendingData() const;
    /// Hands in one edit of an EnInputViewDataTypes kind.
    void SetData(int nType, const QVariant& value1, const QVariant& value2);
    /// Queues the rectangles that are held back.
    void ReleaseHeldRects();
    bool TakeSendData(SThreadSendData& data);
    /// Empties the queue and the rectangles held back.
    void DropSendData();
    bool TakeSendData(int& nType, QVariant& value1, QVariant& value2);

    /// Reads the controls again and returns the bits of what changed. View worker only.
    int RefreshData();

signals:
    /// The send queue has something new. Emitted with no lock held.
    void ActivateThread();

private:
    /// With the write lock held.
    void QueueHeldRects(int nDecidingType);
    void ReadLayout(const SInputSignalLayout& layout);
    bool RefreshLayers(const SInputSignalLayout& layout);
    /// With the write lock held.
    void SetPlacedLayers(const std::vector<SInputSignalLayer>& layers);
    static void SetRect(SInputSignalLayer& layer, const SSignalRect& rect);
    bool RefreshNames(const SInputSignalLayout& layout);

    QMap<SSignalMask, SInputSignalLayer> m_mapLayer;
    std::vector<SInputSignalLayer> m_vecPlacedLayers;
    QHash<QUuid, int> m_hashPlaceOfLayer; ///< the first place of each layer in m_vecPlacedLayers
    QMap<SSignalMask, QString> m_mapName; ///< of the placed signals
    SInputSignalLayout m_layout;
    mutable QReadWriteLock m_lock;
    QSize m_canvasSize;
    QList<SThreadSendData> m_listSend;
    bool m_bPending = false;
    QList<SThreadSendData> m_listHeldRects;
    QTimer m_flushTimer{this};
};
