#pragma once

#include "OperateType.h"

// The view area's only way to the undo history. Each call first lets all queued edits reach the controls: a record made
// earlier would miss them, and a late batch would overwrite an undo. GUI thread only, with no store lock held.

void RecordOperation(EnOperateType type);
void UndoOperation();
void RedoOperation();
