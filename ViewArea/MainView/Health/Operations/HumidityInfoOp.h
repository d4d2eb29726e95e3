#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// The relative humidity in a cabinet, against the processor's limit.
class CHumidityInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Humidity"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
