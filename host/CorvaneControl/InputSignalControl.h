#pragma once

#include "ObservableControl.h"
#include "SignalRecords.h"

#include <QList>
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

    // A signal may be placed more than once, each time with a layer of its own; the operations above name its oldest.
    // These name one layer by its id. A control that leaves them alone knows only the layer that the mask names, and
    // passes the edit to that signal's.

    /// Every layer of the signal, oldest first: the first is the one that GetSignalLayerId names, and each belongs to
    /// the signal's place in the layout of the same rank.
    virtual QList<QUuid> GetSignalLayerIds(SSignalMask mask) const;
    virtual void SetLayerRect(const QUuid& id, SSignalRect rect);
    /// To the front or the back; false when the layer did not move.
    virtual bool MoveLayer(const QUuid& id, bool bToFront);
    virtual void SetLayerLock(const QUuid& id, bool bLocked);
};

extern CORVANECONTROL_EXPORT CInputSignalControl* g_pInputSignalControl;
