#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/AdsManager.h"
#include "services/Services.h"

// A small build list around the real ads manager: scene 0 carries it as the splash does, the
// others are empty rooms to move to. The services run with `config`, set before `boot`.
// Table tests make one world per case, one after another.
struct AdsWorld {
  engine::Engine engine;
  services::ServicesConfig config;
  services::Services* svc = nullptr;
  // Runs on the manager before its creation step (units, flags), as the scene's author would.
  std::function<void(game::AdsManager&)> author;
  // Builders of scenes 1 to 4 (empty rooms unless set before `boot`).
  std::map<int, engine::SceneBuilder> rooms;

  void boot(bool online = true, int memoryMB = 4096);
  // Boots online and runs past the first connectivity poll (20.2 s): consent, the SDK, every
  // unit requested and loaded, iConnected set.
  void bootReady(int memoryMB = 4096);

  game::AdsManager& ads() { return *game::AdsManager::GetInstance(); }
  services::AdNetwork& network() { return svc->ads(); }
  // Frames of 1/60 s of real time for `seconds`.
  void run(double seconds);
  void frames(int n);
  // Runs frames until `check` holds, for at most `seconds`; false when it never did.
  bool runUntil(const std::function<bool()>& check, double seconds);
  double now() { return engine.time().unscaledTime(); }

  bool overlay() { return ads().AdLoading && ads().AdLoading->enabled(); }
  bool notice() { return ads().noInternetConnectionNotification && ads().noInternetConnectionNotification->activeSelf(); }
  std::optional<services::AdNetwork::Presentation> fullScreen() { return network().presentation(); }
  // The unit ids of the inline ads on screen, in creation order.
  std::vector<std::string> inlineOnScreen();
  std::size_t impressions(const std::string& prefix);
  std::size_t sent(const std::string& event);
  int scene() { return engine.scenes().activeScene() ? engine.scenes().activeScene()->buildIndex() : -1; }
};

struct AdsFixture : ::testing::Test, AdsWorld {};
