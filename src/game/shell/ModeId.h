#pragma once

namespace game {

enum class ModeId { StoryMode = 0, ArcadeMode = 1, OpenWorld = 2 };

// The mode the player chose in the menu, read by the scene loader and every play scene.
// Process memory only; StoryMode at launch.
inline ModeId ModeSelected = ModeId::StoryMode;

// Build indices of the five scenes.
namespace scenes {
inline constexpr int kSplash = 0;
inline constexpr int kMenu = 1;
inline constexpr int kOpenWorld = 2;
inline constexpr int kArcade = 3;
inline constexpr int kStory = 4;
}  // namespace scenes

}  // namespace game
