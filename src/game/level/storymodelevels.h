#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EventChannel.h"
#include "game/level/NewsBroadcast.h"

namespace game {

// A story level's set-up: publishes the texts like LevelComponents and plays the briefing at
// the station, a policeman beside a TV showing the news, before the level's start objects
// appear.
class storymodelevels : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  ObjectRef policeman;
  ObjectRef levelstartprefabs;
  ObjectRef tvscreen;
  ObjectRef tvscreencamera;  // optional
  engine::Ref<NewsBroadcast> news;  // the TV's news, optional: plays `story` while the briefing runs
  NewsStory story;
  engine::EventChannel<std::string>* task = nullptr;
  std::string taskText;
  engine::EventChannel<std::string>* instruction = nullptr;
  std::string instructionText;

  void PlayCutScene();
  void StopCutScene();
  engine::Routine InitialLevelSetting();

  // The briefing's two waits (scaled time): the room settles, then the news runs.
  static constexpr float kSettleSeconds = 2.0f;
  static constexpr float kNewsSeconds = 16.0f;
  static constexpr float kBriefingSeconds = kSettleSeconds + kNewsSeconds;

  void onEnable() override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  void endBriefing();
};

}  // namespace game
