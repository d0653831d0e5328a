#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "game/level/NewsBroadcast.h"

namespace content {

// The briefing room's TV on its cabinet, showing the news: a studio with the anchor at the
// desk, the "NEWS" logo, a picture frame beside the anchor and a red breaking-news band along
// the bottom whose ticker the stories fill. The screen lights itself. Origin on the floor under
// the cabinet, the screen facing +z; the screen is the child "Screen" (about 1.6 x 0.9 m, its
// centre 1.35 m up). The TV carries the game::NewsBroadcast that moves the anchor and plays
// the stories added with addNewsStory.
engine::SceneObject& buildNewsTv(engine::Scene& scene, engine::SceneObject* parent = nullptr);

// What a story's picture shows.
enum class NewsPicture {
  BikeChase,    // a police car after a motorbike
  CarChase,     // after a getaway car
  VanChase,     // after a van
  Escort,       // a police car ahead of the mayor's car, the town hall behind
  CrashSite,    // an aeroplane down in a field, burning, the ambulance on its way
  Parking,      // a car park with one bay free
  Patrol,       // a patrol car on a street of glowing checkpoints
};

// A story on the TV built by buildNewsTv, hidden until its news plays: its picture in the
// frame, `headline` (in capitals) on the ticker, `lines` for the subtitles.
game::NewsStory addNewsStory(engine::SceneObject& tv, NewsPicture picture, std::string_view headline,
                             std::vector<std::string> lines);

}  // namespace content
