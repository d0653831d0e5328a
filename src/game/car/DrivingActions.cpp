/*
 * Keeps the driving actions in one constant table and hands out views of it rather than copies:
 * the whole table for loops, or a single row looked up by the action's value. The views stay valid
 * for the whole run.
 */
#include "game/car/DrivingActions.h"

#include <array>

namespace game {

namespace {

using engine::Key;
using engine::PadInput;
namespace k = keys;

// Rows must stand in the enum's order, because `drivingAction` indexes by the enum's value;
// swapped rows would still compile but return another action's data. Two actions share an axis by
// naming the same input with opposite sides: SteerLeft with -1 and SteerRight with 1 both drive
// `inputs::Steer`. Rows that leave the side out get 0, which marks a button. No default may appear
// in two rows, since a key or gamepad input belongs to one action.
const std::array<DrivingActionInfo, static_cast<std::size_t>(DrivingAction::Count)> kActions{{
    {DrivingAction::Accelerate, "Accelerate", "Accelerate", "GAS pedal", k::BindAccelerate,
     {Key::Up, Key::W, PadInput::RightTrigger}, inputs::Throttle, 1},
    {DrivingAction::Brake, "Brake", "Brake, then reverse", "BRAKE pedal", k::BindBrake,
     {Key::Down, Key::S, PadInput::LeftTrigger}, inputs::Throttle, -1},
    {DrivingAction::SteerLeft, "SteerLeft", "Steer left", "left arrow", k::BindSteerLeft,
     {Key::Left, Key::A, PadInput::LeftStickLeft}, inputs::Steer, -1},
    {DrivingAction::SteerRight, "SteerRight", "Steer right", "right arrow", k::BindSteerRight,
     {Key::Right, Key::D, PadInput::LeftStickRight}, inputs::Steer, 1},
    {DrivingAction::HandBrake, "HandBrake", "Hand brake", "HAND", k::BindHandBrake,
     {Key::Space, std::nullopt, PadInput::B}, inputs::HandBrake},
    {DrivingAction::Boost, "Boost", "Boost (2nd gear up, above 50)", "BOOST", k::BindBoost,
     {Key::LeftShift, Key::RightShift, PadInput::RightShoulder}, inputs::Boost},
    {DrivingAction::ShiftUp, "ShiftUp", "Shift up (manual gearbox)", "", k::BindShiftUp,
     {Key::PageUp, std::nullopt, std::nullopt}, inputs::ShiftUp},
    {DrivingAction::ShiftDown, "ShiftDown", "Shift down (manual gearbox)", "", k::BindShiftDown,
     {Key::PageDown, std::nullopt, std::nullopt}, inputs::ShiftDown},
    {DrivingAction::Siren, "Siren", "Lights and siren on / off", "siren button", k::BindSiren,
     {Key::L, std::nullopt, PadInput::Y}, inputs::Siren},
    {DrivingAction::Camera, "Camera", "Change the camera view", "camera button", k::BindCamera,
     {Key::C, std::nullopt, PadInput::X}, inputs::Camera},
    {DrivingAction::ResetCar, "ResetCar", "Put the car back on the road", "reset button", k::BindResetCar,
     {Key::R, std::nullopt, PadInput::Back}, inputs::ResetCar},
    {DrivingAction::Pause, "Pause", "Pause and resume", "pause button", k::BindPause,
     {Key::Escape, Key::P, PadInput::Start}, inputs::Pause},
}};

}  // namespace

std::span<const DrivingActionInfo> drivingActions() { return kActions; }

// There is no range check: `Count` is one past the last row and must not be passed.
const DrivingActionInfo& drivingAction(DrivingAction action) { return kActions[static_cast<std::size_t>(action)]; }

}  // namespace game
