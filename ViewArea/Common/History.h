#pragma once

#include "OperateType.h"

#include <functional>

// The view area's only way to the undo history. Each call first lets all queued edits reach the controls: a record made
// earlier would miss them, and a late batch would overwrite an undo. GUI thread only, with no store lock held.

void RecordOperation(EnOperateType type);
void UndoOperation();
void RedoOperation();

/// An edit that stays open across events, such as a run of arrow keys, ends itself before any record, undo or redo by
/// calling this function, which is then dropped. Null when none is open; a new one replaces the one before.
void SetOpenEdit(std::function<void()> end);
