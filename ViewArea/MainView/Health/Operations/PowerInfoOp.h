/*
 * Declares the power supply category of the sensor map, whose state does not depend on the
 * settings passed in.
 */
#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// A cabinet's first two power supplies.
class CPowerInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Power supply"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
