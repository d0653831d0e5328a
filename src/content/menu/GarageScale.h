#pragma once

namespace content::menu {

// Full scale of the garage's three stat bars. The catalogue rates cars 0..1; the showroom
// cars carry their ratings in these units. The ranges keep the ratio of the bars' speeds
// (2 : 1 : 0.7), so all three take the same time to cross their full width.
inline constexpr float kTopSpeedScale = 300;
inline constexpr float kAccelerationScale = 150;
inline constexpr float kHandlingScale = 105;
// Bar movement per frame (the acceleration bar's; speed moves twice, handling 0.7 times as
// far): about a second from empty to full at 60 frames a second.
inline constexpr float kBarSpeed = 2.5f;

}  // namespace content::menu
