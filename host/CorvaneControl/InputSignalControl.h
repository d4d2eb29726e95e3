#pragma once

#include "ObservableControl.h"
#include "SignalRecords.h"

#include <QString>

/// The processor's input signals and their layers on the canvas.
class CORVANECONTROL_EXPORT CInputSignalControl : public CObservableControl
{
public:
    virtual QString GetSignalName(SSignalMask mask) const = 0;
    virtual bool IsSignalValid(SSignalMask mask) const = 0;
    virtual SSignalFormat GetSignalFormat(SSignalMask mask) const = 0;
    /// The part of the signal that is shown, in signal pixels.
    virtual SSignalRect GetSignalCropRect(SSignalMask mask) const = 0;
    /// An EnSignalScaleMode.
    virtual int GetSignalScaleMode(SSignalMask mask) const = 0;
    /// An EnSignalAspectRatio.
    virtual int GetSignalAspectRatio(SSignalMask mask) const = 0;

    virtual SInputSignalLayout GetSignalLayout() const = 0;
    virtual void SetSignalLayout(const SInputSignalLayout& layout) = 0;

    /// Null when the signal has no layer.
    virtual QUuid GetSignalLayerId(SSignalMask mask) const = 0;
    virtual SInputSignalLayer GetSignalLayer(const QUuid& id) const = 0;
    /// bApply sends the change to the processor at once.
    virtual void AddSignalLayer(const QUuid& id, SInputSignalLayer layer, bool bApply) = 0;
    virtual void RemoveSignalLayer(QUuid id, bool bApply) = 0;
    virtual SSignalRect GetSignalLayerRect(SSignalMask mask) const = 0;
    virtual void SetSignalLayerRect(SSignalMask mask, SSignalRect rect) = 0;
    virtual int GetSignalLayerZOrder(SSignalMask mask) const = 0;
    /// To the front or the back; false when the layer did not move.
    virtual bool MoveSignalLayer(SSignalMask mask, bool bToFront) = 0;
    virtual void SetSignalLayerLock(SSignalMask mask, bool bLocked) = 0;
};

extern CORVANECONTROL_EXPORT CInputSignalControl* g_pInputSignalControl;
