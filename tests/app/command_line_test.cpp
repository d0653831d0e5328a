/*
 * Feeds argument lists to the command line parser and checks which side of its result comes back:
 * filled options for a good line, a string for a refused one. Accepted options are then combined
 * with a stored display mode to see what the run would open with. All cases go through one helper
 * that puts a program name in front, so the lists below hold only the flags themselves.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

std::variant<app::Options, std::string> parse(std::vector<const char*> args) {
  args.insert(args.begin(), "patrol");
  return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, GoodOptions) {
  auto r = parse({"--headless", "--data-dir", "/tmp/x", "--offline", "--memory-mb", "2048", "--script", "-",
                  "--scene", "track", "--window", "800x600"});
  // The message is built only when the check fails, so the get of the string cannot throw on a
  // good parse.
  ASSERT_TRUE(std::holds_alternative<app::Options>(r)) << std::get<std::string>(r);
  const auto& o = std::get<app::Options>(r);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(*o.dataDir, "/tmp/x");
  EXPECT_EQ(*o.memoryMB, 2048);
  EXPECT_EQ(*o.script, "-");
  EXPECT_EQ(*o.scene, "track");
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  auto replay = parse({"--headless", "--replay", "runs/arcade-01-best.replay"});
  ASSERT_TRUE(std::holds_alternative<app::Options>(replay));
  EXPECT_EQ(*std::get<app::Options>(replay).replay, "runs/arcade-01-best.replay");
}

TEST(CommandLineTest, BadOptionsAreRefused) {
  // Covers missing values, non-numbers, numbers out of range such as a zero width, stray words,
  // and flags that are each valid but refused together, such as --replay with --scene.
  const std::vector<std::vector<const char*>> bad = {
      {"--fly"},           {"--data-dir"},         {"--memory-mb", "lots"}, {"--memory-mb", "-5"},
      {"--memory-mb", "0"}, {"--window", "800"},    {"--window", "0x600"},   {"--at", "soon"},
      {"--script"},        {"--headless", "--screenshot", "a.png"}, {"extra"},
      {"--replay"},        {"--replay", "a.replay", "--scene", "3"}, {"--replay", "a.replay", "--script", "-"}};
  for (const auto& args : bad) EXPECT_TRUE(std::holds_alternative<std::string>(parse(args))) << args[0];
}

}  // namespace

namespace {

// --window and --fullscreen win over the stored display options for the run they are given to.
TEST(CommandLineTest, WindowFlagsWinOverTheStoredDisplayOptions) {
  const engine::DisplayMode stored{1600, 900, true, false};
  struct Case {
    const char* what;
    std::vector<const char*> args;
    engine::DisplayMode expected;
  };
  const Case cases[] = {
      {"no flags: the stored options", {}, stored},
      {"--window: a window of that size", {"--window", "800x600"}, {800, 600, false, false}},
      {"--fullscreen: full screen, the stored size kept for later", {"--fullscreen"}, {1600, 900, true, false}},
      {"both: full screen, leaving it for that size", {"--window", "800x600", "--fullscreen"}, {800, 600, true, false}},
  };
  for (const Case& c : cases) {
    auto r = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<app::Options>(r)) << c.what;
    EXPECT_EQ(app::startDisplayMode(std::get<app::Options>(r), stored), c.expected) << c.what;
  }
  // Every row above has the last field off, so this case shows it being carried over from the
  // stored mode while size and full screen come from the flag.
  auto windowed = parse({"--window", "800x600"});
  EXPECT_EQ(app::startDisplayMode(std::get<app::Options>(windowed), {1280, 720, false, true}),
            (engine::DisplayMode{800, 600, false, true}));
}

}  // namespace
