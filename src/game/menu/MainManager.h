#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/RecordBadge.h"
#include "game/shell/ModeId.h"

namespace game {

class AdsManager;
class CarStats;

// The menu scene's manager: the start sequence, settings, links, mode and level selection,
// the garage and the menu rewards. Its statics carry the player's choices across scene loads.
class MainManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // The shell's selected mode under the menu's own name.
  static inline ModeId& ModeSelected = game::ModeSelected;
  static inline int remainingGifts = 1;
  static inline engine::Ref<MainManager> instance;

  // --- panels and menu objects ---
  ObjectRef RewardedPanel;
  ObjectRef MainPanel;
  ObjectRef PrivacyPanel;
  engine::Ref<engine::Canvas> SortOrder;  // 10 while the privacy notice is up
  ObjectRef LSCImage;                     // left-hand controls marker
  ObjectRef RSCImage;                     // right-hand controls marker
  engine::Ref<engine::AudioSource> clicksound;
  engine::EventChannel<float>* startLoadingMode = nullptr;  // channels outlive scenes

  // Addresses opened by the link buttons (build settings).
  std::string rateUsLink;
  std::string moreGamesLink;
  std::string privacyPolicyLink;

  // --- coin labels, all showing the balance ---
  engine::Ref<engine::Text> SettingCoins;
  engine::Ref<engine::Text> GrageCoins;
  engine::Ref<engine::Text> StorymodelevelsselectionCoins;
  engine::Ref<engine::Text> Mainmenucoins;
  engine::Ref<engine::Text> LevelsSelectioncoins;
  engine::Ref<engine::Text> Modesselectioncoins;

  // --- level selection, one entry per level in level order ---
  std::vector<ObjectRef> locks;  // arcade
  std::vector<ObjectRef> levelshighlited;
  std::vector<ObjectRef> locks2;  // story
  std::vector<ObjectRef> levelshighlited2;
  // A level's best time and its stars on its button; the badge shows once the level has a result.
  using LevelBadge = RecordBadge;
  std::vector<LevelBadge> arcadeRecords;
  std::vector<LevelBadge> storyRecords;

  // --- garage ---
  std::vector<ObjectRef> vehiclesModel;  // one model per car index
  std::vector<ObjectRef> Dots;           // one page marker per car
  ObjectRef nextButton;
  ObjectRef previousButton;
  ObjectRef PlayBtnVehicleSelection;
  ObjectRef BuyBtn;
  ObjectRef selectedVehicle;
  int currentVehicleIndex = 0;
  ObjectRef vehiclePosition;  // the showroom spot of the shown car
  engine::Ref<engine::Slider> topSpeed;
  engine::Ref<engine::Slider> handling;
  engine::Ref<engine::Slider> accleration;
  int carPriceValue = 0;
  engine::Ref<engine::Text> carPrice;
  engine::Ref<engine::Text> vehicleNameText;  // name and class of the shown car
  float tempSpeed = 0;
  float tempHandling = 0;
  float tempAccleration = 0;
  float s_Val = 200;
  float a_Val = 50;
  float h_Val = 10;
  float maxChange = 0;
  ObjectRef NotEnoughCoinsPanel;

  // --- rewards ---
  ObjectRef box1;
  ObjectRef openbox;
  ObjectRef hand1;
  ObjectRef hand2;
  ObjectRef rewardNotReady;
  ObjectRef CoinsAddedText;
  engine::Ref<engine::Text> remainingGiftText;
  engine::Ref<engine::AudioSource> clappinS;
  engine::Ref<engine::AudioSource> giftopen;

  void onCreate() override {
    instance = this;
    registerRewards();
  }
  void onStart() override;
  void exposeOperations(engine::OperationTable& ops) override;

  // --- main menu, settings, links, modes and levels ---
  void OpenSetting();
  void HideSetting();
  void setcontrollerside(int side);
  void OpenExit();
  void HideExit();
  void HideExitandShowmainmenu();
  void ExitGame();
  void loadstartads();
  void btnclicksound();
  void rateus();
  void moregames();
  void Privacypolicy();
  void HidePrivacyPanel();
  void eventformodesselection(int modeId);
  void eventformodepannel();
  void Eventformodeplay();
  void eventformodeback();
  void PlayFreeMode();
  void LoadLevel(int levelNo);
  void AnalyticsEvent(const std::string& name);
  void SetCoins();
  void SetUnlockedLevels();

  // --- garage ---
  void _NextCar();
  void _PreviousCar();
  void _BuyCar();
  void Garage();
  void GarageBack();
  // The not-enough-coins panel's close button: the step buttons come back as browsing has them.
  void CloseNotEnoughCoins();
  void CheckVehicleStatus();
  engine::Routine SetStatsForVehicle();

  // --- rewards ---
  void GetDailyReward();
  void HeadClose();
  void TextFalse();
  void setActiveFalse();
  void MoreGifts();
  void MoreGiftsval();
  void Rewarded();
  void _Rewarded();

 private:
  // Registers what the menu's rewarded videos pay: a gift, the free coins.
  void registerRewards();
  AdsManager* ads() const;
  void logEvent(const std::string& name) const;
  void openLink(const std::string& address) const;
  void showControlSide(int side);
  int carCount() const { return static_cast<int>(vehiclesModel.size()); }
  CarStats* shownStats() const;
  // Reads the shown car's stats into the bar targets and the price, and starts the bars.
  void takeStatsOfShownCar();
  // One car on (+1) or back (-1); at either end the same car is shown again.
  void stepBy(int direction);
  // Shows the car at currentVehicleIndex at the showroom spot after a step.
  void showSteppedCar();
  void refreshStepButtons();
  void showGiftCount();
};

}  // namespace game
