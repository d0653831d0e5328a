// The minimap's picture of the town: what lies where, and its copy kept in the data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "content/city/City.h"
#include "content/city/DataFiles.h"
#include "content/town/TownPicture.h"

namespace {

using content::TownPicture;
using engine::Color;
using engine::Vec2;

// Generated on the first call and then shared by the tests of this process. It is handed out
// const, so a test that wants a different town has to change a copy.
const content::City& town() {
  static const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
  return city;
}

// Sums the gaps of the three colour channels and leaves alpha out: (0.2, 0.2, 0.2) against (0.3,
// 0.5, 0.2) gives 0.4.
float difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct TownPictureTest : ::testing::Test {
  // The process id keeps test processes running side by side out of each other's cache. Removing
  // the directory after each test makes the next one start without a cached picture; a test that
  // never created it is fine too, as remove_all accepts a missing path.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("town-picture-" + std::to_string(::getpid()));
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TownPictureTest, RoadsRoofsAndGrassLieWhereTheTownHasThem) {
  const TownPicture p = content::drawTownPicture(town(), 120);
  ASSERT_EQ(p.rgb565.size(), static_cast<std::size_t>(p.width) * p.height);
  // One pixel of slack, because the width is a whole number and the scaled ground size need not
  // be.
  EXPECT_NEAR(p.width, p.ground.size().x * TownPicture::kPixelsPerMetre, 1.0f);
  const content::Road& road = town().roads.front();
  const Color asphalt = p.colorAt(content::flat(road.centre[road.centre.size() / 2]));
  const content::Building& building = town().buildings.front();
  const Color roof = p.colorAt(building.footprint.centre());
  const Color grass = p.colorAt(p.ground.min + Vec2(5));
  EXPECT_LT(asphalt.r + asphalt.g + asphalt.b, 1.0f) << "dark roads";
  // Roofs a shade of the facade's colour.
  for (const auto& [seen, facade] : {std::pair{roof.r, building.color.r}, {roof.g, building.color.g}, {roof.b, building.color.b}}) {
    EXPECT_LE(seen, facade + 0.01f);
    EXPECT_GE(seen, facade * 0.5f);
  }
  EXPECT_GT(grass.g, grass.r) << "green beyond the town";
  EXPECT_GT(difference(asphalt, grass), 0.3f);
  // RGB565 pixels have no alpha bits, so a zero alpha comes from the lookup and marks a point off
  // the picture.
  EXPECT_EQ(p.colorAt(p.ground.min - Vec2(10)).a, 0.0f) << "nothing outside the picture";
}

TEST_F(TownPictureTest, DrawnOnceThenReadFromTheCache) {
  const TownPicture drawn = content::loadOrDrawTownPicture(town(), 120, dir);
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  // Directory order is unspecified, so taking the first entry relies on the count of one asserted
  // above.
  const auto file = std::filesystem::directory_iterator(dir)->path();
  const auto written = std::filesystem::last_write_time(file);
  const TownPicture read = content::loadOrDrawTownPicture(town(), 120, dir);
  // Equal pixels alone would not prove a cache hit, since drawing again could give the same
  // picture; the untouched write time does.
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  EXPECT_EQ(read.width, drawn.width);
  EXPECT_EQ(read.height, drawn.height);
  EXPECT_EQ(read.ground.min, drawn.ground.min);
  EXPECT_TRUE(read.rgb565 == drawn.rgb565);
  // Another margin is another picture, in a file of its own.
  content::loadOrDrawTownPicture(town(), 60, dir);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

TEST_F(TownPictureTest, ADamagedCacheFileIsDrawnAnew) {
  const TownPicture drawn = content::loadOrDrawTownPicture(town(), 120, dir);
  const auto file = std::filesystem::directory_iterator(dir)->path();
  // Empty, cut within the 24 bytes that precede the pixels, and one byte short. The list is built
  // before the first resize, so the last size comes from the whole file.
  for (const std::uintmax_t size : {std::uintmax_t{0}, std::uintmax_t{10}, std::filesystem::file_size(file) - 1}) {
    std::filesystem::resize_file(file, size);
    const TownPicture again = content::loadOrDrawTownPicture(town(), 120, dir);
    EXPECT_TRUE(again.rgb565 == drawn.rgb565) << size;
    // Two bytes a pixel after those 24, so 1000 pixels make 2024 bytes. This also leaves a whole
    // file for the next pass to cut.
    EXPECT_EQ(std::filesystem::file_size(file), 24 + drawn.rgb565.size() * sizeof(std::uint16_t)) << "written again whole";
  }
}

TEST_F(TownPictureTest, TheHashFollowsTheTown) {
  content::City moved = town();
  // An equal copy must hash the same, so the hash can't depend on where the city lies in memory.
  EXPECT_EQ(content::townPictureHash(moved, 120), content::townPictureHash(town(), 120));
  // Only one edge shifts, so a single changed coordinate has to be enough to alter the hash.
  moved.buildings.front().footprint.min.x += 1;
  EXPECT_NE(content::townPictureHash(moved, 120), content::townPictureHash(town(), 120));
}

}  // namespace
