/*
 * Checks the mesh builders, the combiner and the index filtering of Mesh by measuring the geometry
 * they return. Two helpers carry most of the work: one compares triangle winding with vertex
 * normals, the other measures the bounding box of the positions. A table of shapes is run through
 * both, and the later tests reuse them on clamped, combined and mirrored meshes. Nothing is
 * rendered, so no engine is started here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/Meshes.h"

using namespace engine;

namespace {

// Every triangle faces where its vertices' normals point, and every normal is unit length.
void expectOutwardWinding(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  // A fatal assertion leaves only this helper, and here it also keeps the i + 2 reads below inside
  // the index list.
  ASSERT_EQ(idx.size() % 3, 0u);
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    const Vec3 face = glm::cross(b - a, c - a);
    // A triangle with almost no area has no direction to compare, and its dot product near 0 would
    // fail the strict check below.
    if (glm::length(face) < 1e-7f) continue;
    const Vec3 n = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
    EXPECT_GT(glm::dot(face, n), 0.0f) << "triangle " << i / 3;
  }
  for (const Vertex& vert : v) EXPECT_NEAR(glm::length(vert.normal), 1.0f, 1e-4f);
}

Vec3 extent(const Mesh& mesh) {
  // The limits start inverted so that the first vertex replaces both; a mesh without vertices
  // would give a size of -2e9.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : mesh.vertices()) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return hi - lo;
}

struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<const Mesh>()> make;
  Vec3 size;
};

}  // namespace

TEST(Meshes, ShapesAreClosedOutwardAndSized) {
  const ShapeCase cases[] = {
      {"box", [] { return meshes::box({2, 3, 4}); }, {2, 3, 4}},
      {"plane", [] { return meshes::plane({6, 8}); }, {6, 0, 8}},
      {"cylinder", [] { return meshes::cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}},
      {"sphere", [] { return meshes::sphere(1.5f, 24, 12); }, {3, 3, 3}},
      {"cone", [] { return meshes::cone(1.0f, 2.0f, 32); }, {2, 2, 2}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = c.make();
    ASSERT_FALSE(mesh->indices().empty());
    expectOutwardWinding(*mesh);
    const Vec3 e = extent(*mesh);
    // The tolerance is 2% of the size but at least 0.02: 0.08 on the box's side of 4, 0.02 on the
    // plane's zero height.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(e[axis], c.size[axis], 0.02f * std::max(c.size[axis], 1.0f));
    for (const Vertex& v : mesh->vertices())
      EXPECT_LE(glm::distance(v.position, mesh->boundsCenter()), mesh->boundsRadius() + 1e-5f);
    EXPECT_LE(mesh->boundsRadius(), glm::length(c.size) * 0.5f + 1e-4f);
  }
}

TEST(Meshes, DegenerateArgumentsStillMakeAShape) {
  auto few = meshes::cylinder(-1.0f, 1.0f, 0);  // negative radius, no segments: a prism
  expectOutwardWinding(*few);
  // Three corners on a circle of radius 1, one of them on the X axis, span 1 + 0.5 = 1.5, so the
  // radius counts by its magnitude.
  EXPECT_NEAR(extent(*few).x, 1.5f, 1e-4f);
  EXPECT_GE(few->indices().size(), 3u * 3u);
}

TEST(Meshes, IdsAreDistinct) {
  std::set<std::uint64_t> ids;
  for (int i = 0; i < 10; ++i) ids.insert(meshes::box()->id());
  EXPECT_EQ(ids.size(), 10u);
}

TEST(Meshes, TrianglesNamingMissingVerticesAreDropped) {
  std::vector<Vertex> v(3);
  // 0, 1, 2 is kept; 0, 1, 7 goes because there are only three vertices; the trailing 2, 1 is no
  // whole triangle.
  Mesh mesh(v, {0, 1, 2, 0, 1, 7, 2, 1});
  EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(Meshes, CombinePlacesAndRecoloursParts) {
  auto unit = meshes::box();
  auto car = meshes::combine({
      {unit, meshes::place({0, 0.5f, 0}, {}, {2, 1, 4}), Color{0, 0, 1}},
      {unit, meshes::place({0, 1.25f, -0.5f}, {0, 90, 0}, {1, 0.5f, 2}), std::nullopt},
      {nullptr, Mat4(1.0f), Color{1, 0, 0}},
  });
  ASSERT_EQ(car->vertices().size(), 2 * unit->vertices().size());
  ASSERT_EQ(car->indices().size(), 2 * unit->indices().size());
  expectOutwardWinding(*car);
  const std::size_t n = unit->vertices().size();
  EXPECT_EQ(car->vertices()[0].color, (Color{0, 0, 1}));
  EXPECT_EQ(car->vertices()[n].color, Color{});  // kept the part's own colour
  // The second part was turned 90 degrees: its 2-long side now runs along X.
  Vec3 lo(1e9f), hi(-1e9f);
  for (std::size_t i = n; i < 2 * n; ++i) {
    lo = glm::min(lo, car->vertices()[i].position);
    hi = glm::max(hi, car->vertices()[i].position);
  }
  EXPECT_NEAR(hi.x - lo.x, 2.0f, 1e-4f);
  EXPECT_NEAR(hi.z - lo.z, 1.0f, 1e-4f);
  // The first box fills y from 0 to 1 and the second from 1 to 1.5.
  EXPECT_NEAR(extent(*car).y, 1.5f, 1e-4f);
}

TEST(Meshes, CombineKeepsWindingUnderMirroring) {
  // A negative scale on one axis reverses the winding, so the triangles must be flipped back, and
  // the stretch along Y means normals need renormalising.
  auto mirrored = meshes::combine({{meshes::cone(), glm::scale(Mat4(1.0f), Vec3(-1, 2, 1)), std::nullopt}});
  expectOutwardWinding(*mirrored);
}
