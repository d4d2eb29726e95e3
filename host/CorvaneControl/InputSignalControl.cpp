/*
 * Supplies the per-layer operations for a control with one layer per signal: a mask yields at most
 * one id, and an edit by id looks up the layer's mask and forwards to the mask-based operation.
 */
#include "InputSignalControl.h"

QList<QUuid> CInputSignalControl::GetSignalLayerIds(SSignalMask mask) const
{
    const QUuid id = GetSignalLayerId(mask);
    return id.isNull() ? QList<QUuid>() : QList<QUuid>{id};
}

void CInputSignalControl::SetLayerRect(const QUuid& id, SSignalRect rect)
{
    SetSignalLayerRect(GetSignalLayer(id).mask, rect);
}

bool CInputSignalControl::MoveLayer(const QUuid& id, bool bToFront)
{
    return MoveSignalLayer(GetSignalLayer(id).mask, bToFront);
}

void CInputSignalControl::SetLayerLock(const QUuid& id, bool bLocked)
{
    SetSignalLayerLock(GetSignalLayer(id).mask, bLocked);
}
