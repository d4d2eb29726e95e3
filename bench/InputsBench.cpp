#include "DescriptorLimit.h"
#include "InputsView.h"
#include "Limits.h"
#include "WallFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <time.h>

namespace {

constexpr QSize kCanvasSize{1920, 1080};
constexpr QPoint kDropPoint{960, 540};
constexpr QPoint kOnTheDrop{1400, 800};
constexpr QPoint kBesideTheDrop{200, 200};

// What the cases have to reach, and how long they watch.
constexpr int kMaxThreads = 300;
constexpr double kMaxResidentMB = 500.0;
constexpr double kMaxFirstClickMs = 1000.0; ///< from the release of the drop
constexpr double kMaxClickMs = 100.0;
constexpr qint64 kWatchMs = 3000;
constexpr qint64 kClickIntervalMs = 100;
constexpr qint64 kClickTimeoutMs = 10000;
constexpr qint64 kWarmUpMs = 1000;

constexpr double kKiBPerMB = 1024.0;

// Idle among many layers, with every live preview running: the share of a core that the GUI thread may use.
constexpr double kMaxIdleCorePercent = 10.0;
constexpr qint64 kIdleMs = 2000;

/// Read from the system: Linux only, else zero.
struct SProcessFigures
{
    int nThreads = 0;
    int nDescriptors = 0;
    double dResidentMB = 0.0;
};

double ReadStatusMB(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').constFirst().toDouble() / kKiBPerMB;
    }
    return 0.0;
}

int CountEntries(const QString& strFolder)
{
    return QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

SProcessFigures ReadProcessFigures()
{
    return {CountEntries("/proc/self/task"), CountEntries("/proc/self/fd"), ReadStatusMB("VmRSS")};
}

/// The largest figures seen.
struct SPeaks
{
    void Take(const SProcessFigures& figures)
    {
        nThreads = std::max(nThreads, figures.nThreads);
        nDescriptors = std::max(nDescriptors, figures.nDescriptors);
        dResidentMB = std::max(dResidentMB, figures.dResidentMB);
    }

    int nThreads = 0;
    int nDescriptors = 0;
    double dResidentMB = 0.0;
    double dClickMs = 0.0;
};

/// A drag of the signals, one entry each, as another program may start it.
QByteArray EncodeSignalDrag(const QList<SSignalMask>& masks, int nCount)
{
    RegisterSignalMetaTypes();
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (int i = 0; i < nCount; ++i) {
        const QVariant info = QVariant::fromValue(SPreviewItemInfo{masks.at(i % masks.size())});
        stream << 0 << 0 << QMap<int, QVariant>{{kSignalDragInfoRole, info}, {kSignalDragHotSpotRole, QPoint()}};
    }
    return payload;
}

void SendDrop(QWidget* pViewport, QPoint pos, const QByteArray& payload)
{
    QMimeData data;
    data.setData(kSignalDragFormat, payload);
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, {});
    for (QEvent* pEvent : std::initializer_list<QEvent*>{&enter, &move, &drop})
        QApplication::sendEvent(pViewport, pEvent);
}

/// Clicks the view as a user's input arrives, behind whatever the event loop already holds, and times the answer: from
/// the press to the end of the first paint after the release has been handled.
class CClickProbe : public QObject
{
public:
    explicit CClickProbe(QGraphicsView& view)
        : m_view(view)
    {
        view.viewport()->installEventFilter(this);
    }

    /// Milliseconds; over kClickTimeoutMs when no answer came.
    double Click(QPoint scenePos)
    {
        QWidget* pViewport = m_view.viewport();
        const QPoint pos = m_view.mapFromScene(scenePos);
        const QPoint globalPos = pViewport->mapToGlobal(pos);
        m_bReleased = false;
        m_bPainted = false;
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::postEvent(pViewport, new QMouseEvent(QEvent::MouseButtonPress, pos, globalPos, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(pViewport, new QMouseEvent(QEvent::MouseButtonRelease, pos, globalPos,
                                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        while (!m_bPainted && timer.elapsed() <= kClickTimeoutMs)
            QCoreApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_bReleased = true;
        else if (event->type() == QEvent::Paint)
            m_bPainted = m_bReleased;
        return false;
    }

private:
    QGraphicsView& m_view;
    bool m_bReleased = false;
    bool m_bPainted = false;
};

/// Runs the event loop for that long.
void Idle(qint64 nMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(nMs - timer.elapsed()));
}

/// Clicks beside the dropped signals and on them in turn, for that long. Each click has to change the selection, for a
/// click that changes nothing is answered by no paint: the last click has to have selected the topmost signal.
void WatchClicks(CClickProbe& probe, SPeaks& peaks, qint64 nMs)
{
    QElapsedTimer timer;
    timer.start();
    for (int nClick = 0; timer.elapsed() < nMs; ++nClick) {
        peaks.dClickMs = std::max(peaks.dClickMs, probe.Click(nClick % 2 == 0 ? kBesideTheDrop : kOnTheDrop));
        peaks.Take(ReadProcessFigures());
        Idle(kClickIntervalMs);
    }
}

void ReportPeaks(benchmark::State& state, const SPeaks& peaks)
{
    state.counters["threads"] = peaks.nThreads;
    state.counters["files"] = peaks.nDescriptors;
    state.counters["file_limit"] = static_cast<double>(CDescriptorLimit::Get());
    state.counters["MB"] = peaks.dResidentMB;
    state.counters["click_ms"] = peaks.dClickMs;
    if (peaks.nThreads >= kMaxThreads)
        state.SkipWithError("Too many threads");
    else if (peaks.dResidentMB >= kMaxResidentMB)
        state.SkipWithError("Too much memory resident");
    else if (static_cast<rlim_t>(peaks.nDescriptors) >= CDescriptorLimit::Get())
        state.SkipWithError("Too many open files");
}

/// The view over an empty canvas, its preview workers idle. All of the host lives under a desktop's usual limit of open
/// files, and each case reports its peak of them against it.
class CInputsWall : private CDescriptorLimit, public CWallFixture
{
public:
    CInputsWall()
    {
        g_pCanvasControl->SetCanvasSize(kCanvasSize);
        Open(CUi::VIEW_INPUTS, kBenchViewport);
    }

    CInputsView& View() const { return *Find<CInputsView>(); }

    /// A drag of that many entries of the processor's signals, all valid, as another program may start it.
    QByteArray MakeDrag(int nCount) { return EncodeSignalDrag(Sim().InputSignals().GetSignals(), nCount); }
    void Drop(const QByteArray& payload) { SendDrop(View().viewport(), View().mapFromScene(kDropPoint), payload); }
};

/// Another program drops that many entries of the processor's signals, all valid, and the user clicks right after the
/// release and on. Reports the peaks of what the process holds, and the slowest click after the first one.
void InputsDrop(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        CInputsWall wall;
        CClickProbe probe(wall.View());
        const QByteArray payload = wall.MakeDrag(static_cast<int>(state.range(0)));

        SPeaks peaks;
        QElapsedTimer sinceRelease;
        sinceRelease.start();
        wall.Drop(payload);
        probe.Click(kOnTheDrop);
        const double dFirstClickMs = sinceRelease.nsecsElapsed() / 1e6;
        peaks.Take(ReadProcessFigures());
        WatchClicks(probe, peaks, kWatchMs);

        state.counters["first_click_ms"] = dFirstClickMs;
        ReportPeaks(state, peaks);
        if (dFirstClickMs >= kMaxFirstClickMs)
            state.SkipWithError("The first click after the drop was answered too late");
    }
}

/// Clicks on the signals and beside them in turn while their previews run, and reports the slowest click.
void WatchPlacedSignals(benchmark::State& state, CInputsWall& wall, std::size_t nPlaced)
{
    wall.Settle();
    if (wall.Sim().InputSignals().GetSignalLayout().masks.size() != nPlaced)
        state.SkipWithError("The signals were not all placed");
    Idle(kWarmUpMs);

    CClickProbe probe(wall.View());
    SPeaks peaks;
    probe.Click(kOnTheDrop); // unless it was selected already
    WatchClicks(probe, peaks, kWatchMs);
    ReportPeaks(state, peaks);
    if (peaks.dClickMs >= kMaxClickMs)
        state.SkipWithError("A click was answered too late");
}

/// With that many of the processor's signals dropped on top of each other, each with its live preview.
void InputsClick(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        CInputsWall wall;
        const int nCount = static_cast<int>(state.range(0));
        wall.Drop(wall.MakeDrag(nCount));
        WatchPlacedSignals(state, wall, std::size_t(nCount));
    }
}

/// With that many layers in the controls, one above the other, each of a signal of its own.
void InputsRebuild(benchmark::State& state)
{
    constexpr int kSlotsPerDevice = 100;
    for ([[maybe_unused]] auto iteration : state) {
        CInputsWall wall;
        const int nCount = static_cast<int>(state.range(0));
        for (int i = 0; i < nCount; ++i)
            wall.Sim().InputSignals().PlaceSignal({1, i / kSlotsPerDevice, 0, i % kSlotsPerDevice, 0},
                                                  {kDropPoint.x(), kDropPoint.y(), kCanvasSize.width() - kDropPoint.x(),
                                                   kCanvasSize.height() - kDropPoint.y()});
        WatchPlacedSignals(state, wall, std::size_t(nCount));
    }
}

/// The processor time that the calling thread has spent, in milliseconds.
double GetThreadCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Waits in the event loop for that long, as an application does between the user's inputs.
void Rest(qint64 nMs)
{
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}

/// With that many layers in the controls, one above the other, of the processor's signals in turn: the share of a core
/// that the GUI thread uses while the user does nothing and the live previews run, and then the slowest click.
void InputsIdle(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        CInputsWall wall;
        CSimInputSignalControl& inputs = wall.Sim().InputSignals();
        QList<SSignalMask> sources = inputs.GetSignals();
        sources.erase(std::remove_if(sources.begin(), sources.end(),
                                     [&inputs](const SSignalMask& mask) { return !inputs.IsSignalValid(mask); }),
                      sources.end());
        const int nCount = static_cast<int>(state.range(0));
        for (int i = 0; i < nCount; ++i)
            inputs.PlaceSignal(sources.at(i % sources.size()),
                               {kDropPoint.x(), kDropPoint.y(), kCanvasSize.width() - kDropPoint.x(),
                                kCanvasSize.height() - kDropPoint.y()});
        wall.Settle();
        Idle(kWarmUpMs);

        const double dStartMs = GetThreadCpuMs();
        Rest(kIdleMs);
        const double dIdlePercent = (GetThreadCpuMs() - dStartMs) * 100.0 / kIdleMs;
        state.counters["idle_core_percent"] = dIdlePercent;
        WatchPlacedSignals(state, wall, std::size_t(nCount));
        if (dIdlePercent >= kMaxIdleCorePercent)
            state.SkipWithError(QString("Idle, the GUI thread used %1 % of a core").arg(dIdlePercent).toUtf8());
    }
}

BENCHMARK(InputsDrop)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InputsClick)->Arg(CInputsView::kMaxLivePreviews)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InputsRebuild)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InputsIdle)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
