#pragma once

#include "CanvasViewRecords.h"

#include <QSet>

/// How many more cabinets the port takes once the leaving ones are gone. It asks the control, because right after an
/// undo the store still holds the old cabinets.
int GetPortRoom(int nPort, const QList<QUuid>& leaving = {});

/// The first string position that lies behind all of these cabinets, even when their positions have gaps.
int GetNextPosition(const CabinetMap& cabinets);

/// In ascending order.
QList<int> GetPorts(const CabinetMap& cabinets);

/// What RenumberTopology needs to cover these cabinets: their one port, or kNoPort for every port.
int GetCommonPort(const CabinetMap& cabinets);
