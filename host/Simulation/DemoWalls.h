#pragma once

#include "Equipment.h"
#include "Project.h"

constexpr int kMaxGeneratedCabinets = 40 * kMaxCabinetsPerPort;

/// A project and the hardware that goes with it. Its bottom layer is meant to be the current one.
struct SWall
{
    SProject project;
    SEquipment equipment;
};

/// One layer and no cabinets.
SWall MakeEmptyWall();

/// A small stage with something to see in every view, a few faults included.
SWall MakeSampleWall();

/// Healthy cabinets of 128 x 128 pixels. Each port drives a block of 16 x 16, wired row by row from its top-left
/// corner, with up to eight blocks side by side. With nGroupSize above 0, each run of that many cabinets is a group.
SWall MakeGeneratedWall(int nCabinets, int nGroupSize);
