/*
 * Creates the menu's audio sources and the volume manager. The helper makes each source silent at
 * the start, and the caller then turns the music into a looping tune that begins by itself. The
 * three effect sources are left for the manager to play.
 */
#include "content/menu/MenuSounds.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/AudioManager.h"

namespace content::menu {

namespace {

engine::AudioSource& source(engine::SceneObject& parent, const char* name, const char* clip, const char* group) {
  auto& s = parent.createChild(name).addComponent<engine::AudioSource>();
  // Without an audio module the source is still created, just with no clip, so the pointers given
  // to the manager are never null.
  if (auto* audio = parent.engine().module<engine::AudioModule>()) s.setClip(audio->clips().get(clip));
  s.setOutputGroup(group);
  s.setPlayOnAwake(false);
  return s;
}

}  // namespace

void addMenuSounds(engine::Scene& scene, game::MainManager& manager, engine::Slider& music, engine::Slider& effects) {
  auto& sounds = scene.createObject("MenuSounds");
  manager.clicksound = &source(sounds, "Click", "click", "Vfx");
  manager.giftopen = &source(sounds, "GiftOpen", "gift_open", "Vfx");
  manager.clappinS = &source(sounds, "Applause", "applause", "Vfx");
  auto& tune = source(sounds, "Music", "music_free", "Music");
  tune.setLoop(true);
  // Reverses the helper's default for this one source.
  tune.setPlayOnAwake(true);
  tune.setVolume(1.0f);

  auto& volumes = scene.createObject("AudioManager").addComponent<Managers::AudioManager>();
  if (auto* audio = scene.engine().module<engine::AudioModule>()) volumes.mainMixer = &audio->mixer();
  volumes.musicSlider = &music;
  volumes.vfxSlider = &effects;
}

}  // namespace content::menu
