/*
 * Builds one news story from a level definition: the kind and first suspect choose the picture,
 * and the level's lines go with it to addNewsStory.
 */
#include "content/level/LevelNews.h"

#include "content/missions/NewsTv.h"

namespace content {

namespace {

NewsPicture pictureOf(const LevelDefinition& level) {
  if (level.kind == kChase || level.kind == kTwoVehicleChase) {
    // Only the first suspect counts; an empty list gives an empty name, which ends as CarChase
    // like the vehicle names not tested here.
    const std::string vehicle = level.suspects.empty() ? "" : level.suspects.front().kind;
    if (vehicle == "bike") return NewsPicture::BikeChase;
    if (vehicle == "robbersvan" || vehicle == "terroristvan") return NewsPicture::VanChase;
    return NewsPicture::CarChase;
  }
  if (level.kind == kEscort) return NewsPicture::Escort;
  if (level.kind == kCrashSite) return NewsPicture::CrashSite;
  if (level.kind == kParking) return NewsPicture::Parking;
  return NewsPicture::Patrol;
}

}  // namespace

game::NewsStory addLevelNews(engine::SceneObject& tv, const LevelDefinition& level) {
  std::vector<std::string> lines = level.news;
  if (lines.empty()) lines = {level.task + ".", level.instruction + "."};
  return addNewsStory(tv, pictureOf(level), level.title + " - " + level.task + "   ", std::move(lines));
}

}  // namespace content
