#pragma once

#include "WallFixture.h"

/// What has to hold whenever the view area has settled: no busy flag is set, the canvas store and its items, group
/// items and arrows equal the controls, no port is overfull, no record changed nothing and the current undo step holds
/// the project. Describes the first breach; empty when there is none.
QString FindBrokenInvariant(CWallFixture& wall);

/// A run of arrow keys is recorded only after a pause, so the history may take that long to be complete.
bool IsHistoryComplete(CWallFixture& wall);
