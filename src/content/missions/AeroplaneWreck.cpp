#include <vector>

#include "content/missions/Aeroplane.h"
#include "content/missions/AeroplaneShape.h"
#include "content/missions/MeshParts.h"

namespace content {

using engine::Color;
using engine::Vec3;
using namespace aeroplane;
using parts::rod;
using parts::shade;
using parts::slab;

std::shared_ptr<const engine::Mesh> aeroplaneWreckMesh() {
  const float y = kRadius * 0.85f;  // the fuselage lies on its belly, a little sunk in
  const Color scorched = shade(kWhite, 0.45f), soot{0.1f, 0.09f, 0.08f, 1};
  std::vector<engine::meshes::MeshPart> p;
  // Nose section, skewed off the line; the middle with the wing root; the tail, torn away.
  auto section = [&](Vec3 from, Vec3 to, Color c) {
    p.push_back(rod(from, to, kRadius, c, 20));
    p.push_back({engine::meshes::cylinder(kRadius * 0.85f, 0.1f, 20),
                 glm::translate(glm::mat4(1.0f), from) * glm::mat4_cast(engine::lookRotation(glm::normalize(to - from))) *
                     glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), engine::kRight),
                 soot});  // the charred break
  };
  section({0.8f, y, 4.5f}, {2.6f, y, 11.0f}, shade(kWhite, 0.62f));
  section({0, y, -3.5f}, {0.4f, y, 3.6f}, scorched);
  section({-2.5f, y + 0.1f, -11.5f}, {-1.2f, y, -5.0f}, shade(kWhite, 0.55f));
  p.push_back(slab({-1.6f, y + 2.0f, -10.5f}, {0.25f, 3.0f, 2.4f}, shade(kBlue, 0.7f), {-20, 10, 25}));  // the fin, askew
  // One wing still on, dug in at the tip; the other torn off and lying apart.
  p.push_back(slab({6.0f, y - 0.7f, 0.3f}, {12.0f, 0.3f, kWingChord}, shade(kGrey, 0.6f), {0, 10, 6}));
  p.push_back(slab({-9.0f, 0.25f, 3.5f}, {10.0f, 0.3f, kWingChord}, shade(kGrey, 0.5f), {0, -35, 3}));
  p.push_back(rod({-6.5f, 0.7f, 5.5f}, {-7.4f, 0.7f, 2.5f}, 0.7f, soot, 14));  // a burnt-out engine
  // Scattered pieces and a scorch mark.
  const Vec3 debris[] = {{4, 0.2f, -6}, {-5, 0.15f, -2}, {3.5f, 0.2f, 8}, {-3, 0.2f, 9}, {6, 0.15f, -9}, {-7, 0.2f, -8}};
  for (int i = 0; i < 6; ++i)
    p.push_back(slab(debris[i], {0.8f + 0.2f * float(i), 0.3f, 0.6f + 0.15f * float(i)}, i % 2 ? scorched : soot,
                     {0, 30.0f * float(i), 8.0f * float(i % 3)}));
  p.push_back(slab({0, 0.02f, 0}, {14, 0.02f, 26}, {0.08f, 0.07f, 0.06f, 1}));
  return engine::meshes::combine(p);
}

}  // namespace content
