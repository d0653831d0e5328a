/*
 * Turns the words of a scenario line into calls on the simulated services, or on the engine for
 * `app`. The first test in runServiceCommand() decides whether the command belongs here; after
 * that each path returns a filled outer optional.
 */
#include "app/ServiceCommands.h"

#include <nlohmann/json.hpp>

#include "services/Services.h"

namespace app {

namespace {

using Outcome = std::optional<std::string>;

// `close` works for an ad of any format, while `watch` and `skip` need a rewarded one. They differ
// only in watchToEnd(): skipping closes the ad without it.
Outcome adCommand(services::AdNetwork& ads, const std::string& what) {
  const auto up = ads.presentation();
  if (!up) return "no full-screen ad is on screen";
  if (what == "close") {
    ads.close();
    return std::nullopt;
  }
  if (up->format != services::AdFormat::Rewarded) return "the ad on screen is not a rewarded video";
  if (what == "watch") ads.watchToEnd();
  ads.close();
  return std::nullopt;
}

}  // namespace

std::optional<Outcome> runServiceCommand(Session& session, const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  // The `push` code at the end has no test of its own, so a name added here needs its own branch
  // above it.
  if (cmd != "ad" && cmd != "consent" && cmd != "app" && cmd != "remote" && cmd != "push") return std::nullopt;
  auto& s = services::Services::of(session.engine());
  // Returns nullopt for exactly one argument found in the list; otherwise the text names the
  // choices, as in "app takes one of pause, resume".
  auto choice = [&](std::initializer_list<const char*> options) -> Outcome {
    std::string list;
    for (const char* o : options) {
      if (w.size() == 2 && w[1] == o) return std::nullopt;
      list += (list.empty() ? "" : ", ") + std::string(o);
    }
    return cmd + " takes one of " + list;
  };
  if (cmd == "ad") {
    if (auto e = choice({"close", "watch", "skip"})) return e;
    return adCommand(s.ads(), w[1]);
  }
  if (cmd == "consent") {
    if (auto e = choice({"accept", "refuse"})) return e;
    const bool answered = w[1] == "accept" ? s.consent().accept() : s.consent().refuse();
    return answered ? Outcome() : Outcome("no consent form is on screen");
  }
  if (cmd == "app") {
    if (auto e = choice({"pause", "resume"})) return e;
    session.engine().setAppPaused(w[1] == "pause");
    // Success must be a wrapped empty Outcome: a plain nullopt would tell the caller that the
    // command is unknown here.
    return Outcome();
  }
  if (cmd == "remote") {
    if (w.size() != 4 || w[1] != "set") return Outcome("remote takes set KEY VALUE");
    // With false as its last argument parse() marks bad input as discarded instead of throwing.
    // VALUE is JSON, so 5 and true work as they are, but a string needs its own quotes: the
    // scenario word "\"red\"" arrives as "red" with quotes, while a bare red is refused.
    auto value = nlohmann::json::parse(w[3], nullptr, false);
    if (value.is_discarded()) return Outcome("bad value '" + w[3] + "'");
    s.remoteConfig().pushServerValue(w[2], value);
    return Outcome();
  }
  if (w.size() != 3 || w[1] != "message") return Outcome("push takes message FROM");
  s.messaging().deliverMessage(w[2]);
  return Outcome();
}

}  // namespace app
