#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// A cabinet's first two voltages, each against its own window.
class CVoltageInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Voltage"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
