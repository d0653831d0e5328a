/*
 * Runs an engine, the services and an ads manager through simulated time for the ad tests. `boot`
 * has to come first, because it sets `svc` and loads the splash that creates the manager. After
 * that the helpers either step frames or read what the network and analytics recorded.
 */
#include "AdsFixture.h"

#include "content/Scenes.h"

void AdsWorld::boot(bool online, int memoryMB) {
  // Memory and network are set before the splash is built, so the manager sees them from its first
  // step.
  engine.device().overrideSystemMemoryMB(memoryMB);
  engine.device().setOnline(online);
  svc = &engine.addModule<services::Services>(engine, config);
  auto& scenes = engine.scenes();
  scenes.registerScene(0, "splash", [this](engine::Scene& s) {
    auto& ads = content::createAdsManager(s);
    if (author) author(ads);
  });
  for (int i = 1; i <= 4; ++i)
    scenes.registerScene(i, "room" + std::to_string(i), rooms.contains(i) ? rooms[i] : [](engine::Scene&) {});
  scenes.loadScene(0);
  frames(1);
}

void AdsWorld::bootReady(int memoryMB) {
  boot(true, memoryMB);
  run(21);
  ASSERT_TRUE(ads().iConnected);
  ASSERT_TRUE(ads().initializeOnce);
}

void AdsWorld::frames(int n) {
  for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
}

void AdsWorld::run(double seconds) {
  // The loop's 1e-9 absorbs rounding in the summed 1/60 steps, which could otherwise cost one
  // extra frame.
  const double end = now() + seconds;
  while (now() + 1e-9 < end) engine.frame(1.0 / 60);
}

bool AdsWorld::runUntil(const std::function<bool()>& check, double seconds) {
  const double end = now() + seconds;
  while (now() < end) {
    if (check()) return true;
    engine.frame(1.0 / 60);
  }
  // The last frame may have met the condition after the loop last looked.
  return check();
}

std::vector<std::string> AdsWorld::inlineOnScreen() {
  std::vector<std::string> out;
  for (auto& v : network().inlineAdsOnScreen()) out.push_back(v->unitId());
  return out;
}

std::size_t AdsWorld::impressions(const std::string& prefix) {
  auto& all = network().impressions();
  return std::count_if(all.begin(), all.end(), [&](const std::string& i) { return i.starts_with(prefix); });
}

std::size_t AdsWorld::sent(const std::string& event) {
  auto& all = svc->analytics().sent();
  return std::count_if(all.begin(), all.end(), [&](auto& e) { return e.name == event; });
}
