#include <dlfcn.h>

// The system's D-Bus library keeps its connection data for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\n";
}

namespace {
// Mesa unloads its driver when the last context goes, which would turn the driver's
// process-lifetime data into leaks with no name; kept loaded it stays reachable.
const bool pinned = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}  // namespace
