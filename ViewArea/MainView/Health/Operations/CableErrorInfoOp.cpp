/*
 * Serves the tip and the state from a cabinet's cable error counts. Without a record the tip is
 * its label alone and the state is HEALTH_NO_RECORD. The threshold is a constant, so the settings
 * are not used.
 */
#include "CableErrorInfoOp.h"

#include "HealthData.h"
#include "HealthRules.h"
#include "Readings.h"

QString CCableErrorInfoOp::GetTipText(int nPort, int nPos) const
{
    QString strText = tr("Cable error: ");
    if (SCableError error; CHealthData::GetInstance()->GetCableError(nPort, nPos, error))
        strText += GetCableErrorText(GetCableErrorRate(error.nErrors, error.nTotal));
    return strText;
}

int CCableErrorInfoOp::GetStateBy(const SHealthMonitorParam& /*settings*/, int nPort, int nPos) const
{
    SCableError error;
    if (!CHealthData::GetInstance()->GetCableError(nPort, nPos, error))
        return HEALTH_NO_RECORD;
    return ToState(JudgeCable(error, kNegligibleCableErrorRate));
}
