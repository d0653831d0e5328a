#pragma once
#include "engine/audio/AudioClip.h"

// One maker per synthesised clip; ClipLibrary calls each once.
namespace engine::synth {

ClipPtr engineIdle();
ClipPtr engineLow();
ClipPtr engineHigh();
ClipPtr sirenWail();
ClipPtr sirenYelp();
ClipPtr gearClunk();
ClipPtr boost();
ClipPtr tyreSkid();
ClipPtr roadRoll();
ClipPtr dirtRoll();
ClipPtr checkpointChime();
ClipPtr click();
ClipPtr giftOpen();
ClipPtr applause();
ClipPtr musicFree();
ClipPtr musicMission();

}  // namespace engine::synth
