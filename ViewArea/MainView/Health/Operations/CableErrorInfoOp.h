#pragma once

#include "HealthInfoOp.h"

#include <QObject>

/// The error rate of the cable that feeds a cabinet. Any rate that does not read "0" is at least a warning.
class CCableErrorInfoOp : public QObject, public IHealthInfoOp
{
    Q_OBJECT

public:
    QString GetTipText(int nPort, int nPos) const override;
    QString GetName() const override { return tr("Cable error"); }
    int GetStateBy(const SHealthMonitorParam& settings, int nPort, int nPos) const override;
};
