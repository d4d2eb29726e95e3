#pragma once

#include "CanvasViewRecords.h"
#include "Store.h"
#include "Subject.h"
#include "ThreadSendData.h"

#include <QObject>
#include <QReadWriteLock>
#include <QVector>

#include <optional>

class QTimer;

/// The canvas's copy of the project, its clipboard and its queue of edits. The detector fills it from the controls; the
/// GUI thread edits it, and the edits go on to the controls at once (bFromControl false) or through the queue.
///
/// Every operation takes the lock for its own run and calls no other that does. Only the GUI thread deletes records. It
/// may use the record pointers of a query in place while a CEditScope lives; otherwise it goes through Read and Edit.
class CCanvasViewData : public QObject, public CSubject, public CStore<CCanvasViewData>
{
    Q_OBJECT

public:
    CCanvasViewData();
    ~CCanvasViewData() override;

    /// GUI thread only. A change is announced to the observers.
    void SetOSCMSelectMode(int nMode);
    int GetOSCMSelectMode() const { return m_nOSCMSelectMode; }

    int GetViewMode() const { return Read(m_settings.m_nViewMode); }
    void SetViewMode(int nMode) { Write(m_settings.m_nViewMode, nMode); }
    double GetViewScale() const { return Read(m_settings.m_dScale); }
    void SetViewScale(float fScale, bool bFromControl);
    QPoint GetScrollPos() const { return Read(m_settings.m_ptScroll); }
    void SetScrollPos(QPoint pt, bool bFromControl);
    QRect GetCanvasRect() const { return Read(m_settings.m_rcCanvas); }
    void SetCanvasRect(const QRect& rc) { Write(m_settings.m_rcCanvas, rc); }
    SCanvasInfoFlags GetInfoFlags() const { return Read(m_settings.m_flags); }
    void SetInfoFlags(SCanvasInfoFlags flags) { Write(m_settings.m_flags, flags); }
    SCanvasGrid GetGridInfo() const { return Read(m_settings.m_grid); }
    void SetGridInfo(const SCanvasGrid& grid) { Write(m_settings.m_grid, grid); }
    SCanvasBackground GetBackgroundInfo() const { return Read(m_settings.m_background); }
    void SetBackgroundInfo(const SCanvasBackground& info) { Write(m_settings.m_background, info); }
    QImage GetBackgroundImage() const { return Read(m_settings.m_imgBackground); }
    void SetBackgroundImage(const QImage& img) { Write(m_settings.m_imgBackground, img); }
    QList<SActiveArea> GetActiveAreas() const { return Read(m_settings.m_listActiveArea); }
    void SetActiveAreas(const QList<SActiveArea>& list) { Write(m_settings.m_listActiveArea, list); }

    /// Takes a stored rectangle, a record's or the canvas's, to the controls' coordinates, and one of theirs to the
    /// store's. They differ in rear edit only.
    QRect MirrorInRearEdit(const QRect& rect) const;

    bool IsSending() const { return Read(m_bSending); }
    /// The flag stays set while any edit waits.
    void SetSending(bool bSending);
    bool IsDragging() const { return Read(m_bDragging); }
    void SetDragging(bool bDragging) { WriteFlag(m_bDragging, bDragging); }
    bool IsPropertyEditing() const { return Read(m_bPropertyEditing); }
    void SetPropertyEditing(bool bEditing) { WriteFlag(m_bPropertyEditing, bEditing); }
    bool IsSelectionMovable() const { return Read(m_bSelectionMovable); }
    void SetSelectionMovable(bool bMovable) { WriteFlag(m_bSelectionMovable, bMovable); }
    /// The store is ahead of the controls, or about to be, so the detector has to wait.
    bool IsBusy() const;

    /// None while the store is busy.
    std::optional<SCanvasSnapshot> TakeSnapshot() const;
    /// Stores the settings and the listed records in one step. Refused when the store has been edited since the
    /// snapshot of that revision. bStructure tells that the items have to be built again: records came, went or moved
    /// to another place in the strings, ports, groups or layers, or the view mode changed.
    bool Commit(const SCanvasSnapshot& changes, bool bStructure);
    /// Grows with every commit that changes the structure, so that the items built before can tell whether they are
    /// current. A change of data alone, which the items take over in place, leaves them current.
    quint64 GetStructureCommits() const { return Read(m_nStructureCommits); }

    /// The lists hold the clipboard's own records.
    SCanvasClipboard GetClipboard() const { return Read(m_clipboard); }
    /// Takes over the records and deletes the earlier ones.
    void SetClipboard(const SCanvasClipboard& clip);

    /// GUI thread. A move is given in scene coordinates and waits for its batch.
    void AddSendData(int nType, const QVariant& value1, const QVariant& value2);
    void AddSendData(const SThreadSendData& data);
    bool TakeSendData(int& nType, QVariant& value1, QVariant& value2);
    bool TakeSendData(SThreadSendData& data);
    /// Empties the queue and the moves held back for a batch.
    void DropSendData();
    /// GUI thread. Queues the waiting moves as a batch.
    void ReleasePendingMoves();

    /// A copy of a record, or of one of its fields.
    template <class T>
    T Read(const T& source) const
    {
        const QReadLocker locker(&m_lock);
        return source;
    }

    /// Runs a function that changes records and calls nothing of the store.
    template <class Fn>
    void Edit(Fn edit)
    {
        const QWriteLocker locker(&m_lock);
        ++m_nRevision;
        edit();
    }

    // The store takes over added records. One without a layer or a type gets the current layer or the adding type.
    void AddCabinetRecord(SCanvasCabinetRecord* pRec, bool bFromControl);
    void AddCabinetRecords(const QList<SCanvasCabinetRecord*>& list, bool bFromControl);
    void SetCabinetRecord(const QUuid& id, const SCanvasCabinetRecord& rec);
    void SetCabinetRemoved(const QUuid& id, bool bRemoved);
    void DeleteCabinet(const QUuid& id);
    void DeleteCabinets(const QList<QUuid>& ids, bool bFromControl);
    void AddGroup(SCanvasGroupRecord* pRec, bool bFromControl);
    void SetGroupRecord(const QUuid& id, const SCanvasGroupRecord& rec);
    void SetGroupRemoved(const QUuid& id, bool bRemoved);
    void DeleteGroup(const QUuid& id);
    void RemoveDeletedRecords();
    /// In the cache only.
    void SetAllSelected(bool bSelected);

    // The queries replace what their map held and leave out records that wait for the purge.
    void GetCabinetMap(CabinetMap& map) const;
    void GetGroupMap(GroupMap& map) const;
    void GetSelectedGroups(GroupMap& map) const;
    /// With bWithGroups the cabinets of selected groups count as selected.
    void GetSelectedCabinets(CabinetMap& map, bool bWithGroups) const;
    void GetPortCabinets(int nPort, CabinetMap& map) const;
    void GetConnectedCabinets(int nPort, CabinetMap& map) const;
    void GetUnconnectedCabinets(int nPort, CabinetMap& map) const;
    void GetGroupCabinets(const QUuid& groupId, CabinetMap& map) const;
    void GetPortGroupCabinets(int nPort, const QUuid& groupId, CabinetMap& map) const;
    void GetCabinetInfoMap(QMap<QUuid, SCanvasCabinetRecord>& map) const;
    QVector<QRect> GetCabinetRects(bool bVisibleOnly) const;
    /// True when the selected cabinets are alike and fill their bounding rectangle.
    bool GetSelectedArrayRect(QRect& rect) const;
    static QRect GetBoundingRect(const CabinetMap& map);

    /// The EnWiringPattern that the cabinets follow. One that shows none is wired from the controls' top left, which
    /// is the top right of records mirrored for rear edit.
    static int GetArrayPattern(const CabinetMap& map, bool bMirrored);
    /// Closes the gaps in the port's string, or in every string for a negative port, and lists the new positions.
    void RenumberTopology(int nPort, QMap<QUuid, int>& changes);
    /// The same, and tells the control.
    void RenumberTopology(int nPort);
    /// Gives the port's selected cabinets consecutive positions in that pattern, from the lowest that they held.
    void RewireSelection(int nPort, int nPattern);

signals:
    /// Edits wait for the send worker. Emitted under the lock.
    void ActivateThread();
    /// The outermost CEditScope has ended. A control that refused the edit says nothing, so the detector must look.
    void EditFinished();

private:
    friend class CEditScope;

    template <class T>
    void Write(T& field, const T& value)
    {
        Edit([&] { field = value; });
    }

    /// An edit would spoil the detector's running pass, so a flag that stays as it is makes none.
    void WriteFlag(bool& bFlag, bool bValue)
    {
        if (Read(bFlag) != bValue)
            Write(bFlag, bValue);
    }

    void BeginEdit();
    void EndEdit();

    // These expect the lock to be held.
    bool IsBusyUnlocked() const;
    QRect MirrorUnlocked(const QRect& rect) const;
    void Enqueue(const SThreadSendData& data);
    void EnqueueBatchMarker();
    QList<SThreadSendData> TakeMoveBatch();
    QList<SCabinetInfo> StoreCabinets(const QList<SCanvasCabinetRecord*>& list);
    CabinetMap CollectSelection(bool bWithGroups) const;
    bool IsSelectedWithGroup(const SCanvasCabinetRecord& rec) const;
    QMap<QUuid, int> CloseStringGaps(int nPort);

    mutable QReadWriteLock m_lock;
    quint64 m_nRevision = 0; ///< grows with every write but the detector's
    quint64 m_nStructureCommits = 0;
    SCanvasSettings m_settings;
    CabinetMap m_mapCabinet; ///< owns its records
    GroupMap m_mapGroup;     ///< owns its records
    SCanvasClipboard m_clipboard;

    QList<SThreadSendData> m_listSendData;
    QList<SThreadSendData> m_listPosData;
    QTimer* const m_pPosTimer;
    bool m_bBatchQueued = false; ///< m_listSendData holds a marker for m_listPosData

    int m_nEditDepth = 0;
    bool m_bSending = false;
    bool m_bPropertyEditing = false; ///< the host's panel is editing, or a button is held on the canvas
    bool m_bDragging = false;
    bool m_bSelectionMovable = true;
    int m_nOSCMSelectMode = OSCM_SELECT_ALL_SEAM;
};

/// While it lives the records belong to the GUI thread: the detector neither reads nor writes them, and the send worker
/// is not woken. Scopes nest. None may live while a menu or a dialog runs.
class CEditScope
{
public:
    explicit CEditScope(CCanvasViewData* pData)
        : m_pData(pData)
    {
        m_pData->BeginEdit();
    }
    ~CEditScope() { m_pData->EndEdit(); }
    Q_DISABLE_COPY_MOVE(CEditScope)

private:
    CCanvasViewData* const m_pData;
};
