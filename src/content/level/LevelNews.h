#pragma once
#include "content/level/LevelData.h"
#include "game/level/NewsBroadcast.h"

namespace content {

// A briefing level's news on the station's TV (built by buildNewsTv): the picture of what the
// level is about (the suspect's vehicle, the escort, the crash site, the bay or the patrol), its
// title and task on the ticker, and the anchor's lines (the level's news, else its task and
// instruction).
game::NewsStory addLevelNews(engine::SceneObject& tv, const LevelDefinition& level);

}  // namespace content
