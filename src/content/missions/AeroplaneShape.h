#pragma once
// The aeroplane's measurements, shared by the whole plane and its wreck.
#include "engine/core/Math.h"

namespace content::aeroplane {

inline constexpr float kLength = 24.0f;
inline constexpr float kRadius = 1.6f;        // of the fuselage
inline constexpr float kFuselageY = 2.6f;     // its axis above the ground
inline constexpr float kWingSpan = 26.0f;
inline constexpr float kWingChord = 3.4f;
inline constexpr float kWingZ = 0.5f;         // wing centre along the plane
inline constexpr engine::Color kWhite{0.93f, 0.94f, 0.96f, 1};
inline constexpr engine::Color kBlue{0.1f, 0.25f, 0.65f, 1};
inline constexpr engine::Color kGrey{0.55f, 0.57f, 0.6f, 1};
inline constexpr engine::Color kWindow{0.1f, 0.12f, 0.18f, 1};

}  // namespace content::aeroplane
