#pragma once
#include "engine/core/Scene.h"

namespace content {

// Every mission vehicle and prop lined up on the field by the airstrip, toured by a camera:
// the line-up first, then each piece in turn for a few seconds (the glass breaks and the
// blast goes off while the camera is on them). Started with `patrol --scene props`.
void buildPropsScene(engine::Scene& scene);
// The motorbike with its rider and the robbers' van driving across town under their AI
// drivers, the camera riding behind the bike, the driving HUD
// showing the mission widgets in turn. Started with `patrol --scene propsdrive`.
void buildPropsDriveScene(engine::Scene& scene);
// The story briefing's room with the news TV and the policeman, seen through its camera as
// the briefing shows it. Started with `patrol --scene briefing`.
void buildBriefingScene(engine::Scene& scene);

}  // namespace content
