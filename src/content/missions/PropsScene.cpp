// The props fixture: the mission vehicles and props on the airfield's grass, a camera tour.
#include <functional>
#include <string>
#include <vector>

#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/missions/Aeroplane.h"
#include "content/missions/Ambulance.h"
#include "content/missions/Effects.h"
#include "content/missions/MayorsCar.h"
#include "content/missions/MedicalTeam.h"
#include "content/missions/MissionFixtures.h"
#include "content/missions/Motorbike.h"
#include "content/missions/NewsTv.h"
#include "content/missions/Person.h"
#include "content/missions/RobbersCar.h"
#include "content/missions/RobbersVan.h"
#include "content/missions/ShopWindow.h"
#include "content/missions/TerroristVan.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kHold = 2.5f;    // seconds the camera rests on each piece
constexpr float kTravel = 0.5f;  // seconds between pieces
constexpr float kGap = 4.0f;     // metres of grass between neighbours

// One piece of the line-up: what it is, how big, how it faces the camera (which looks
// along +x), and what happens while the camera is on it.
struct Exhibit {
  const char* name;
  std::function<engine::SceneObject&(engine::Scene&)> build;
  float size;        // metres along the row, and how far back the camera stands
  float yaw;         // degrees
  const char* stir;  // a child shown a second into the visit ("" for none)
  const char* hide;  // a child hidden then
  bool inLineUp = true;  // in the opening view (the big pieces stand further along)
};

engine::SceneObject& standing(engine::Scene& s, const char* name, const PersonLook& look) {
  return buildPerson(s, nullptr, name, look);
}

engine::SceneObject& wreck(engine::Scene& s) {
  Aeroplane plane = buildAeroplane(s);
  plane.root->setName("AeroplaneWreck");
  plane.intact->setActive(false);
  plane.wreck->setActive(true);
  buildSmoke(s, plane.root).transform().setLocalPosition({0, 2, 0});
  return *plane.root;
}

std::vector<Exhibit> exhibits() {
  return {
      {"Motorbike", [](engine::Scene& s) -> engine::SceneObject& { return buildMotorbike(s); }, 2.5f, -60, "", ""},
      {"RobbersCar", [](engine::Scene& s) -> engine::SceneObject& { return buildRobbersCar(s); }, 5, -60, "", ""},
      {"RobbersVan", [](engine::Scene& s) -> engine::SceneObject& { return buildRobbersVan(s); }, 5.5f, -60, "", ""},
      {"TerroristVan", [](engine::Scene& s) -> engine::SceneObject& { return buildTerroristVan(s); }, 5.5f, -60, "", ""},
      {"MayorsCar", [](engine::Scene& s) -> engine::SceneObject& { return buildMayorsCar(s); }, 6, -60, "", ""},
      {"Ambulance", [](engine::Scene& s) -> engine::SceneObject& { return buildAmbulance(s); }, 5.5f, -60, "", ""},
      {"Policeman", [](engine::Scene& s) -> engine::SceneObject& { return standing(s, "Policeman", policemanLook()); }, 1.5f,
       -90, "", ""},
      {"MedicalTeam", [](engine::Scene& s) -> engine::SceneObject& { return buildMedicalTeam(s); }, 4, -90, "", ""},
      {"NewsTV", [](engine::Scene& s) -> engine::SceneObject& { return buildNewsTv(s); }, 2.5f, -90, "", ""},
      {"ShopWindow", [](engine::Scene& s) -> engine::SceneObject& { return buildShopWindow(s); }, 8, -90, "BreakParticles",
       "Glass"},
      {"Aeroplane", [](engine::Scene& s) -> engine::SceneObject& { return *buildAeroplane(s).root; }, 26, -60, "", "", false},
      {"AeroplaneWreck", wreck, 26, -60, "", "", false},
      {"Blast", [](engine::Scene& s) -> engine::SceneObject& {
         auto& stand = s.createObject("BlastStand");
         buildBlast(s, &stand).setActive(false);
         return stand;
       }, 12, 0, "Blast", "", false},
      {"Sparks", [](engine::Scene& s) -> engine::SceneObject& {
         auto& stand = s.createObject("SparksStand");
         auto& sparks = s.createObject("Sparks", &stand);
         sparks.transform().setLocalPosition({0, 0.6f, 0});
         addSparks(sparks);
         sparks.setActive(false);
         return stand;
       }, 2, 0, "Sparks", "", false},
  };
}

// The camera looking at `target` from `distance` back along -x and a little above.
std::pair<Vec3, Vec3> view(Vec3 target, float distance, float height) {
  const Vec3 eye = target + Vec3(-distance, height, -distance * 0.25f);
  return {eye, engine::eulerFromQuat(engine::lookRotation(glm::normalize(target - eye)))};
}

void key(engine::AnimationClip& clip, int track, float t, Vec3 v) { clip.tracks[track].keys.push_back({t, v}); }

}  // namespace

void buildPropsScene(engine::Scene& scene) {
  const City city = generateCity(loadCityConfig(dataFile("city.json")));
  buildCity(scene, city);
  addTownDaylight(scene);

  auto& stage = scene.createObject("Props");
  const Vec3 start{city.field.min.x + 40, kRoadHeight, city.field.centre().y - 110};
  auto& tour = scene.createObject("TourCamera", &stage);
  tour.addComponent<engine::Camera>().farClip = 1500;
  engine::AnimationClip clip;
  clip.name = "Tour";
  clip.tracks.push_back({"TourCamera", engine::AnimatedProperty::Position, {}});
  clip.tracks.push_back({"TourCamera", engine::AnimatedProperty::Rotation, {}});

  float along = 0, t = kHold;
  Vec3 first{0.0f}, last{0.0f};
  bool any = false;
  for (const Exhibit& e : exhibits()) {
    along += e.size / 2;
    const Vec3 at = start + Vec3(0, 0, along);
    along += e.size / 2 + kGap;
    auto& piece = e.build(scene);
    piece.transform().setParent(&stage, false);
    piece.transform().setPositionAndRotation(at, engine::quatFromEuler({0, e.yaw, 0}));
    if (e.inLineUp) {
      if (!any) first = at;
      last = at;
      any = true;
    }

    t += kTravel;
    const auto [eye, angles] = view(at + Vec3(0, e.size * 0.15f, 0), e.size * 1.1f + 2.5f, e.size * 0.35f + 1.0f);
    key(clip, 0, t, eye);
    key(clip, 1, t, angles);
    key(clip, 0, t + kHold, eye);
    key(clip, 1, t + kHold, angles);
    const std::string path = piece.name() + "/";
    if (*e.stir) clip.tracks.push_back({path + e.stir, engine::AnimatedProperty::Active, {{0, {0, 0, 0}}, {t + 1, {1, 0, 0}}}});
    if (*e.hide) clip.tracks.push_back({path + e.hide, engine::AnimatedProperty::Active, {{0, {1, 0, 0}}, {t + 1, {0, 0, 0}}}});
    t += kHold;
  }
  // It opens on the line-up of vehicles and people, seen from above the grass.
  const auto [eye, angles] = view((first + last) * 0.5f, 48, 14);
  clip.tracks[0].keys.insert(clip.tracks[0].keys.begin(), {{0, eye}, {kHold, eye}});
  clip.tracks[1].keys.insert(clip.tracks[1].keys.begin(), {{0, angles}, {kHold, angles}});

  auto& anim = stage.addComponent<engine::Animation>();
  anim.addClip(std::move(clip));
  anim.defaultClip = "Tour";
}

}  // namespace content
