#pragma once
#include "engine/core/Scene.h"
#include "game/level/NewsBroadcast.h"

namespace content {

// The story briefing at the station: a corner of the briefing room, the news TV and the
// policeman beside it, and the camera that looks at them. The three parts start hidden, as
// a story level's briefing shows and hides them itself. The news's subtitles run along the
// bottom of the screen, over the letter-box's edge.
struct BriefingSet {
  engine::Ref<engine::SceneObject> root;       // "BriefingRoom": the room's floor and walls
  engine::Ref<engine::SceneObject> tvscreen;   // the TV on its cabinet, showing the news
  engine::Ref<engine::SceneObject> policeman;  // standing beside it, turned to the viewer
  engine::Ref<engine::SceneObject> tvscreencamera;  // drawn over the play cameras
  engine::Ref<game::NewsBroadcast> news;             // on the TV: the anchor, ticker and subtitles
};

// Origin on the room's floor under the TV, which faces +z; the camera stands about 4 m in
// front. The room has no colliders, so it may stand anywhere out of the cars' way.
BriefingSet buildBriefingSet(engine::Scene& scene, engine::SceneObject* parent = nullptr);

}  // namespace content
