#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// A cabinet's temperature. The limit is in Celsius, whichever unit the tip shows.
class CTemperatureInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Temperature"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
