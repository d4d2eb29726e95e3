#pragma once

#include "Project.h"

#include <QCoreApplication>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

/// Snapshots of the project, one per recorded operation after a baseline. A snapshot shares every unchanged cabinet
/// with the one before it. The selection is not part of it: whatever survives an undo stays selected.
class CUndoHistory
{
    Q_DECLARE_TR_FUNCTIONS(CUndoHistory)

public:
    static constexpr int kMaxSteps = 40;

    CUndoHistory();

    void Reset(const SProject& project);
    void Record(int nOperateType, const SProject& project);
    bool Undo(SProject& project);
    bool Redo(SProject& project);

    bool CanUndo() const { return m_nCurrent > 0; }
    bool CanRedo() const { return m_nCurrent + 1 < m_snapshots.size(); }
    QString GetUndoText() const;
    QString GetRedoText() const;
    /// The kinds of the steps that can be undone, oldest first.
    QList<int> GetOperations() const;
    /// The kinds of the records, since the history was made, that found the project as the step before them had left
    /// it: each is an undo that seems to do nothing.
    const QList<int>& GetEmptyRecords() const { return m_emptyRecords; }
    /// Whether the project, the selection aside, is what the current step holds. It is not after an edit that no record
    /// has covered, and an undo would lose that edit.
    bool Holds(const SProject& project) const { return FindUnrecorded(project).isEmpty(); }
    /// The parts of the project, the selection aside, that differ from what the current step holds.
    QStringList FindUnrecorded(const SProject& project) const;

private:
    using Cabinets = std::vector<std::shared_ptr<const SCabinetInfo>>; ///< in id order

    struct SSnapshot
    {
        int nOperateType = 0; ///< what led to it
        SProjectSettings settings;
        Cabinets cabinets;
    };

    static QString GetText(int nOperateType);
    static QStringList FindDifferences(const SSnapshot& a, const SSnapshot& b);
    static Cabinets Capture(const CCabinetTable& table, const Cabinets& previous);
    void Restore(SProject& project) const;

    std::deque<SSnapshot> m_snapshots;
    std::size_t m_nCurrent = 0;
    QList<int> m_emptyRecords;
};
