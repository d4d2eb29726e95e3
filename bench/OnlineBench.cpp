/*
 * Times the receiver list on walls of 2560 and 10240 cabinets: a rebuild, checking all, checking a
 * range by mouse, and refreshing one column. Each case opens its wall before the timed loop and
 * repaints synchronously within it, so that the painting is part of the time. The two cases that
 * check receivers compare the number checked with the size of the wall afterwards.
 */
#include "Limits.h"
#include "OnlineViewData.h"
#include "ReceiverListView.h"
#include "WallFixture.h"

namespace {

/// The online view over a generated wall. Every case repaints the list, as the user would see it.
class COnlineWall : public CWallFixture
{
public:
    explicit COnlineWall(const benchmark::State& state)
    {
        Sim().LoadGeneratedWall(static_cast<int>(state.range(0)));
        Open(CUi::VIEW_ONLINE, kBenchViewport);
        m_pList = Find<CReceiverListView>();
    }

    CReceiverListView& List() { return *m_pList; }

    void ClickRow(int nRow, Qt::KeyboardModifiers modifiers)
    {
        const QModelIndex cell = m_pList->model()->index(nRow, RECEIVER_COLUMN_TYPE);
        // The cell's rectangle is relative to the viewport, so a row out of sight has to be
        // scrolled in before its centre can be clicked.
        m_pList->scrollTo(cell);
        QTest::mouseClick(m_pList->viewport(), Qt::LeftButton, modifiers, m_pList->visualRect(cell).center());
    }

    static void ExpectAllChecked(benchmark::State& state)
    {
        // Asks the runtime control rather than the list, so a check that shows but never reached
        // the control fails the case.
        QList<SReceiverKey> keys;
        g_pRuntimeControl->GetCheckedReceivers(keys);
        if (keys.size() != state.range(0))
            state.SkipWithError("Not every receiver is checked");
    }

private:
    CReceiverListView* m_pList;
};

void ReceiverRebuild(benchmark::State& state)
{
    COnlineWall wall(state);
    wall.List().CheckAll(true);
    wall.Settle();
    for ([[maybe_unused]] auto iteration : state) {
        wall.List().UpdateReceiver();
        wall.List().viewport()->repaint();
    }
}

void ReceiverCheckAll(benchmark::State& state)
{
    COnlineWall wall(state);
    for ([[maybe_unused]] auto iteration : state) {
        // Clearing first leaves the next call real work in every pass, and ending on true is what
        // the check after the loop relies on.
        wall.List().CheckAll(false);
        wall.List().CheckAll(true);
        wall.List().viewport()->repaint();
    }
    COnlineWall::ExpectAllChecked(state);
}

void ReceiverShiftRange(benchmark::State& state)
{
    COnlineWall wall(state);
    for ([[maybe_unused]] auto iteration : state) {
        wall.List().CheckAll(false);
        // The plain click sets the row from which the shift-click extends: with 2560 rows, from 0
        // to 2559.
        wall.ClickRow(0, Qt::NoModifier);
        wall.ClickRow(wall.List().model()->rowCount() - 1, Qt::ShiftModifier);
        wall.List().viewport()->repaint();
    }
    COnlineWall::ExpectAllChecked(state);
}

void ReceiverColumn(benchmark::State& state)
{
    COnlineWall wall(state);
    QList<SOnlineReceiverRow> rows;
    COnlineViewData::GetInstance()->GetReceiverRows(rows);
    for ([[maybe_unused]] auto iteration : state) {
        // Every pass writes temperatures that differ from those last shown, so no pass repeats the
        // values of the one before.
        for (SOnlineReceiverRow& row : rows)
            row.dTemperature += 1.0;
        COnlineViewData::GetInstance()->SetReceiverRows(rows);
        wall.List().UpdateColData(RECEIVER_COLUMN_TEMPERATURE);
        wall.List().viewport()->repaint();
    }
}

const SLimit kLimits[] = {
    {"ReceiverRebuild/10240", 6.0, "ReceiverRebuild/2560"},
    {"ReceiverCheckAll/10240", 6.0, "ReceiverCheckAll/2560"},
    {"ReceiverShiftRange/10240", 6.0, "ReceiverShiftRange/2560"},
    {"ReceiverColumn/10240", 6.0, "ReceiverColumn/2560"},
};

} // namespace

WALL_BENCHMARK(ReceiverRebuild);
WALL_BENCHMARK(ReceiverCheckAll);
WALL_BENCHMARK(ReceiverShiftRange);
WALL_BENCHMARK(ReceiverColumn);
