/*
 * Times the navigation mesh on a synthetic grid town: building it, restoring it from bytes, and
 * finding paths over it. The town is plain triangle input made in memory, so no data file is
 * needed. Restoring and path finding share one mesh, built on first use and fetched before their
 * timed loops, which keeps the build out of their results.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

using engine::NavMesh;
using engine::NavMeshBuildInput;
using engine::Vec3;

constexpr float kTownSize = 1500.0f;
constexpr float kBlock = 100.0f;
constexpr float kRoadWidth = 10.0f;
constexpr float kPiece = 10.0f;  // road meshes come in short pieces, as the town's do

// A 1.5 km square town: roads every 100 m both ways, each made of 10 m quads.
NavMeshBuildInput town() {
  NavMeshBuildInput in;
  auto quad = [&in](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Taken before the insert, so it is the index of corner a; the two triangles are then a, b, c
    // and a, c, d. Quads share no vertices, even where they touch.
    const int base = static_cast<int>(in.vertices.size());
    in.vertices.insert(in.vertices.end(), {a, b, c, d});
    in.indices.insert(in.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  const float h = kRoadWidth * 0.5f;
  // Both ends count: lines at 0, 100 up to 1500 make 16 each way. Pieces start at -5 and end at
  // 1505, 151 to a road, so the input has 16 x 151 x 2 = 4832 quads, or 9664 triangles.
  for (float line = 0.0f; line <= kTownSize; line += kBlock)
    for (float s = -h; s < kTownSize + h; s += kPiece) {
      const float e = s + kPiece;
      quad({line - h, 0, s}, {line + h, 0, s}, {line + h, 0, e}, {line - h, 0, e});
      // Corners go +x first and then +z, as in the quad above, so all triangles wind the same way.
      quad({s, 0, line - h}, {e, 0, line - h}, {e, 0, line + h}, {s, 0, line + h});
    }
  return in;
}

const std::shared_ptr<NavMesh>& townMesh() {
  static const std::shared_ptr<NavMesh> mesh = NavMesh::build(town());
  return mesh;
}

void BM_NavMeshBuildTown(benchmark::State& state) {
  const NavMeshBuildInput input = town();
  std::shared_ptr<NavMesh> mesh;
  for (auto _ : state) {
    mesh = NavMesh::build(input);
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["triangles"] = static_cast<double>(input.indices.size() / 3);
  state.counters["tiles"] = mesh ? mesh->tileCount() : 0;
  state.counters["polygons"] = mesh ? mesh->polygonCount() : 0;
}
BENCHMARK(BM_NavMeshBuildTown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_NavMeshLoadTownFromBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = townMesh()->serialize();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::deserialize(bytes).get());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_NavMeshLoadTownFromBytes)->Unit(benchmark::kMillisecond);

// Corner to corner: the longest route the guidance line asks for.
void BM_NavMeshPathAcrossTown(benchmark::State& state) {
  const NavMesh& mesh = *townMesh();
  std::size_t corners = 0;
  for (auto _ : state) corners = mesh.findPath({0, 0, 0}, {kTownSize, 0, kTownSize}).corners().size();
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavMeshPathAcrossTown)->Unit(benchmark::kMicrosecond);

// Junction to junction over the whole town, as AI drivers pick destinations.
void BM_NavMeshPathBetweenJunctions(benchmark::State& state) {
  const NavMesh& mesh = *townMesh();
  std::uint32_t seed = 12345;
  auto junction = [&seed] {
    const int lines = static_cast<int>(kTownSize / kBlock) + 1;
    seed = seed * 1664525u + 1013904223u;
    // The low bits of a generator that wraps at a power of two repeat quickly, so the bottom eight
    // are dropped. With 16 lines the result is 0 to 15, a coordinate from 0 to 1500.
    const int x = static_cast<int>((seed >> 8) % lines);
    seed = seed * 1664525u + 1013904223u;
    const int z = static_cast<int>((seed >> 8) % lines);
    return Vec3(x * kBlock, 0, z * kBlock);
  };
  for (auto _ : state) benchmark::DoNotOptimize(mesh.findPath(junction(), junction()).corners().size());
}
BENCHMARK(BM_NavMeshPathBetweenJunctions)->Unit(benchmark::kMicrosecond);

}  // namespace
