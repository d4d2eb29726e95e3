#pragma once

#include <optional>

class QGraphicsView;
class QWheelEvent;

constexpr double kZoomStep = 1.2;

struct SZoomLimits
{
    double dMin; ///< zooming out is refused once the scale is below it
    double dMax; ///< zooming in is refused when the step would pass it
};

constexpr SZoomLimits kCanvasZoomLimits{0.12, 8.0};
constexpr SZoomLimits kViewZoomLimits{0.1, 10.0};

/// The view's scale in single precision, in which all zoom limits are judged.
float GetZoomScale(const QGraphicsView& view);

/// The wheel zooms with Ctrl and no other modifier.
bool IsZoomWheel(const QWheelEvent& event);

/// How far the wheel turned, on whichever axis it turned more; positive away from the user.
int GetWheelDelta(const QWheelEvent& event);

/// The factor by which a turn of the wheel scales a view; none when a limit refuses it.
std::optional<double> GetWheelZoomFactor(float fScale, int nDelta, SZoomLimits limits);
