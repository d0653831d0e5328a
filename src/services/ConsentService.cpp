/*
 * Tracks the consent status through an information update and a form, where the stored dismissal
 * callback itself marks the form as being on screen. The status must be Required, which only an
 * update sets, before a form can appear. An update that fails reports its error and leaves the
 * status as it was.
 */
#include "services/ConsentService.h"

namespace services {

ConsentService::ConsentService(ServiceClock& clock, const ServicesConfig& config, std::function<bool()> online)
    : clock_(clock), config_(config), online_(std::move(online)) {}

void ConsentService::requestInfoUpdate(bool /*underAgeOfConsent*/, Done done) {
  clock_.after(config_.consent.updateSeconds, [this, done = std::move(done)] {
    if (!online_()) return done("Error making request: no internet connection");
    if (!config_.consent.updateError.empty()) return done(config_.consent.updateError);
    // An answer given earlier in this run stands.
    if (status_ != ConsentStatus::Obtained)
      status_ = config_.consent.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    done(std::nullopt);
  });
}

void ConsentService::loadAndShowFormIfRequired(Done dismissed) {
  if (status_ != ConsentStatus::Required) {
    // Posted rather than called, so the callback never runs inside the caller's own call.
    clock_.post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
    return;
  }
  if (!config_.consent.formError.empty()) {
    clock_.post([dismissed = std::move(dismissed), e = config_.consent.formError] { dismissed(e); });
    return;
  }
  if (formDismissed_) {
    // One form at a time: a second caller hears the same answer.
    auto first = std::move(formDismissed_);
    // Chains both callbacks into one, earliest caller first: after calls with A and then B, one
    // answer runs A(e), then B(e).
    formDismissed_ = [first = std::move(first), dismissed = std::move(dismissed)](std::optional<std::string> e) {
      first(e);
      dismissed(e);
    };
    return;
  }
  formDismissed_ = std::move(dismissed);
}

bool ConsentService::accept() { return answer(true); }
bool ConsentService::refuse() { return answer(false); }

bool ConsentService::answer(bool accepted) {
  if (!formDismissed_) return false;
  // A refusal leaves the status alone; while that is Required, canRequestAds() stays false and the
  // form can be shown again.
  if (accepted) status_ = ConsentStatus::Obtained;
  // Emptied before the call, so formVisible() is already false inside the callback, which may
  // request a new form.
  auto dismissed = std::move(formDismissed_);
  formDismissed_ = nullptr;
  dismissed(std::nullopt);
  return true;
}

}  // namespace services
