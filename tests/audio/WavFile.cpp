/*
 * Converts a clip's float samples to a 16-bit PCM WAV by writing the header field by field through
 * put, then the samples in their stored order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes) {
  // WAV fields are little-endian, so the low byte goes first whatever the host's order.
  for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const engine::AudioClip& clip, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t dataBytes = std::uint32_t(clip.samples().size() * 2);
  const std::uint32_t channels = std::uint32_t(clip.channels());
  out.write("RIFF", 4);
  // This size excludes the first 8 bytes: 36 bytes of remaining header plus the data.
  put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, channels, 2);
  put(out, std::uint32_t(clip.sampleRate()), 4);
  put(out, std::uint32_t(clip.sampleRate()) * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, dataBytes, 4);
  // Without the clamp, a sample of 1.2 would round to 39320 and not fit in 16 bits.
  for (float s : clip.samples()) put(out, std::uint32_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
  return bool(out);
}
