/*
 * Builds symbols out of a few simple shapes and adds them to an ImGui draw list. drawIcon sets up
 * one Pen with the centre, radius, turn and colour, and the case for the icon then calls the Pen's
 * shape methods, which map icon units to pixels. Shapes are painted in call order and in a single
 * colour, so a detail has to show through gaps, not through contrast. Filled shapes must be
 * convex, so a concave symbol is put together from several.
 */
#include "engine/ui/Icon.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiPaint.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draws shapes given in icon units: -1..1 on both axes, y down.
class Pen {
 public:
  Pen(ImDrawList& list, Vec2 centre, float radius, float degrees, const Color& color)
      : list_(list), centre_(centre), radius_(radius), angle_(glm::radians(degrees)), color_(packColor(color)) {}

  void fill(std::initializer_list<Vec2> convex) { fill(std::vector<Vec2>(convex)); }
  // Turning an icon keeps the winding, so the order in which a shape lists its points decides
  // whether it is reversed: the arrowhead in restart is listed counter-clockwise and is, the
  // star's kites are clockwise already and are not.
  void fill(std::vector<Vec2> convex) {
    Polygon screen;
    for (Vec2 p : convex) screen.push_back(at(p));
    if (polygonArea(screen) < 0) std::reverse(screen.begin(), screen.end());  // AA wants clockwise
    list_.AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(screen.data()), static_cast<int>(screen.size()), color_);
  }
  void box(Vec2 min, Vec2 max) { fill({min, {max.x, min.y}, max, {min.x, max.y}}); }
  void line(std::initializer_list<Vec2> points, float thickness, bool closed = false) {
    std::vector<ImVec2> screen;
    for (Vec2 p : points) screen.push_back(toIm(at(p)));
    list_.AddPolyline(screen.data(), static_cast<int>(screen.size()), color_, closed ? ImDrawFlags_Closed : 0,
                      thickness * radius_);
  }
  void disc(Vec2 c, float r) { list_.AddCircleFilled(toIm(at(c)), r * radius_, color_); }
  void ring(Vec2 c, float r, float thickness) { list_.AddCircle(toIm(at(c)), r * radius_, color_, 0, thickness * radius_); }
  // Angles as on screen (0 right, increasing clockwise), before the icon's turn.
  void arc(Vec2 c, float r, float from, float to, float thickness) {
    // ImGui's angles grow clockwise while the icon turns counter-clockwise, hence the subtraction:
    // under a 90 degree turn an arc from 0 (right) starts at -90 (top), where at() also puts the
    // point (1, 0).
    list_.PathArcTo(toIm(at(c)), r * radius_, from - angle_, to - angle_);
    list_.PathStroke(color_, 0, thickness * radius_);
  }

 private:
  static ImVec2 toIm(Vec2 p) { return {p.x, p.y}; }
  // Turns counter-clockwise as seen on a y-down screen, then scales and moves: at 90 degrees (1,
  // 0) becomes (0, -1), straight above the centre.
  Vec2 at(Vec2 u) const {
    float c = std::cos(angle_), s = std::sin(angle_);
    return centre_ + radius_ * Vec2(u.x * c + u.y * s, -u.x * s + u.y * c);
  }

  ImDrawList& list_;
  Vec2 centre_;
  float radius_;
  float angle_;
  ImU32 color_;
};

Vec2 polar(float r, float angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

void gear(Pen& pen) {
  // A stroke is centred on its radius, so this ring covers 0.275 to 0.625. The teeth start at
  // 0.55, inside it, which leaves no gap.
  pen.ring({0, 0}, 0.45f, 0.35f);
  for (int k = 0; k < 8; ++k) {
    float a = k * kPi / 4;
    Vec2 along = polar(1, a), across = polar(0.16f, a + kPi / 2);
    pen.fill({along * 0.55f - across, along * 0.95f - across, along * 0.95f + across, along * 0.55f + across});
  }
}

// A star is concave, so it is filled as five convex kites that share the centre. The first tip
// points straight up (-90 degrees) and the others follow every 72; the inner corners lie 36
// degrees to either side of a tip, where neighbouring kites meet.
void star(Pen& pen) {
  for (int k = 0; k < 5; ++k) {
    float tip = -kPi / 2 + k * 2 * kPi / 5;
    pen.fill({{0, 0}, polar(0.4f, tip - kPi / 5), polar(0.95f, tip), polar(0.4f, tip + kPi / 5)});
  }
}

void restart(Pen& pen) {
  // The arc runs clockwise and leaves a gap of 0.9 radians around the top. The head sits on its
  // end and points on along the tangent, taking up about 0.59 of the gap, so the tip stays clear
  // of the arc's start.
  float from = -kPi / 2 + 0.6f, to = -kPi / 2 + 2 * kPi - 0.3f;
  pen.arc({0, 0}, 0.6f, from, to, 0.18f);
  Vec2 end = polar(0.6f, to), radial = polar(0.3f, to), tangent = polar(0.4f, to + kPi / 2);
  pen.fill({end - radial, end + tangent, end + radial});
}

}  // namespace

void drawIcon(ImDrawList& list, Icon icon, Vec2 centre, float radius, float degrees, const Color& color) {
  Pen pen(list, centre, radius, degrees, color);
  switch (icon) {
    case Icon::None:
      break;
    case Icon::Arrow:
      pen.box({-0.7f, -0.18f}, {0.15f, 0.18f});
      pen.fill({{0.1f, -0.6f}, {0.8f, 0}, {0.1f, 0.6f}});
      break;
    case Icon::Play:
      pen.fill({{-0.45f, -0.7f}, {0.75f, 0}, {-0.45f, 0.7f}});
      break;
    case Icon::Pause:
      pen.box({-0.55f, -0.7f}, {-0.15f, 0.7f});
      pen.box({0.15f, -0.7f}, {0.55f, 0.7f});
      break;
    case Icon::Gear:
      gear(pen);
      break;
    case Icon::Close:
      pen.line({{-0.6f, -0.6f}, {0.6f, 0.6f}}, 0.25f);
      pen.line({{0.6f, -0.6f}, {-0.6f, 0.6f}}, 0.25f);
      break;
    case Icon::Coin:
      pen.ring({0, 0}, 0.82f, 0.16f);
      pen.box({-0.12f, -0.45f}, {0.12f, 0.45f});
      break;
    case Icon::Lock:
      pen.box({-0.6f, -0.05f}, {0.6f, 0.85f});
      // With y down, pi to 2 pi is the upper half circle. Its ends at y = -0.3 are carried on by
      // the two legs, which run to 0, past the body's top edge at -0.05.
      pen.arc({0, -0.3f}, 0.38f, kPi, 2 * kPi, 0.18f);
      pen.line({{-0.38f, -0.3f}, {-0.38f, 0}}, 0.18f);
      pen.line({{0.38f, -0.3f}, {0.38f, 0}}, 0.18f);
      break;
    case Icon::Star:
      star(pen);
      break;
    case Icon::Steering:
      pen.ring({0, 0}, 0.8f, 0.16f);
      pen.disc({0, 0}, 0.22f);
      pen.line({{-0.75f, 0.05f}, {0.75f, 0.05f}}, 0.16f);
      pen.line({{0, 0}, {0, 0.75f}}, 0.16f);
      break;
    case Icon::Pedal:
      pen.line({{-0.5f, -0.85f}, {0.5f, -0.85f}, {0.5f, 0.85f}, {-0.5f, 0.85f}}, 0.12f, true);
      for (float y : {-0.45f, 0.0f, 0.45f}) pen.box({-0.3f, y - 0.08f}, {0.3f, y + 0.08f});
      break;
    case Icon::Home:
      pen.fill({{-0.9f, -0.05f}, {0, -0.85f}, {0.9f, -0.05f}});
      pen.box({-0.6f, -0.05f}, {0.6f, 0.85f});
      break;
    case Icon::Restart:
      restart(pen);
      break;
    case Icon::Check:
      pen.line({{-0.65f, 0}, {-0.2f, 0.5f}, {0.7f, -0.55f}}, 0.22f);
      break;
    case Icon::Sound:
      pen.box({-0.8f, -0.3f}, {-0.4f, 0.3f});
      pen.fill({{-0.4f, -0.3f}, {0.05f, -0.7f}, {0.05f, 0.7f}, {-0.4f, 0.3f}});
      pen.arc({0.05f, 0}, 0.35f, -kPi / 4, kPi / 4, 0.12f);
      pen.arc({0.05f, 0}, 0.65f, -kPi / 4, kPi / 4, 0.12f);
      break;
    case Icon::Music:
      pen.disc({-0.3f, 0.55f}, 0.28f);
      pen.box({-0.08f, -0.8f}, {0.04f, 0.55f});
      pen.fill({{0.04f, -0.8f}, {0.55f, -0.5f}, {0.55f, -0.25f}, {0.04f, -0.55f}});
      break;
    case Icon::Siren: {
      std::vector<Vec2> dome;
      // Both ends are included, giving 17 points from the left over the top to the right. The
      // closing edge is flat at y = 0.2, where the base begins.
      for (int i = 0; i <= 16; ++i) dome.push_back(Vec2(0, 0.2f) + polar(0.6f, kPi + kPi * i / 16));
      pen.fill(dome);
      pen.box({-0.8f, 0.2f}, {0.8f, 0.5f});
      pen.line({{-0.75f, -0.55f}, {-0.95f, -0.75f}}, 0.12f);
      pen.line({{0, -0.7f}, {0, -0.95f}}, 0.12f);
      pen.line({{0.75f, -0.55f}, {0.95f, -0.75f}}, 0.12f);
      break;
    }
    case Icon::Video:
      pen.box({-0.85f, -0.5f}, {0.35f, 0.5f});
      pen.fill({{0.35f, 0}, {0.85f, -0.45f}, {0.85f, 0.45f}});
      break;
    case Icon::Needle:  // a gauge pointer from the hub to the rim
      pen.fill({{-0.2f, -0.07f}, {0.95f, -0.015f}, {0.95f, 0.015f}, {-0.2f, 0.07f}});
      pen.disc({0, 0}, 0.13f);
      break;
  }
}

}  // namespace engine
