#pragma once

#include <QPainterPath>

#include <optional>

/// The point of the drawn daylight locus to which a pointer pulls the white point, all in pixels.
/// None when the pointer is too far from the locus or beyond its ends.
std::optional<QPointF> ProjectOntoDaylight(const QPainterPath& daylight, QPointF pos);
