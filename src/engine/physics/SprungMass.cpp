#include "engine/physics/SprungMass.h"

#include <algorithm>
#include <cmath>

namespace engine {

void distributeMass(std::span<const Vec2> positions, float mass, std::span<float> out) {
  const std::size_t n = positions.size();
  const float even = n ? mass / float(n) : 0.0f;
  std::fill(out.begin(), out.end(), even);
  if (n < 2 || mass <= 0.0f) return;
  // Least change from an even share such that the total is the mass and the moments about
  // the centre vanish: m = even + A^T (A A^T)^-1 (b - A even), rows of A being 1, x and z. A
  // small ridge keeps wheels in a line (no spread along one axis) solvable.
  glm::mat3 aat(0.0f);
  Vec3 residual(0.0f);
  for (const Vec2& p : positions) {
    const Vec3 row(1.0f, p.x, p.y);
    aat += glm::outerProduct(row, row);
    residual -= row * even;
  }
  residual.x = 0.0f;  // the even share already adds up
  const float ridge = 1e-6f * float(n);
  aat[1][1] += ridge;
  aat[2][2] += ridge;
  if (std::abs(glm::determinant(aat)) < 1e-12f) return;
  const Vec3 lambda = glm::inverse(aat) * residual;
  float total = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = std::max(0.0f, out[i] + glm::dot(lambda, Vec3(1.0f, positions[i].x, positions[i].y)));
    total += out[i];
  }
  if (total <= 0.0f) {
    std::fill(out.begin(), out.end(), even);
    return;
  }
  for (float& m : out) m *= mass / total;
}

}  // namespace engine
