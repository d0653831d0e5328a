/*
 * Defines the audio output interface's virtual destructor out of line.
 */
#include "engine/audio/AudioSink.h"

namespace engine {

AudioSink::~AudioSink() = default;

}  // namespace engine
