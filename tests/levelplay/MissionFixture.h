#pragma once
// Mission scripts on trigger volumes, a "Player" body moved in and out of them, a meter image,
// and (when a test wants one) the level scenes' manager with its instruction channel.
#include <string>
#include <vector>

#include "../car/CarFixture.h"
#include "engine/core/EventChannel.h"
#include "engine/ui/Image.h"
#include "game/level/GameplaylevelManager.h"
#include "game/shell/StoredKeys.h"

struct MissionFixture : CarFixture {
  engine::SceneObject* player = nullptr;
  std::vector<std::string> instructions;

  // A kinematic box tagged "Player" at `at`; move it with putPlayer.
  void addPlayer(engine::Vec3 at) {
    player = &build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject("PlayerCar");
      o.setTag("Player");
      o.transform().setPosition(at);
      o.addComponent<engine::Rigidbody>().setKinematic(true);
      o.addComponent<engine::BoxCollider>().setSize({1.8f, 1.4f, 4.4f});
      return o;
    });
  }
  void putPlayer(engine::Vec3 at) { player->transform().setPosition(at); }

  // An object with a trigger box of `size` at `at` carrying T, wired by `wire` before it runs.
  template <class T>
  T& volume(engine::Vec3 at, std::function<void(T&, engine::SceneObject&)> wire = {}, engine::Vec3 size = {8, 4, 12}) {
    return build([&](engine::Scene& s) -> T& {
      auto& o = s.createObject("Volume");
      o.transform().setPosition(at);
      o.addComponent<engine::Rigidbody>().setKinematic(true);
      auto& box = o.addComponent<engine::BoxCollider>();
      box.setSize(size);
      box.setTrigger(true);
      auto& c = o.addComponent<T>();
      if (wire) wire(c, o);
      return c;
    });
  }

  engine::Image& image(const char* name) {
    return build([&](engine::Scene& s) -> engine::Image& { return s.createObject(name).addComponent<engine::Image>(); });
  }
  engine::SceneObject& marker(const char* name, bool active) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject(name);
      o.setActive(active);
      return o;
    });
  }

  // The level manager of a driven level whose instructions are recorded.
  game::GameplaylevelManager& manager() {
    auto& m = build([&](engine::Scene& s) -> game::GameplaylevelManager& {
      auto& o = s.createObject("GameplaylevelManager");
      auto& mgr = o.addComponent<game::GameplaylevelManager>();
      auto& channel = engine.channels().get<std::string>("Instruction");
      channel.subscribe(mgr, [this](const std::string& t) { instructions.push_back(t); });
      mgr.instructionAfterTaskComplete = &channel;
      return mgr;
    });
    step();
    return m;
  }
  int coins() { return game::keys::Coins.get(engine.settings()); }
};
