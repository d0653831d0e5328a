// SDL's D-Bus connection (screen saver, input methods) keeps its buffers for the life of the
// process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\n";
}
