#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/ServiceClock.h"
#include "services/ServicesConfig.h"

namespace services {

// The simulated push-messaging service: the device's registration token, handed to every
// token subscriber shortly after it subscribes, and messages an operator sends.
class PushMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from)>;

  PushMessaging(ServiceClock& clock, const ServicesConfig& config) : clock_(clock), config_(config) {}

  void subscribeTokenReceived(TokenHandler handler);
  void subscribeMessageReceived(MessageHandler handler) { messageHandlers_.push_back(std::move(handler)); }
  int tokenSubscribers() const { return int(tokenHandlers_.size()); }

  // An operator's message to this device.
  void deliverMessage(const std::string& from);

 private:
  ServiceClock& clock_;
  const ServicesConfig& config_;
  std::vector<TokenHandler> tokenHandlers_;
  std::vector<MessageHandler> messageHandlers_;
};

// A token for the log: its first characters only.
std::string maskedToken(const std::string& token);

}  // namespace services
