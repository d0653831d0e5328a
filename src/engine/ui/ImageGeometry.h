#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FillMethod { None, Horizontal, Radial360 };

// Points of a closed polygon on screen, clockwise as the eye sees it (y down).
using Polygon = std::vector<Vec2>;

// The rect with its corners rounded by `radius` (clamped to half the shorter side).
Polygon roundedRectOutline(const Rect& rect, float radius);
// The part of a convex polygon where dot(p - point, normal) >= 0.
Polygon clipToHalfPlane(const Polygon& polygon, Vec2 point, Vec2 normal);
// Positive for clockwise polygons.
float polygonArea(const Polygon& polygon);

// The filled part of a (rounded) image: convex, except that a radial fill over half a turn is
// only star-shaped around its first point, the centre, which a triangle fan from that point
// fills exactly (and without the seams separate pieces would show). Horizontal fills grow from
// the left edge, or the right one when reversed; radial fills sweep clockwise from the top, or
// counter-clockwise when reversed. The amount is clamped to 0..1; None ignores it. Empty when
// nothing is filled.
Polygon fillShape(const Rect& rect, float cornerRadius, FillMethod method, float amount, bool reversed);

}  // namespace engine
