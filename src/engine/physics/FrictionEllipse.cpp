#include "engine/physics/FrictionEllipse.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxSteps = 12;
constexpr double kTolerance = 1e-9;

}  // namespace

void projectToEllipse(float& x, float& y, float a, float b, float kx, float ky) {
  if (a <= 0.0f || b <= 0.0f) {
    x = a > 0.0f ? std::clamp(x, -a, a) : 0.0f;
    y = b > 0.0f ? std::clamp(y, -b, b) : 0.0f;
    return;
  }
  const double u = double(x) / a, v = double(y) / b;
  if (u * u + v * v <= 1.0) return;
  // The nearest point is x / (1 + αm), y / (1 + βm) for the multiplier m ≥ 0 that lands on the
  // ellipse, α and β the costs' inverse scaled by the axes. Solved for F(m) = S(m)^-½ − 1 = 0,
  // S the ellipse's measure at m: F is a straight line when either term dominates or the
  // costs match, so Newton's steps from m = 0 land within a few, kept inside the bracket.
  const double alpha = kx > 0.0f ? 1.0 / (double(kx) * a * a) : 1e30;
  const double beta = ky > 0.0f ? 1.0 / (double(ky) * b * b) : 1e30;
  const auto measure = [&](double m, double& slope) {
    const double p = 1.0 / (1.0 + alpha * m), q = 1.0 / (1.0 + beta * m);
    const double su = u * u * p * p, sv = v * v * q * q;
    slope = -2.0 * (alpha * su * p + beta * sv * q);
    return su + sv;
  };
  // S(m) ≤ (u² + v²) / (1 + min(α, β) m)², so the root lies below where that bound is 1.
  double lo = 0.0, hi = (std::sqrt(u * u + v * v) - 1.0) / std::min(alpha, beta);
  double m = 0.0;
  for (int i = 0; i < kMaxSteps; ++i) {
    double slope;
    const double s = measure(m, slope);
    const double f = 1.0 / std::sqrt(s) - 1.0;
    (f < 0.0 ? lo : hi) = m;
    if (std::abs(f) < kTolerance) break;
    const double fSlope = -0.5 * slope / (s * std::sqrt(s));
    double next = fSlope > 0.0 ? m - f / fSlope : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    m = next;
  }
  double px = u / (1.0 + alpha * m), py = v / (1.0 + beta * m);
  // Never outside: a last rounding step lands on the ellipse.
  const double s = px * px + py * py;
  if (s > 1.0) {
    const double shrink = 1.0 / std::sqrt(s);
    px *= shrink;
    py *= shrink;
  }
  x = static_cast<float>(px * a);
  y = static_cast<float>(py * b);
}

}  // namespace engine
