/*
 * Holds the canvas's records, settings and clipboard behind one read-write lock. A reader takes a
 * snapshot by value, works on it without the lock and hands it back to Commit, which accepts it
 * only if the store is idle and its revision is still the same. Sending, dragging, property
 * editing and open edit scopes all make the store busy.
 */
#include "CanvasViewData.h"

#include "CanvasControl.h"
#include "RuntimeControl.h"

#include <QTimer>

namespace {

constexpr int kMoveBatchDelayMs = 100;

// The pointers in the clipboard passed in dangle afterwards, so the caller must let go of it.
void DeleteRecords(const SCanvasClipboard& clip)
{
    qDeleteAll(clip.m_listCabinet);
    qDeleteAll(clip.m_listGroup);
}

template <class TRecord>
std::vector<TRecord> CopyRecords(const QMap<QUuid, TRecord*>& map)
{
    std::vector<TRecord> records;
    records.reserve(map.size());
    for (const TRecord* pRec : map)
        records.push_back(*pRec);
    return records;
}

/// A stored record keeps its address, which its item knows.
template <class TRecord>
void PutRecords(QMap<QUuid, TRecord*>& map, const std::vector<TRecord>& records)
{
    for (const TRecord& record : records) {
        // For an unknown id the map inserts a null pointer, and the reference lets the new record
        // take its place. Records missing from the list stay in the map, so nothing is ever
        // removed here.
        TRecord*& pStored = map[record.m_id];
        if (pStored)
            *pStored = record;
        else
            pStored = new TRecord(record);
    }
}

} // namespace

CCanvasViewData::CCanvasViewData()
    : m_pPosTimer(new QTimer(this))
{
    m_pPosTimer->setSingleShot(true);
    m_pPosTimer->setInterval(kMoveBatchDelayMs);
    connect(m_pPosTimer, &QTimer::timeout, this, &CCanvasViewData::ReleasePendingMoves);
}

CCanvasViewData::~CCanvasViewData()
{
    DeleteRecords(m_clipboard);
    qDeleteAll(m_mapCabinet);
    qDeleteAll(m_mapGroup);
}

void CCanvasViewData::SetOSCMSelectMode(int nMode)
{
    if (nMode == m_nOSCMSelectMode)
        return;
    m_nOSCMSelectMode = nMode;
    Notify(MSG_REFRESH);
}

void CCanvasViewData::SetViewScale(float fScale, bool bFromControl)
{
    // A value that came from the control is not sent back to it.
    Edit([&] {
        m_settings.m_dScale = fScale;
        if (!bFromControl)
            g_pCanvasControl->SetViewScale(fScale);
    });
}

void CCanvasViewData::SetScrollPos(QPoint pt, bool bFromControl)
{
    Edit([&] {
        // The control gets the clamped position rather than the requested one, so that it agrees
        // with the store.
        m_settings.m_ptScroll = ClampScrollPos(pt);
        if (!bFromControl)
            g_pCanvasControl->SetScrollPos(m_settings.m_ptScroll);
    });
}

QRect CCanvasViewData::MirrorInRearEdit(const QRect& rect) const
{
    const QReadLocker locker(&m_lock);
    return MirrorUnlocked(rect);
}

// For callers that already hold m_lock, as is IsBusyUnlocked.
QRect CCanvasViewData::MirrorUnlocked(const QRect& rect) const
{
    return m_settings.m_nViewMode == VIEW_MODE_REAR_EDIT ? MirrorRect(rect, m_settings.m_rcCanvas.width()) : rect;
}

bool CCanvasViewData::IsBusy() const
{
    const QReadLocker locker(&m_lock);
    return IsBusyUnlocked();
}

bool CCanvasViewData::IsBusyUnlocked() const
{
    return m_bSending || m_bDragging || m_bPropertyEditing || m_nEditDepth > 0;
}

std::optional<SCanvasSnapshot> CCanvasViewData::TakeSnapshot() const
{
    const QReadLocker locker(&m_lock);
    if (IsBusyUnlocked())
        return std::nullopt;
    // Copied under the same lock as the busy test, so the revision, settings and records belong
    // together.
    return SCanvasSnapshot{m_nRevision, m_settings, CopyRecords(m_mapCabinet), CopyRecords(m_mapGroup)};
}

bool CCanvasViewData::Commit(const SCanvasSnapshot& changes, bool bStructure)
{
    const QWriteLocker locker(&m_lock);
    // A snapshot taken at revision 7 is refused once the store is at 8, since it would overwrite
    // the newer edit. Nothing has been written by then, and the caller needs a fresh snapshot.
    if (IsBusyUnlocked() || changes.m_nRevision != m_nRevision)
        return false;
    m_settings = changes.m_settings;
    PutRecords(m_mapGroup, changes.m_groups);
    PutRecords(m_mapCabinet, changes.m_cabinets);
    if (bStructure)
        ++m_nStructureCommits;
    return true;
}

void CCanvasViewData::SetClipboard(const SCanvasClipboard& clip)
{
    // The store takes over the new clipboard's records and deletes the old ones, so the two must
    // not share any.
    Edit([&] { DeleteRecords(std::exchange(m_clipboard, clip)); });
    g_pRuntimeControl->SetCanPaste(clip.m_bValid);
}

void CCanvasViewData::BeginEdit()
{
    // Each call needs its EndEdit, or the store stays busy and refuses every snapshot and commit.
    Edit([this] { ++m_nEditDepth; });
}

void CCanvasViewData::EndEdit()
{
    const QWriteLocker locker(&m_lock);
    // Only the outermost scope finishes the edit: with two open, the first call goes from 2 to 1
    // and returns. The second wakes the sender if edits are queued, and reports the end in either
    // case.
    if (--m_nEditDepth > 0)
        return;
    if (!m_listSendData.isEmpty())
        emit ActivateThread();
    emit EditFinished();
}
