/*
 * Maps each reward code to one payer in a table shared by the whole program. The table and the
 * listener are function-local statics, built on first use, so registering does not depend on
 * static initialization order.
 */
#include "game/ads/RewardPayments.h"

#include <map>
#include <utility>

namespace game {

namespace {

struct Payer {
  engine::Ref<engine::Component> owner;
  std::function<void()> pay;
};

std::map<int, Payer>& payers() {
  static std::map<int, Payer> table;
  return table;
}

std::function<void(int)>& paidListener() {
  static std::function<void(int)> listener;
  return listener;
}

}  // namespace

void RewardPayments::setPaidListener(std::function<void(int code)> listener) { paidListener() = std::move(listener); }

void RewardPayments::registerPayer(RewardCode code, engine::Component& owner, std::function<void()> pay) {
  payers()[static_cast<int>(code)] = Payer{engine::Ref<engine::Component>(&owner), std::move(pay)};
}

bool RewardPayments::pay(int code) {
  auto found = payers().find(code);
  if (found == payers().end() || !found->second.owner) return false;
  // Copied first: a payment may register payers of its own.
  const std::function<void()> pay = found->second.pay;
  // The listener hears the code before the payment runs, and not at all when the lookup above
  // found no living payer.
  if (paidListener()) paidListener()(code);
  pay();
  return true;
}

}  // namespace game
