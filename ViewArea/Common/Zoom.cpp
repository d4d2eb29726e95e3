#include "Zoom.h"

#include <QGraphicsView>
#include <QWheelEvent>

float GetZoomScale(const QGraphicsView& view)
{
    return static_cast<float>(view.transform().m11());
}

bool IsZoomWheel(const QWheelEvent& event)
{
    return event.modifiers() == Qt::ControlModifier;
}

int GetWheelDelta(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    return qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
}

std::optional<double> GetWheelZoomFactor(float fScale, int nDelta, SZoomLimits limits)
{
    if (nDelta > 0)
        return fScale * kZoomStep > limits.dMax ? std::nullopt : std::optional(kZoomStep);
    // Touch pads send turns of zero; they zoom out like the others and must keep the same limit.
    return fScale < limits.dMin ? std::nullopt : std::optional(1.0 / kZoomStep);
}
