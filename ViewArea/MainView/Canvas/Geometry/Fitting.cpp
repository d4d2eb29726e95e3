/*
 * Chooses zoom factors and sizes so that a canvas fits the main view, the scene, the navigator and
 * the ruler ticks. CalcFitScale tries whole enlargements first and falls back to percentages.
 */
#include "Fitting.h"

namespace {

constexpr int kEnlargedMargin = 40;
constexpr float kReducedMargin = 20.0F;
constexpr int kFullPercent = 100;
constexpr int kMinPercent = 2;

constexpr int kMinNavigatorDivisor = 10;
constexpr QSize kMaxThumbnail{600, 300};
constexpr QSize kNavigatorFrame{10, 10};

constexpr double kMinTickDistance = 5.99999;
constexpr int kDecade = 10;

int CalcEnlargement(QSize view, QSize canvas)
{
    if (canvas.width() >= view.width() || canvas.height() >= view.height())
        return 0;
    // The axis with the smaller whole ratio sets the limit. A view of 1000 x 800 and a canvas of
    // 200 x 200 give 5 and 4, so the height decides: 760 / 200 is 3.
    if (view.width() / canvas.width() > view.height() / canvas.height())
        return (view.height() - kEnlargedMargin) / canvas.height();
    return (view.width() - kEnlargedMargin) / canvas.width();
}

} // namespace

float CalcFitScale(QSize view, QSize canvas)
{
    if (canvas.isEmpty())
        return 1.0F;
    if (const int nFactor = CalcEnlargement(view, canvas); nFactor >= 1)
        return static_cast<float>(nFactor);

    for (int nPercent = kFullPercent; nPercent >= kMinPercent; --nPercent) {
        const float fScale = static_cast<float>(nPercent) / kFullPercent;
        // Dividing by the scale keeps the margin at 20 view pixels at every zoom.
        const float fMargin = kReducedMargin / fScale;
        if (view.width() / fScale > canvas.width() + fMargin && view.height() / fScale > canvas.height() + fMargin)
            return fScale;
    }
    return 1.0F;
}

QSize CalcSceneSize(QSize canvas)
{
    // Bounded before doubling too, so a huge canvas size is never doubled as it is.
    return (canvas.boundedTo(kMaxSceneSize) * 2).boundedTo(kMaxSceneSize);
}

QRect CalcSceneRect(const QRect& rcCanvas)
{
    return QRect(QPoint(), CalcSceneSize(rcCanvas.size())) | rcCanvas;
}

QSize CalcNavigatorSize(QSize canvas)
{
    int nDivisor = kMinNavigatorDivisor;
    // A canvas of 8000 x 2000 ends at divisor 14, with 571 x 142 before the frame is added.
    while (canvas.width() / nDivisor > kMaxThumbnail.width() || canvas.height() / nDivisor > kMaxThumbnail.height())
        ++nDivisor;
    return QSize(canvas.width() / nDivisor, canvas.height() / nDivisor).expandedTo({0, 0}) + kNavigatorFrame;
}

// Tries 1, 2, 5, 10, 20 and so on until the ticks are far enough apart; a zoom of 0.5 gives 20.
// dZoom must be above zero, as nothing else ends the loop.
int CalcTickStep(double dZoom)
{
    for (int nDecade = 1;; nDecade *= kDecade) {
        for (const int nDigit : {1, 2, 5}) {
            if (nDigit * nDecade * dZoom >= kMinTickDistance)
                return nDigit * nDecade;
        }
    }
}
