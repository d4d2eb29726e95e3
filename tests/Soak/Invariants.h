#pragma once

#include "WallFixture.h"

/// What has to hold whenever the view area has settled: no busy flag is set, the canvas store and its items, group
/// items and arrows equal the controls, and no port is overfull. Describes the first breach; empty when there is none.
QString FindBrokenInvariant(CWallFixture& wall);
