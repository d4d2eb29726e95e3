#pragma once

#include "InputSignalControl.h"
#include "SimControl.h"

/// The simulated input signals and their layers. Of several layers of one signal, its mask names the oldest.
class CSimInputSignalControl : public CSimControl<CInputSignalControl, SUBJECT_INPUT_SIGNAL>
{
public:
    using CSimControl::CSimControl;

    /// Every connector of the processor, placed or not.
    QList<SSignalMask> GetSignals() const;
    QString GetSignalName(SSignalMask mask) const override { return GetSource(mask).strName; }
    bool IsSignalValid(SSignalMask mask) const override { return GetSource(mask).bValid; }
    void SetSignalValid(SSignalMask mask, bool bValid);
    SSignalFormat GetSignalFormat(SSignalMask mask) const override;
    void SetSignalFormat(SSignalMask mask, SSignalFormat format);
    SSignalRect GetSignalCropRect(SSignalMask mask) const override;
    void SetSignalCropRect(SSignalMask mask, SSignalRect rect);
    int GetSignalScaleMode(SSignalMask mask) const override { return GetSource(mask).nScaleMode; }
    void SetSignalScaleMode(SSignalMask mask, int nMode);
    int GetSignalAspectRatio(SSignalMask mask) const override { return GetSource(mask).nAspectRatio; }
    void SetSignalAspectRatio(SSignalMask mask, int nRatio);

    SInputSignalLayout GetSignalLayout() const override { return Get(m_equipment.signalLayout); }
    /// A signal that leaves the layout loses its layers.
    void SetSignalLayout(const SInputSignalLayout& layout) override;
    /// Gives the signal a layer in front of the others and appends it to the layout, as a drop does.
    void PlaceSignal(SSignalMask mask, SSignalRect rect);

    QUuid GetSignalLayerId(SSignalMask mask) const override { return GetLayer(mask).id; }
    SInputSignalLayer GetSignalLayer(const QUuid& id) const override;
    void AddSignalLayer(const QUuid& id, SInputSignalLayer layer, bool bApply) override;
    void RemoveSignalLayer(QUuid id, bool bApply) override;
    SSignalRect GetSignalLayerRect(SSignalMask mask) const override;
    void SetSignalLayerRect(SSignalMask mask, SSignalRect rect) override;
    int GetSignalLayerZOrder(SSignalMask mask) const override { return GetLayer(mask).nZOrder; }
    bool MoveSignalLayer(SSignalMask mask, bool bToFront) override;
    void SetSignalLayerLock(SSignalMask mask, bool bLocked) override;
    QList<QUuid> GetSignalLayerIds(SSignalMask mask) const override;
    void SetLayerRect(const QUuid& id, SSignalRect rect) override;
    bool MoveLayer(const QUuid& id, bool bToFront) override;
    void SetLayerLock(const QUuid& id, bool bLocked) override;

private:
    /// Not valid when the signal is unknown.
    SInputSource GetSource(SSignalMask mask) const;
    /// With a null id when the signal has no layer.
    SInputSignalLayer GetLayer(SSignalMask mask) const;

    /// With the state's lock held; false when there is no such layer or it is at that end already.
    bool MoveLayerAt(const SInputSignalLayer* pMoved, bool bToFront);

    template <typename T>
    void SetSourceField(SSignalMask mask, T SInputSource::*pField, const T& value);

    SEquipment& m_equipment = m_state.equipment;
};
