/*
 * Holds what the user interface is doing at the moment: view and page, modes, the cabinet to add
 * next, checked receivers and preview images. Plain choices are stored as given through Get and
 * Set, while the methods with rules of their own are defined in the source file. The current
 * layer, the current port and the two change flags live in the shared state instead, where code
 * outside this class can reach them, as loading a wall does.
 */
#pragma once

#include "RuntimeControl.h"
#include "SimControl.h"

#include <functional>

/// The application's modes and choices, and undo and redo of the project.
class CSimRuntimeControl : public CSimControl<CRuntimeControl, SUBJECT_RUNTIME>
{
public:
    using CSimControl::CSimControl;

    void AddOperateRecord(int nOperateType) override;
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    QString GetUndoText() const override;
    QString GetRedoText() const override;
    /// The kinds of the steps that can be undone, oldest first.
    QList<int> GetRecordedOperations() const;
    /// The kinds of the records that changed nothing, since the simulation began.
    QList<int> GetEmptyRecords() const;
    /// False while the project holds an edit that no record covers.
    bool IsEveryEditRecorded() const;
    /// The parts of the project that an edit no record covers has changed.
    QStringList FindUnrecordedParts() const;

    void PrepareMainView() override {}
    int GetCurrentView() const override { return Get(m_nView); }
    void SetCurrentView(int nViewID) override;
    int GetPreviousView() const override { return Get(m_nPreviousView); }
    int GetCurrentPage() const override { return Get(m_nPage); }
    // Changes the page alone; SetCurrentView can change the page, the view and the previous view
    // together.
    void SetCurrentPage(int nPage) override { Set(m_nPage, nPage); }
    QList<int> GetPropertyIDs() const override { return Get(m_listPropertyID); }
    // Replaces the whole list; the ids are not merged with the earlier ones.
    void SetPropertyIDs(QList<int> ids) override { Set(m_listPropertyID, ids); }
    void ShowMessage(const std::string& strUtf8) override;
    /// The handler runs on the thread that calls ShowMessage, with no lock held.
    void SetMessageHandler(std::function<void(const QString&)> handler);

    int GetOperateMode() const override { return Get(m_nOperateMode); }
    void SetOperateMode(int nMode) override { Set(m_nOperateMode, nMode); }
    int GetViewMode() const override { return Get(m_nViewMode); }
    void SetViewMode(int nMode) override { Set(m_nViewMode, nMode); }
    bool IsNavigatorVisible() const override { return Get(m_bNavigatorVisible); }
    void SetNavigatorVisible(bool bVisible) override { Set(m_bNavigatorVisible, bVisible); }
    QUuid GetCurrentLayerID() const override { return Get(m_state.currentLayerId); }
    void SetCurrentLayerID(const QUuid& id) override;
    int GetCurrentOutputPort() const override { return Get(m_state.nCurrentPort); }
    // Stored without checking that the port exists, unlike SetCurrentLayerID, which ignores an
    // unknown layer. Loading a wall sets it to the first port.
    void SetCurrentOutputPort(int nPort) { Set(m_state.nCurrentPort, nPort); }
    void SetTopologyPort(int nPort) override { Set(m_nTopologyPort, nPort); }
    bool CanPaste() const { return Get(m_bCanPaste); }
    // The flag is whatever the caller last reported; no clipboard is consulted here.
    void SetCanPaste(bool bCanPaste) override { Set(m_bCanPaste, bCanPaste); }

    SCabinetParam GetAddCabinetParam() const override;
    // Only the number is stored. GetAddCabinetParam looks the record up on each call, so later
    // changes to the library show there at once.
    void SetAddCabinetType(int nType) override { Set(m_nAddType, nType); }
    QSize GetAddCabinetSize() const override { return Get(m_addSize); }
    // Independent of the type: choosing another cabinet type leaves this size as it is.
    void SetAddCabinetSize(QSize size) override { Set(m_addSize, size); }
    bool IsAddArrayAsGroup() const override { return Get(m_bAddAsGroup); }
    void SetAddArrayAsGroup(bool bAsGroup) { Set(m_bAddAsGroup, bAsGroup); }
    bool IsArrayPatternDirty() const override { return Get(m_state.bArrayPatternDirty); }
    // The empty subject list means that no observer is notified. Loading a wall and stepping
    // through the history set the flag to true themselves, as part of their own change.
    void SetArrayPatternDirty(bool bDirty) override { m_state.Set({}, m_state.bArrayPatternDirty, bDirty); }

    int GetOnlinePortIndex() const override { return Get(m_nOnlinePort); }
    void SetOnlinePortIndex(int nPort) override { Set(m_nOnlinePort, nPort); }
    // Overwrites the caller's list, so earlier contents are lost rather than extended.
    void GetCheckedReceivers(QList<SReceiverKey>& keys) const override { keys = Get(m_listChecked); }
    void SetCheckedReceivers(QList<SReceiverKey> keys) override { Set(m_listChecked, keys); }

    SSignalMask GetCurrentSignal() const override { return Get(m_currentSignal); }
    void SetCurrentSignal(SSignalMask mask) override { Set(m_currentSignal, mask); }
    /// The latest preview frame of the signal; null before the first.
    QImage GetSignalImage(SSignalMask mask) const;
    // Keeps only the newest image of each signal and notifies nobody, so a reader has to ask for
    // it again. The replaced image is released after the mutex.
    void SetSignalImage(SSignalMask mask, QImage image) override;

    int GetOSCMSelectMode() const override { return Get(m_nOSCMSelectMode); }
    void SetOSCMSelectMode(int nMode) override { Set(m_nOSCMSelectMode, nMode); }
    int GetOSCMColor() const override { return Get(m_nOSCMColor); }
    void SetOSCMColor(int nColor) override { Set(m_nOSCMColor, nColor); }
    bool IsOSCMChanged() const override { return Get(m_state.bOSCMChanged); }
    void SetOSCMChanged(bool bChanged) override { Set(m_state.bOSCMChanged, bChanged); }

    void GetSelectedCabinetTypes(QList<uint>& types) const override { types = Get(m_listSelectedType); }
    void SetSelectedCabinetTypes(QList<uint> types) override { Set(m_listSelectedType, types); }

private:
    // Takes the history's method as an argument, so that undo and redo share the same repair and
    // the same notifications. A step that returns false changes nothing.
    void StepHistory(bool (CUndoHistory::*step)(SProject&));

    int m_nView = CUi::VIEW_CANVAS;
    // Equals the starting view, so going back before any switch leads to the canvas.
    int m_nPreviousView = CUi::VIEW_CANVAS;
    int m_nPage = PAGE_CANVAS;
    QList<int> m_listPropertyID;
    // Empty until a handler is set; ShowMessage drops its text until then.
    std::function<void(const QString&)> m_messageHandler;
    int m_nOperateMode = OPERATE_MODE_SELECT;
    int m_nViewMode = VIEW_MODE_EDIT;
    bool m_bNavigatorVisible = false;
    int m_nTopologyPort = kNoPort;
    bool m_bCanPaste = false;
    // Until a type is chosen, GetAddCabinetParam looks up type 0 and falls back to a default
    // record.
    int m_nAddType = 0;
    QSize m_addSize{128, 128};
    bool m_bAddAsGroup = false;
    int m_nOnlinePort = kAllPorts;
    QList<SReceiverKey> m_listChecked;
    SSignalMask m_currentSignal;
    // Holds one entry per signal; a signal without one yields a null image.
    QMap<SSignalMask, QImage> m_mapSignalImage;
    int m_nOSCMSelectMode = OSCM_SELECT_ALL_SEAM;
    int m_nOSCMColor = OSCM_COLOR_WHITE;
    QList<uint> m_listSelectedType;
};
