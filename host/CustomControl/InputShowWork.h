#pragma once

#include "CustomControlExport.h"
#include "SignalRecords.h"

#include <QImage>
#include <QMutex>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <mutex>

/// Delivers the preview of one input signal: a small moving test picture, or none while the signal is not valid. It
/// makes a frame only after the last one was fetched, so a preview that nobody paints costs nothing. Its frames have no
/// alpha channel. The owner moves it to a thread and connects that thread's started() to DoWork.
class CUSTOMCONTROL_EXPORT CInputShowWork : public QObject
{
    Q_OBJECT

public:
    using DealImgFunction = void (*)(SSignalMask, QImage);

    explicit CInputShowWork(QObject* parent = nullptr);

    /// Starts the worker's thread unless it runs already.
    void SetSignal(SSignalMask mask);
    /// The function gets every frame, on the worker's thread.
    void SetDealImgFuntion(DealImgFunction pFunction);
    QMutex* GetImgMutex() { return &m_imageMutex; }
    /// The current frame, which may be a null image. Valid while the frame mutex is held. Asks for the next one.
    const QImage* GetImage() const;
    /// Whether there is a frame, without asking for the next one. Takes the frame mutex.
    bool HasImage() const;
    /// Ends DoWork. Called from any thread.
    void ThreadExit();

public slots:
    void DoWork();

signals:
    /// The frame was replaced.
    void Notify();

private:
    /// Sleeps that long, and then until a frame is wanted. False when the worker is to end.
    bool WaitForDemand(std::chrono::milliseconds pause);
    /// False when the signal has no picture.
    bool DeliverFrame();

    mutable QMutex m_imageMutex;
    QImage m_image;

    mutable std::mutex m_mutex; ///< guards the rest; never held while the frame mutex is taken
    mutable std::condition_variable m_condition;
    mutable bool m_bFrameWanted = true;
    bool m_bExit = false;
    SSignalMask m_mask;
    DealImgFunction m_pDealImage = nullptr;
};
