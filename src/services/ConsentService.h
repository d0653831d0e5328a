#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The simulated consent service: an information update over the network, a form that stays
// on screen until the player answers it, and the status the answer leaves.
class ConsentService {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;

  ConsentService(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online);

  void requestInfoUpdate(bool underAgeOfConsent, Done done);
  // Shows the form when consent is required and not given yet; `dismissed` runs when the
  // player has answered it, or at once when no form is needed.
  void loadAndShowFormIfRequired(Done dismissed);
  ConsentStatus status() const { return status_; }
  bool canRequestAds() const { return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained; }

  // --- the form, on screen ---
  bool formVisible() const { return static_cast<bool>(formDismissed_); }
  // The player's answer. False when no form is up.
  bool accept();
  bool refuse();

 private:
  bool answer(bool accepted);
  ServiceClock& clock_;
  const ServicesConfig& config_;
  std::function<bool()> online_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  Done formDismissed_;
};

}  // namespace services
