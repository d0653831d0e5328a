/*
 * Hands the configured token to each subscriber a set delay after it subscribes, and passes
 * operator messages straight to the message handlers. With an empty token, subscribers are counted
 * but never called.
 */
#include "services/PushMessaging.h"

namespace services {

void PushMessaging::subscribeTokenReceived(TokenHandler handler) {
  tokenHandlers_.push_back(handler);
  if (config_.messaging.token.empty()) return;
  clock_.after(config_.messaging.tokenSeconds,
               [handler = std::move(handler), token = config_.messaging.token] { handler(token); });
}

void PushMessaging::deliverMessage(const std::string& from) {
  for (auto& h : messageHandlers_) h(from);
}

std::string maskedToken(const std::string& token) {
  constexpr std::size_t kShown = 4;
  // Up to 8 characters, showing four would reveal at least half, so all are starred; "abcdefghi"
  // becomes "abcd...(9 chars)".
  if (token.size() <= kShown * 2) return std::string(token.size(), '*');
  return token.substr(0, kShown) + "..." + "(" + std::to_string(token.size()) + " chars)";
}

}  // namespace services
