/*
 * Grabs the window repeatedly until two grabs in a row match, then saves the last one.
 */
#include "Screenshot.h"

#include <QEventLoop>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kLookIntervalMs = 400;
constexpr int kMaxLooks = 8; // live previews never stand still

void RunEventLoop(int nMilliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(nMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage GrabWhenSettled(QWidget& window)
{
    QImage image;
    for (int nLook = 0; nLook < kMaxLooks; ++nLook) {
        RunEventLoop(kLookIntervalMs);
        // The first look compares with a null image, so a still window takes two looks, 800 ms; a
        // moving one stops after eight, 3.2 s.
        const QImage previous = std::exchange(image, window.grab().toImage());
        if (image == previous)
            break;
    }
    return image;
}

} // namespace

bool SaveScreenshot(QWidget& window, QSaveFile& file)
{
    // Without commit() a file already at that path stays as it was.
    return GrabWhenSettled(window).save(&file, "PNG") && file.commit();
}
