/*
 * Runs the undo history and the view switching under the shared mutex. An edit must already be in
 * the project when AddOperateRecord is called, since the history stores the project as it then is.
 * Undo and Redo put a whole stored project back through StepHistory.
 */
#include "SimRuntimeControl.h"

void CSimRuntimeControl::AddOperateRecord(int nOperateType)
{
    Change([&] {
        m_state.history.Record(nOperateType, m_state.project);
        return true;
    });
}

void CSimRuntimeControl::Undo()
{
    StepHistory(&CUndoHistory::Undo);
}

void CSimRuntimeControl::Redo()
{
    StepHistory(&CUndoHistory::Redo);
}

void CSimRuntimeControl::StepHistory(bool (CUndoHistory::*step)(SProject&))
{
    // A step can change cabinets, canvas and colours at once, so their subjects notify too; at
    // either end of the history nobody is told.
    m_state.Change({SUBJECT_RUNTIME, SUBJECT_CABINET, SUBJECT_CANVAS, SUBJECT_DYNA_COLOR}, [&] {
        if (!(m_state.history.*step)(m_state.project))
            return false;
        // The restored project may lack the current layer, for example after undoing the step that
        // added it.
        m_state.RepairCurrentLayer();
        m_state.bArrayPatternDirty = true;
        return true;
    });
}

bool CSimRuntimeControl::CanUndo() const
{
    return m_state.Locked([&] { return m_state.history.CanUndo(); });
}

bool CSimRuntimeControl::CanRedo() const
{
    return m_state.Locked([&] { return m_state.history.CanRedo(); });
}

QString CSimRuntimeControl::GetUndoText() const
{
    return m_state.Locked([&] { return m_state.history.GetUndoText(); });
}

QString CSimRuntimeControl::GetRedoText() const
{
    return m_state.Locked([&] { return m_state.history.GetRedoText(); });
}

QList<int> CSimRuntimeControl::GetRecordedOperations() const
{
    return m_state.Locked([&] { return m_state.history.GetOperations(); });
}

QList<int> CSimRuntimeControl::GetEmptyRecords() const
{
    return m_state.Locked([&] { return m_state.history.GetEmptyRecords(); });
}

bool CSimRuntimeControl::IsEveryEditRecorded() const
{
    return m_state.Locked([&] { return m_state.history.Holds(m_state.project); });
}

QStringList CSimRuntimeControl::FindUnrecordedParts() const
{
    return m_state.Locked([&] { return m_state.history.FindUnrecorded(m_state.project); });
}

void CSimRuntimeControl::SetCurrentView(int nViewID)
{
    static const QMap<int, int> kPages{
        {CUi::VIEW_CANVAS, PAGE_CANVAS}, {CUi::VIEW_ONLINE, PAGE_ONLINE}, {CUi::VIEW_HEALTH, PAGE_HEALTH}};
    Change([&] {
        // A view without an entry in the table keeps the present page. Choosing the current view
        // again can still bring its page back, and leaves the previous view alone.
        const bool bPageChanged = Assign(m_nPage, kPages.value(nViewID, m_nPage));
        if (nViewID == m_nView)
            return bPageChanged;
        m_nPreviousView = std::exchange(m_nView, nViewID);
        return true;
    });
}

void CSimRuntimeControl::ShowMessage(const std::string& strUtf8)
{
    // The handler is copied out and called without the mutex, so it may call controls; the mutex
    // is not recursive.
    if (const auto handler = Get(m_messageHandler))
        handler(QString::fromStdString(strUtf8));
}

void CSimRuntimeControl::SetMessageHandler(std::function<void(const QString&)> handler)
{
    // The swap leaves the old handler in the parameter, to be destroyed after the mutex is
    // released.
    m_state.Locked([&] { m_messageHandler.swap(handler); });
}

void CSimRuntimeControl::SetCurrentLayerID(const QUuid& id)
{
    Change([&] { return m_state.project.layers.contains(id) && Assign(m_state.currentLayerId, id); });
}

SCabinetParam CSimRuntimeControl::GetAddCabinetParam() const
{
    const std::lock_guard lock(m_state.mutex);
    const SCabinetParam* pKnown = m_state.FindType(m_nAddType);
    SCabinetParam param = pKnown ? *pKnown : SCabinetParam();
    // Set for an unknown type as well, so the default record still carries the chosen number.
    param.nType = m_nAddType;
    return param;
}

QImage CSimRuntimeControl::GetSignalImage(SSignalMask mask) const
{
    return m_state.Locked([&] { return m_mapSignalImage.value(mask); });
}

void CSimRuntimeControl::SetSignalImage(SSignalMask mask, QImage image)
{
    m_state.Locked([&] { m_mapSignalImage[mask].swap(image); });
}
