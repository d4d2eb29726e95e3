#pragma once

#include "CabinetParam.h"
#include "ObservableControl.h"
#include "OperateType.h"
#include "ReceiverRecords.h"
#include "SignalRecords.h"
#include "UiTypes.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>

#include <string>

/// The state of the running application: the current view, modes and choices, and the undo history.
class CORVANECONTROL_EXPORT CRuntimeControl : public CObservableControl
{
public:
    /// Called once after each completed edit has reached the controls, with its EnOperateType.
    virtual void AddOperateRecord(int nOperateType) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual QString GetUndoText() const = 0;
    virtual QString GetRedoText() const = 0;

    /// Called right before the canvas, online or health view becomes current.
    virtual void PrepareMainView() = 0;
    virtual int GetCurrentView() const = 0;
    virtual void SetCurrentView(int nViewID) = 0;
    virtual int GetPreviousView() const = 0;
    virtual int GetCurrentPage() const = 0;
    virtual void SetCurrentPage(int nPage) = 0;
    virtual QList<int> GetPropertyIDs() const = 0;
    virtual void SetPropertyIDs(QList<int> ids) = 0;
    virtual void ShowMessage(const std::string& strUtf8) = 0;

    virtual int GetOperateMode() const = 0;
    virtual void SetOperateMode(int nMode) = 0;
    virtual int GetViewMode() const = 0;
    virtual void SetViewMode(int nMode) = 0;
    virtual bool IsNavigatorVisible() const = 0;
    virtual void SetNavigatorVisible(bool bVisible) = 0;
    virtual QUuid GetCurrentLayerID() const = 0;
    virtual void SetCurrentLayerID(const QUuid& id) = 0;
    /// The port that new cabinets go to, or kNoPort.
    virtual int GetCurrentOutputPort() const = 0;
    virtual void SetTopologyPort(int nPort) = 0;
    virtual void SetCanPaste(bool bCanPaste) = 0;

    virtual SCabinetParam GetAddCabinetParam() const = 0;
    virtual void SetAddCabinetType(int nType) = 0;
    /// The pitch of a new array's cells, in pixels.
    virtual QSize GetAddCabinetSize() const = 0;
    virtual void SetAddCabinetSize(QSize size) = 0;
    virtual bool IsAddArrayAsGroup() const = 0;
    /// The selection changed since its wiring pattern was last derived.
    virtual bool IsArrayPatternDirty() const = 0;
    virtual void SetArrayPatternDirty(bool bDirty) = 0;

    /// The online view's port filter, or kAllPorts.
    virtual int GetOnlinePortIndex() const = 0;
    virtual void SetOnlinePortIndex(int nPort) = 0;
    virtual void GetCheckedReceivers(QList<SReceiverKey>& keys) const = 0;
    virtual void SetCheckedReceivers(QList<SReceiverKey> keys) = 0;

    virtual SSignalMask GetCurrentSignal() const = 0;
    virtual void SetCurrentSignal(SSignalMask mask) = 0;
    /// Called on a preview thread with every new frame.
    virtual void SetSignalImage(SSignalMask mask, QImage image) = 0;

    virtual int GetOSCMSelectMode() const = 0;
    virtual void SetOSCMSelectMode(int nMode) = 0;
    virtual int GetOSCMColor() const = 0;
    virtual void SetOSCMColor(int nColor) = 0;
    /// Colour management adjustments wait to be committed.
    virtual bool IsOSCMChanged() const = 0;
    virtual void SetOSCMChanged(bool bChanged) = 0;

    virtual void GetSelectedCabinetTypes(QList<uint>& types) const = 0;
    /// Also called on a worker that holds its store's lock, so it must not call into the GUI directly.
    virtual void SetSelectedCabinetTypes(QList<uint> types) = 0;
};

extern CORVANECONTROL_EXPORT CRuntimeControl* g_pRuntimeControl;
