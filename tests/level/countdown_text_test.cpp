#include <gtest/gtest.h>

#include "game/level/timer.h"

namespace {

struct Case {
  float seconds;
  const char* text;
};

TEST(CountdownText, MinutesFlooredSecondsRoundedHalfToEven) {
  const Case cases[] = {
      {300.0f, "05:00"}, {299.5f, "05:00"},  // 4 min and 59.5 s round up to the next minute's 60
      {298.5f, "04:58"},                     // half to even: 58.5 gives 58
      {297.5f, "04:58"},                     // and 57.5 gives 58
      {59.4f, "00:59"},  {60.0f, "01:00"},   {9.0f, "00:09"}, {0.4f, "00:00"}, {0.0f, "00:00"},
      {-1.0f / 60.0f, "-01:00"},            // one step past the end: floor gives minus one minute
  };
  for (const Case& c : cases) EXPECT_EQ(game::countdownText(c.seconds), c.text) << c.seconds;
}

}  // namespace
