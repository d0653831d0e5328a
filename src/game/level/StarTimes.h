#pragma once

namespace game {

// A level's star times, seconds from the countdown's start to the goal: a completion at or
// under `three` earns three stars, at or under `two` two, any other one.
struct StarTimes {
  float three = 0;
  float two = 0;
};

int starsFor(float seconds, const StarTimes& times);

}  // namespace game
