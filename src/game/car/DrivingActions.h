#pragma once
// Every action a player can bind, once: its stored key, its default keys and gamepad input, the
// engine input it drives and what the controls help says about it.
#include <span>
#include <string_view>

#include "game/shell/StoredKeys.h"

namespace game {

enum class DrivingAction {
  Accelerate, Brake, SteerLeft, SteerRight, HandBrake, Boost, ShiftUp, ShiftDown, Siren, Camera, ResetCar, Pause,
  Count
};

struct DrivingActionInfo {
  DrivingAction action;
  std::string_view name;      // also the row's object name in the controls panel
  std::string_view label;     // what the controls help calls it
  std::string_view onScreen;  // the on-screen control that does the same, or ""
  const BindingKey& stored;
  ControlBinding defaults;
  // The engine input it is bound to: a button, or one side (-1 or +1) of an axis.
  std::string_view input;
  int axisSide = 0;
};

std::span<const DrivingActionInfo> drivingActions();
const DrivingActionInfo& drivingAction(DrivingAction action);

// The engine inputs the actions drive.
namespace inputs {
inline constexpr std::string_view Steer = "Horizontal";
inline constexpr std::string_view Throttle = "Vertical";
inline constexpr std::string_view HandBrake = "Jump";
inline constexpr std::string_view Boost = "Boost";
inline constexpr std::string_view ShiftUp = "ShiftUp";
inline constexpr std::string_view ShiftDown = "ShiftDown";
inline constexpr std::string_view Siren = "Siren";
inline constexpr std::string_view Camera = "Camera";
inline constexpr std::string_view ResetCar = "ResetCar";
inline constexpr std::string_view Pause = "Pause";
}  // namespace inputs

}  // namespace game
