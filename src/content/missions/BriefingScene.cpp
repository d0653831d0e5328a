// The briefing fixture: the story briefing's room, TV and policeman through its camera.
#include "content/city/CityScene.h"
#include "content/missions/BriefingSet.h"
#include "content/missions/MissionFixtures.h"

namespace content {

void buildBriefingScene(engine::Scene& scene) {
  addTownDaylight(scene);
  const BriefingSet set = buildBriefingSet(scene);
  for (const auto& part : {set.tvscreen, set.policeman, set.tvscreencamera}) part->setActive(true);
}

}  // namespace content
