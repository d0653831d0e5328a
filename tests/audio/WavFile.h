#pragma once
#include <filesystem>

#include "engine/audio/AudioClip.h"

// Writes a clip as 16-bit PCM WAV, for listening to and inspecting with sox.
bool writeWav(const engine::AudioClip& clip, const std::filesystem::path& file);
