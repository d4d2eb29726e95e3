#pragma once

#include "Observer.h"
#include "OperateType.h"

#include <QtGlobal>

#include <functional>

class QWidget;

// The view area's only way to the undo history. Each call first lets all queued edits reach the controls: a record made
// earlier would miss them, and a late batch would overwrite an undo. GUI thread only, with no store lock held.

void RecordOperation(EnOperateType type);
void UndoOperation();
void RedoOperation();

/// Some edits stay open across events: a run of arrow keys, a held gamut marker, a grid colour being picked, a number
/// typed into a pop-up. They change the controls, or are about to, before they are recorded, so whatever else changes
/// the controls ends the open edit first, and the edit records itself as its own step. At most one edit is open.
///
/// SetOpenEdit registers the edit that pOwner has begun, after ending another owner's. Until it ends, a mouse press, a
/// key press or a wheel turn on any widget outside pOwner ends it before that widget sees the event. `end(true)`
/// records the edit; `end(false)` ends it unrecorded, because the project that it changed has been closed. Null drops
/// the registration of an edit that has ended by itself.
void SetOpenEdit(QWidget* pOwner, std::function<void(bool bRecord)> end);
/// Every entry that may change the controls without an input event calls this first: the records, undo and redo, the
/// canvas's commands, a view switch and the host's calls.
void EndOpenEdit();

/// While it lives, another project that the host opens ends the open edit unrecorded. The view area holds one.
class COpenEditWatch : public CObserver
{
public:
    COpenEditWatch();
    ~COpenEditWatch();
    Q_DISABLE_COPY_MOVE(COpenEditWatch)

    void Update(int nMessage) override;
};
