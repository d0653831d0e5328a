#pragma once

namespace engine {

// Keeps the C library's heap to a few arenas for the whole process. Every thread that
// allocates otherwise gets an arena of its own (the software renderer's and the sound
// makers' threads among them), and each keeps the pages its freed blocks leave scattered:
// tens of megabytes that are never used again. Call first thing in main, before any thread.
void useFewHeapArenas();

}  // namespace engine
