#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// A cabinet's two fans. One that does not report is an error, whatever the other's speed.
class CFanInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Fan"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
