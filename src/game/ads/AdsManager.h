#pragma once
#include <string>
#include <vector>

#include "game/shell/SingletonClass.h"

namespace game {

// The one advertising and analytics front of the game, created in the splash scene and kept
// through every load. Callers reach it through GetInstance and never wait for a result.
class AdsManager : public SingletonClass<AdsManager> {
 public:
  // Reward code of the next rewarded video; the caller writes it just before asking.
  int Option = 0;
  bool showDebug = true;

  void ShowInterstitialAd();
  void ShowRectBannerAd();
  void HideRectBannerAd();
  void ShowBannerAds();
  void ShowRewardedVideoAd();
  void LogEvent(const std::string& name);
  // Pays the reward of a watched video by `Option`, to the manager that asked for it if it is
  // still there.
  void Reward();

  // What the game asked of it, in order (automation and QA read these).
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::string>& loggedEvents() const { return loggedEvents_; }

  void exposeOperations(engine::OperationTable& ops) override;

 protected:
  void onSingletonCreate() override;

 private:
  void record(const char* call);
  std::vector<std::string> calls_;
  std::vector<std::string> loggedEvents_;
};

}  // namespace game
