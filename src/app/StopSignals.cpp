/*
 * Stores the latest SIGINT or SIGTERM in a lock-free atomic, about all a signal handler may do,
 * for the run loops to poll.
 */
#include "app/StopSignals.h"

#include <atomic>
#include <csignal>

namespace app {

namespace {

std::atomic<int> gStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void onStopSignal(int signal) { gStopSignal = signal; }

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls such as a blocking read are resumed where possible instead of
  // failing.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() { return gStopSignal; }

}  // namespace app
