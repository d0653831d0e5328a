/*
 * Exercises the on-disk store of navigation meshes: writing, loading back, refusing bad files and
 * rebuilding over them. Each test starts from the same town, whose input hash selects the cache
 * file. Most tests let loadOrBuild write a good file and keep its bytes as the reference. The
 * damage tests then alter a copy, expect it to be refused, and where they put it on disk expect
 * loadOrBuild to restore the reference bytes. A file ends in an 8-byte FNV-1a sum of everything
 * before it, which some tests recompute so that their damage gets past the checksum.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <recastnavigation/DetourNavMesh.h>

#include <cstddef>
#include <cstring>

#include "../BinaryFiles.h"
#include "RoadNetwork.h"
#include "engine/core/Fnv1a.h"
#include "engine/nav/NavMeshCache.h"

namespace fs = std::filesystem;
using engine::NavMesh;
using engine::NavMeshCache;
using engine::Vec3;

namespace {

struct NavCache : ::testing::Test {
  fs::path dir;
  RoadNetwork town = fixtureTown();
  // Has to stay below town: members are initialised in declaration order, and this one reads
  // town.input.
  std::uint64_t hash = engine::hashNavMeshInput(town.input);

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test processes running side by side out of each other's
    // files.
    dir = fs::temp_directory_path() /
          ("patrol-nav-" + std::to_string(::getpid()) + "-" + info->name());
    // Clears anything left under the same name but does not create the directory, so the cache has
    // to make it when it first writes.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Compares routes between neighbouring points, so n points give n - 1 routes. Writing the bound
  // as i + 1 avoids the unsigned wrap that size() - 1 would give on an empty list.
  void expectSamePaths(const NavMesh& a, const NavMesh& b) const {
    const auto points = fixtureRoadPoints();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      EXPECT_EQ(a.findPath(points[i], points[i + 1]), b.findPath(points[i], points[i + 1]));
  }
};

TEST_F(NavCache, ABuiltMeshIsWrittenAndLoadsBackWithTheSamePaths) {
  NavMeshCache cache(dir);
  const auto built = cache.loadOrBuild(town.input);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->sourceHash(), hash);
  ASSERT_TRUE(fs::exists(cache.fileFor(hash)));
  EXPECT_EQ(cache.fileFor(hash).filename().string().rfind("navmesh-", 0), 0u);

  // load gets only the hash and no geometry, so the mesh it returns has to come from the file.
  const auto loaded = cache.load(hash);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->sourceHash(), hash);
  EXPECT_EQ(loaded->tileCount(), built->tileCount());
  EXPECT_EQ(loaded->polygonCount(), built->polygonCount());
  expectSamePaths(*built, *loaded);
  // A reload serialises to the very bytes on disk.
  EXPECT_EQ(loaded->serialize(), readFile(cache.fileFor(hash)));

  // Only the cache file is left: the temporary one was renamed over it.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++entries;
    EXPECT_EQ(entry.path(), cache.fileFor(hash));
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(NavCache, ADamagedFileIsNeverTrustedAndIsRebuiltOverTheTop) {
  RoadNetwork other = town;
  other.input.settings.agentRadius = 1.0f;
  // A well-formed file for a different agent radius. Its checksum is right, so only the source
  // hash can show that it does not belong under this name.
  const Bytes otherMesh = NavMesh::build(other.input)->serialize();

  struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
  } damages[] = {
      {"a flipped byte in the tiles", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }},
      {"a flipped byte in the magic", [](Bytes& b) { b[1] ^= 0x01; }},
      {"a flipped byte in the version", [](Bytes& b) { b[4] ^= 0x01; }},
      {"a flipped byte in the checksum", [](Bytes& b) { b.back() ^= 0x80; }},
      {"cut in half", [](Bytes& b) { b.resize(b.size() / 2); }},
      {"one byte short", [](Bytes& b) { b.pop_back(); }},
      {"cut inside the header", [](Bytes& b) { b.resize(10); }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"trailing bytes", [](Bytes& b) { b.insert(b.end(), 16, 0xAB); }},
      {"another input's mesh", [&](Bytes& b) { b = otherMesh; }},
  };
  NavMeshCache cache(dir);
  const auto original = cache.loadOrBuild(town.input);
  ASSERT_NE(original, nullptr);
  const Bytes good = readFile(cache.fileFor(hash));
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    Bytes bytes = good;
    damage.apply(bytes);
    writeFile(cache.fileFor(hash), bytes);
    const auto direct = NavMesh::deserialize(bytes);
    // Deserializing may succeed for the other input's mesh, but then the hash must differ. load
    // has to refuse every case.
    EXPECT_TRUE(!direct || direct->sourceHash() != hash);
    EXPECT_EQ(cache.load(hash), nullptr);

    const auto rebuilt = cache.loadOrBuild(town.input);
    ASSERT_NE(rebuilt, nullptr);
    expectSamePaths(*original, *rebuilt);
    // The rebuilt file must equal the first one byte for byte, which also requires that building
    // and serialising the same input gives the same result each time.
    EXPECT_EQ(readFile(cache.fileFor(hash)), good);
  }
}

// Fields rewritten and the checksum sealed again, as a file damaged before it was summed (or
// made up) would be: the reader must check every count itself before Detour reads by them.
TEST_F(NavCache, ImpossibleFieldsUnderAGoodChecksumAreRebuilt) {
  // Where the fields sit: magic, version, source hash, mesh parameters, tile count, tile
  // bytes, then the first tile's size and its Detour header.
  constexpr std::size_t kParams = 4 + 4 + 8;
  // With the 28-byte dtNavMeshParams this comes to 16 + 28 + 4 + 8 + 4 = 60, the start of the
  // first tile's Detour header.
  constexpr std::size_t kTile = kParams + sizeof(dtNavMeshParams) + 4 + 8 + 4;
  struct Field {
    const char* name;
    std::size_t offset;
    std::int32_t value;
  } fields[] = {
      {"polygon count 1e6", kTile + offsetof(dtMeshHeader, polyCount), 1000000},
      {"polygon count -1", kTile + offsetof(dtMeshHeader, polyCount), -1},
      {"vertex count 1e6", kTile + offsetof(dtMeshHeader, vertCount), 1000000},
      {"vertex count -1", kTile + offsetof(dtMeshHeader, vertCount), -1},
      {"link count -1", kTile + offsetof(dtMeshHeader, maxLinkCount), -1},
      {"detail triangle count 1e6", kTile + offsetof(dtMeshHeader, detailTriCount), 1000000},
      {"tree node count -1", kTile + offsetof(dtMeshHeader, bvNodeCount), -1},
      {"off-mesh links 1e6", kTile + offsetof(dtMeshHeader, offMeshConCount), 1000000},
      {"first polygon's vertex index", kTile + 4 * ((sizeof(dtMeshHeader) + 3) / 4) + 0, 0},  // patched below
      {"max tiles 1e6", kParams + offsetof(dtNavMeshParams, maxTiles), 1000000},
      {"max polygons -1", kParams + offsetof(dtNavMeshParams, maxPolys), -1},
  };
  NavMeshCache cache(dir);
  const auto original = cache.loadOrBuild(town.input);
  ASSERT_NE(original, nullptr);
  const Bytes good = readFile(cache.fileFor(hash));
  for (const auto& field : fields) {
    SCOPED_TRACE(field.name);
    Bytes bytes = good;
    std::size_t offset = field.offset;
    std::int32_t value = field.value;
    // A value of 0 marks the one entry whose offset cannot be a constant: the polygons follow the
    // vertices, and the vertex count is known only from the file.
    if (field.value == 0) {
      // The first polygon's first vertex index, past the tile's vertices.
      std::int32_t vertCount;
      std::memcpy(&vertCount, bytes.data() + kTile + offsetof(dtMeshHeader, vertCount), 4);
      // Skips the header and the vertices, three floats each, both rounded up to 4 bytes. With a
      // 100-byte header and 20 vertices the first polygon starts at 60 + 100 + 240 = 400.
      offset = kTile + ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}) + ((12 * vertCount + 3) & ~3) +
               offsetof(dtPoly, verts);
      // Valid indices run from 0 to vertCount - 1, so this one is out of range. Detour stores them
      // in 16 bits, hence the narrower write.
      const std::uint16_t index = static_cast<std::uint16_t>(vertCount + 5);
      std::memcpy(bytes.data() + offset, &index, sizeof index);
    } else {
      std::memcpy(bytes.data() + offset, &value, sizeof value);
    }
    // The sum covers all but the last 8 bytes. Sealing it again after the change means the refusal
    // below has to come from checking the fields.
    const std::size_t body = bytes.size() - 8;
    const std::uint64_t sum = engine::fnv1a::append(engine::fnv1a::kOffsetBasis, bytes.data(), body);
    std::memcpy(bytes.data() + body, &sum, sizeof sum);
    writeFile(cache.fileFor(hash), bytes);
    EXPECT_EQ(NavMesh::deserialize(bytes), nullptr);
    const auto rebuilt = cache.loadOrBuild(town.input);
    ASSERT_NE(rebuilt, nullptr);
    expectSamePaths(*original, *rebuilt);
    EXPECT_EQ(readFile(cache.fileFor(hash)), good);
  }
}

// A polygon whose detail triangles have no edge on its boundary (or that has no triangle):
// Detour's nearest-point search would read through a null pointer on it.
TEST_F(NavCache, APolygonWithoutABoundaryInItsDetailMeshIsNeverLoaded) {
  constexpr std::size_t kTile = 4 + 4 + 8 + sizeof(dtNavMeshParams) + 4 + 8 + 4;
  NavMeshCache cache(dir);
  ASSERT_NE(cache.loadOrBuild(town.input), nullptr);
  const Bytes good = readFile(cache.fileFor(hash));
  dtMeshHeader header;
  std::memcpy(&header, good.data() + kTile, sizeof header);
  auto align4 = [](std::size_t v) { return (v + 3) & ~std::size_t{3}; };
  // Detour lays a tile out as header, vertices, polygons, links, detail meshes, detail vertices
  // and detail triangles, each section padded to 4 bytes. The counts in the header therefore give
  // the start of any section.
  const std::size_t details = kTile + align4(sizeof(dtMeshHeader)) + align4(12 * std::size_t(header.vertCount)) +
                              align4(sizeof(dtPoly) * header.polyCount) + align4(sizeof(dtLink) * header.maxLinkCount);
  const std::size_t tris = details + align4(sizeof(dtPolyDetail) * header.detailMeshCount) +
                           align4(12 * std::size_t(header.detailVertCount));
  // Read from the good bytes, so triBase and triCount still describe the real triangles when the
  // loop below uses them.
  dtPolyDetail first;
  std::memcpy(&first, good.data() + details, sizeof first);
  for (const bool noTriangles : {true, false}) {
    SCOPED_TRACE(noTriangles ? "no triangles" : "no boundary edge");
    Bytes bytes = good;
    // triCount is a single byte, so one write empties the polygon. Otherwise the flags of each of
    // its triangles are cleared: a detail triangle is three vertex indices and a flag byte, so
    // with triBase 0 triangle 1 has its flags at tris + 7.
    if (noTriangles)
      bytes[details + offsetof(dtPolyDetail, triCount)] = 0;
    else
      for (int t = 0; t < first.triCount; ++t) bytes[tris + 4 * (first.triBase + t) + 3] = 0;
    const std::size_t body = bytes.size() - 8;
    const std::uint64_t sum = engine::fnv1a::append(engine::fnv1a::kOffsetBasis, bytes.data(), body);
    std::memcpy(bytes.data() + body, &sum, sizeof sum);
    // The bytes go straight to deserialize and are not written out, so the file on disk stays good
    // throughout.
    EXPECT_EQ(NavMesh::deserialize(bytes), nullptr);
  }
}

TEST_F(NavCache, ADifferentInputBuildsItsOwnFileAndLeavesTheOtherAlone) {
  NavMeshCache cache(dir);
  ASSERT_NE(cache.loadOrBuild(town.input), nullptr);
  const Bytes first = readFile(cache.fileFor(hash));

  RoadNetwork wider = town;
  // The first strip runs parallel to the town's z = 0 edge, 60 away, and the second joins the two.
  // Without the second, the route checked below could not be complete.
  wider.addStrip({0, -60}, {100, -60}, 10);
  wider.addStrip({0, -60}, {0, 0}, 10);
  const std::uint64_t widerHash = engine::hashNavMeshInput(wider.input);
  ASSERT_NE(widerHash, hash);
  const auto mesh = cache.loadOrBuild(wider.input);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->sourceHash(), widerHash);
  EXPECT_EQ(mesh->findPath({50, 0, 0}, {50, 0, -60}).status(), engine::NavPathStatus::Complete);
  EXPECT_TRUE(fs::exists(cache.fileFor(widerHash)));
  // Storing the second mesh must leave the first file's bytes as they were.
  EXPECT_EQ(readFile(cache.fileFor(hash)), first);
}

TEST_F(NavCache, AnUnwritableDirectoryStillGivesTheBuiltMesh) {
  // SetUp only removes the directory, so it has to be made here before a plain file can be put in
  // it.
  fs::create_directories(dir);
  writeFile(dir / "file", {1, 2, 3});
  NavMeshCache cache(dir / "file" / "cache");  // a directory cannot be made under a file
  const auto mesh = cache.loadOrBuild(town.input);
  ASSERT_NE(mesh, nullptr);
  // A failed store is reported as false, while loadOrBuild above still hands back the mesh it
  // built.
  EXPECT_FALSE(cache.store(*mesh));
  EXPECT_EQ(cache.load(hash), nullptr);
}

}  // namespace
