/*
 * Draws test pictures of one input signal, no faster than they are asked for. DoWork alternates
 * between WaitForDemand and DeliverFrame until ThreadExit; GetImage raises the demand for the next
 * frame. The mask, the callback and the flags change under m_mutex, while a new image is stored
 * under m_imageMutex.
 */
#include "InputShowWork.h"

#include "InputSignalControl.h"

#include <QPainter>
#include <QThread>

#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kFrameInterval = 66ms;
constexpr std::chrono::milliseconds kNoSignalInterval = 500ms;
constexpr std::chrono::milliseconds kSweepPeriod = 6s;

constexpr QSize kFrameSize{320, 180};
constexpr int kBars = 8;
constexpr int kBallRadius = 16;
constexpr unsigned kHues = 360;
constexpr unsigned kHuePerSignal = 67;
constexpr unsigned kHuePerBar = 7;
constexpr int kSaturation = 150;
constexpr int kFirstBarValue = 190;
constexpr int kValuePerBar = 14;

/// From 0 to 1 and back. Taken from the clock, so that a new worker carries on where the last one stopped.
double GetSweep(unsigned nSeed)
{
    // The seed shifts the ball's phase by whole seconds, so many signals do not move in step. With
    // seed 0, a clock at 1.5 s gives phase 0.25 and sweep 0.5; at 3 s the sweep is 0.
    const auto now = std::chrono::steady_clock::now().time_since_epoch() + nSeed * 1s;
    const double dPhase = std::chrono::duration<double>(now % kSweepPeriod) / kSweepPeriod;
    return std::abs(2.0 * dPhase - 1.0);
}

/// Bars in a hue of the signal's own, and a ball that crosses them.
QImage MakeTestPicture(const SSignalMask& mask)
{
    unsigned nSeed = 0;
    // Fields 1, 0, 2, 1 fold to 1, 3, 11 and 34. Unsigned arithmetic keeps the hue from turning
    // negative.
    for (const int nField : {mask.nDevice, mask.nSlot, mask.nConnector, mask.nChannel})
        nSeed = (nSeed * 3 + static_cast<unsigned>(nField)) % kHues;

    QImage image(kFrameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    const int nBarWidth = image.width() / kBars;
    for (int nBar = 0; nBar < kBars; ++nBar) {
        // Wrapped because fromHsv takes hues below 360: seed 34 gives 2278 % 360 = 118 for the
        // first bar and 125 for the second.
        const int nHue = (nSeed * kHuePerSignal + nBar * kHuePerBar) % kHues;
        painter.fillRect(nBar * nBarWidth, 0, nBarWidth, image.height(),
                         QColor::fromHsv(nHue, kSaturation, kFirstBarValue - nBar * kValuePerBar));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The centre runs from 16 to 304 in a width of 320, so the ball stays inside the picture.
    const QPointF centre(kBallRadius + GetSweep(nSeed) * (image.width() - 2 * kBallRadius), image.height() * 0.7);
    painter.drawEllipse(centre, kBallRadius, kBallRadius);
    painter.end();
    return image;
}

} // namespace

CInputShowWork::CInputShowWork(QObject* parent)
    : QObject(parent)
{
}

void CInputShowWork::SetSignal(SSignalMask mask)
{
    {
        const std::lock_guard lock(m_mutex);
        m_mask = mask;
    }
    // A worker that still lives in the caller's thread has none of its own to start. On a running
    // thread, start() does nothing, and the new mask simply counts from the next frame.
    if (thread() != QThread::currentThread())
        thread()->start();
}

void CInputShowWork::SetDealImgFuntion(DealImgFunction pFunction)
{
    const std::lock_guard lock(m_mutex);
    m_pDealImage = pFunction;
}

const QImage* CInputShowWork::GetImage() const
{
    const std::lock_guard lock(m_mutex);
    m_bFrameWanted = true;
    m_condition.notify_all();
    return &m_image;
}

bool CInputShowWork::HasImage() const
{
    const QMutexLocker locker(&m_imageMutex);
    return !m_image.isNull();
}

void CInputShowWork::ThreadExit()
{
    const std::lock_guard lock(m_mutex);
    m_bExit = true;
    m_condition.notify_all();
}

void CInputShowWork::DoWork()
{
    for (auto pause = 0ms; WaitForDemand(pause);)
        pause = DeliverFrame() ? kFrameInterval : kNoSignalInterval;
}

bool CInputShowWork::WaitForDemand(std::chrono::milliseconds pause)
{
    std::unique_lock lock(m_mutex);
    // The pause ends early only for an exit. A demand made meanwhile stays in m_bFrameWanted and
    // lets the second wait pass at once; several demands yield one frame.
    m_condition.wait_for(lock, pause, [this] { return m_bExit; });
    m_condition.wait(lock, [this] { return m_bExit || m_bFrameWanted; });
    m_bFrameWanted = false;
    return !m_bExit;
}

bool CInputShowWork::DeliverFrame()
{
    std::unique_lock lock(m_mutex);
    // Copied so that the drawing and the callback run without the lock; a callback that calls
    // SetSignal would otherwise deadlock.
    const SSignalMask mask = m_mask;
    const DealImgFunction pDealImage = m_pDealImage;
    lock.unlock();

    const QImage frame = g_pInputSignalControl->IsSignalValid(mask) ? MakeTestPicture(mask) : QImage();
    {
        const QMutexLocker locker(&m_imageMutex);
        // A null frame is stored too, so HasImage turns false once the signal is invalid.
        m_image = frame;
    }
    if (pDealImage && !frame.isNull())
        pDealImage(mask, frame);
    // Comes after the image is stored, and also without a signal, so receivers learn of its loss.
    emit Notify();
    return !frame.isNull();
}
